// A close from the desktop always closes the game, whatever box or dialog is up: what is
// in the way is dismissed as its close button would, then the game's window gets WM_CLOSE
// and the program ends, as a headless close does. Through the SDL backend, with SDL's own
// events and a stand-in for the desktop's message box.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "handheld/dialog.h"
#include "sdl_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using Outcome = SdlBackend::BoxOutcome;

constexpr UINT kOpen = WM_USER;      // opens the box or dialog the word parameter names
constexpr UINT kGoOn = WM_USER + 1;  // posted once it is over

enum class Opens { Box, Dialog };
// What the desktop does while the box or dialog is up.
enum class Desktop { Quit, CloseWindow, CloseTheBox, PressOk };

const char kDialog[] =
    "DIALOG 10 20 120 50\n"
    "CAPTION \"Options\"\n"
    "DEFPUSHBUTTON \"OK\" 1 60 30 40 14\n";

struct Seen {
  Desktop desktop = Desktop::Quit;
  SDL_Window* window = nullptr;
  std::vector<std::string> seen;
};
Seen* g_run = nullptr;

void PushDesktopEvent() {
  SDL_Event event{};
  if (g_run->desktop == Desktop::Quit) {
    event.type = SDL_QUIT;
  } else if (g_run->desktop == Desktop::CloseWindow) {
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(g_run->window);
  } else {
    return;  // the box's own business
  }
  SDL_PushEvent(&event);
}

BOOL DialogProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) PushDesktopEvent();
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpen: {
      int answer = 0;
      if (static_cast<Opens>(wParam) == Opens::Box) {
        PushDesktopEvent();
        answer = MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE", MB_OKCANCEL);
      } else {
        answer = DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(kDialog), window, DialogProc, 0);
      }
      g_run->seen.push_back("answer " + std::to_string(answer));
      PostMessageW(window, kGoOn, 0, 0);
      return 0;
    }
    case kGoOn:
      g_run->seen.push_back("went on");
      DestroyWindow(window);
      return 0;
    case WM_CLOSE:
      g_run->seen.push_back("close");
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// A desktop box that stays up until let go: nobody answers it.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  void Wait() {
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return open; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
};

TEST(DesktopClose, ClosesTheGameWhateverBoxOrDialogIsUp) {
  struct Case {
    const char* what;
    Opens opens;
    Desktop desktop;
    std::vector<std::string> seen;
  };
  const std::vector<std::string> closes = {"answer " + std::to_string(IDCANCEL), "close"};
  const Case cases[] = {
      {"the desktop quits under a box", Opens::Box, Desktop::Quit, closes},
      {"the window is closed under a box", Opens::Box, Desktop::CloseWindow, closes},
      {"the box's own window is closed", Opens::Box, Desktop::CloseTheBox, closes},
      {"the desktop quits under a dialog", Opens::Dialog, Desktop::Quit, closes},
      {"the window is closed under a dialog", Opens::Dialog, Desktop::CloseWindow, closes},
      // A box answered with a button is only answered.
      {"the box's OK", Opens::Box, Desktop::PressOk, {"answer " + std::to_string(IDOK), "went on"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir data;
    auto gate = std::make_shared<Gate>();
    SdlBackend& sdl = testing::StartSdlDevice(data.path(), [desktop = c.desktop, gate](const SDL_MessageBoxData&) {
      if (desktop == Desktop::CloseTheBox) return Outcome{Outcome::Kind::Closed, 0};
      if (desktop == Desktop::PressOk) return Outcome{Outcome::Kind::Button, IDOK};
      gate->Wait();
      return Outcome{Outcome::Kind::Button, IDOK};  // too late: the box was let go
    });
    Seen run;
    run.desktop = c.desktop;
    run.window = sdl.Window();
    g_run = &run;

    HWND window = testing::CreateGameWindow(GameProc);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, kOpen, static_cast<WPARAM>(c.opens), 0);
    MSG message{};
    int got = 0;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) DispatchMessageW(&message);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(message.wParam, 0u);
    EXPECT_EQ(run.seen, c.seen);
    EXPECT_FALSE(IsWindow(window));

    gate->Open();
    g_run = nullptr;
    Device::Stop();
  }
}

}  // namespace
}  // namespace handheld
