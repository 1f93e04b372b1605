// Message boxes on the desktop, through the SDL backend with SDL's own events: the box is
// drawn in the game's window over its picture and answered there by keys, a tap and a
// controller; a held key answers once and is not pressed again when the box goes; and a
// close from the desktop (the window's close, a quit, SIGTERM) dismisses whatever box or
// dialog is up, then closes the game, which ends with nothing left running.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "child_run.h"
#include "core/gdi/dialog_view.h"
#include "handheld/dialog.h"
#include "handheld/gdi.h"
#include "sdl/letterbox.h"
#include "sdl_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

constexpr UINT kAfter = WM_USER;       // posted once the box has its answer
constexpr UINT_PTR kBoxShown = 1;      // the timer that acts once the box is up
constexpr UINT_PTR kPictureBack = 2;   // the timer that looks once the box has gone
constexpr COLORREF kGameColour = RGB(32, 96, 32);
constexpr std::uint32_t kCaptionColour = 0x003C96;  // the box's caption bar

const char kDialog[] =
    "DIALOG 10 20 120 50\n"
    "CAPTION \"Options\"\n"
    "DEFPUSHBUTTON \"OK\" 1 60 30 40 14\n";

// What the player does with the desktop while the box is up (and, for the opening press,
// before it): SDL events.
enum class Act { Down, Repeat, Up, TapButton, PadDown, PadUp, CloseWindow, Quit, Terminate };
struct Step {
  Act act;
  int what = 0;  // a key (SDL_Keycode), a button of the box (0 the first), a controller button
};

enum class Opens { OkCancel, YesNo, Dialog };

struct Play {
  Opens opens = Opens::OkCancel;
  std::vector<Step> onBox;
  SDL_Window* window = nullptr;
  std::vector<std::string> seen;
  bool boxDrawn = false;
  bool pictureBack = false;
  int looks = 0;  // how often a check of the shown picture was put off
};
Play* g_run = nullptr;

// The window shows a new picture on the backend's next present, which a busy machine can
// hold up past the 30 ms timer that checks it: a check that does not yet see what it looks
// for is put off by another 30 ms, up to three seconds in all, before it is judged.
bool LookAgainLater(HWND window, UINT_PTR timer) {
  if (++g_run->looks >= 100) return false;
  SetTimer(window, timer, 30, nullptr);
  return true;
}

// The centre of a device pixel of the game's picture, in the desktop window.
SDL_Point WindowPointOf(int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(g_run->window, &width, &height);
  Letterbox box = FitArea(width, height, 240, 320);
  return SDL_Point{box.left + x * box.scale + box.scale / 2, box.top + y * box.scale + box.scale / 2};
}

// The box as the device lays it out, centred on the 240 x 320 picture.
gdi::MessageBoxLook PauseBoxLook(SDL_Point& origin) {
  const gdi::MessageBoxButtonText buttons[] = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
  gdi::MessageBoxLook look = gdi::LayOutMessageBox(u"Do you want to exit game ?", u"PAUSE", buttons, 224, 304);
  origin = SDL_Point{(240 - look.layout.width) / 2, (320 - look.layout.height) / 2};
  return look;
}

std::uint32_t ShownPixel(int x, int y) {
  SDL_Point at = WindowPointOf(x, y);
  SDL_Rect one{at.x, at.y, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(SDL_GetRenderer(g_run->window), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFFu;
}

void Push(const Step& step) {
  SDL_Event event{};
  const Uint32 window = SDL_GetWindowID(g_run->window);
  switch (step.act) {
    case Act::Down:
    case Act::Repeat:
    case Act::Up:
      event.type = step.act == Act::Up ? SDL_KEYUP : SDL_KEYDOWN;
      event.key.state = step.act == Act::Up ? SDL_RELEASED : SDL_PRESSED;
      event.key.repeat = step.act == Act::Repeat ? 1 : 0;
      event.key.keysym.sym = step.what;
      event.key.windowID = window;
      break;
    case Act::TapButton: {
      SDL_Point origin{};
      gdi::MessageBoxLook look = PauseBoxLook(origin);
      const gdi::IntRect& r = look.layout.controls[look.layout.controls.size() - 2 + static_cast<std::size_t>(step.what)];
      SDL_Point at = WindowPointOf(origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2);
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{};
        click.type = type;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        click.button.x = at.x;
        click.button.y = at.y;
        click.button.windowID = window;
        SDL_PushEvent(&click);
      }
      return;
    }
    case Act::PadDown:
    case Act::PadUp:
      event.type = step.act == Act::PadDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
      event.cbutton.button = static_cast<Uint8>(step.what);
      event.cbutton.state = step.act == Act::PadDown ? SDL_PRESSED : SDL_RELEASED;
      break;
    case Act::CloseWindow:
      event.type = SDL_WINDOWEVENT;
      event.window.event = SDL_WINDOWEVENT_CLOSE;
      event.window.windowID = window;
      break;
    case Act::Quit:
      event.type = SDL_QUIT;
      break;
    case Act::Terminate:
      ::raise(SIGTERM);  // SDL turns it into a quit
      return;
  }
  SDL_PushEvent(&event);
}

BOOL DialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH brush = CreateSolidBrush(kGameColour);
      RECT all{0, 0, 240, 320};
      FillRect(dc, &all, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
      g_run->seen.push_back(std::string(message == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
      // Start asks, as Korvane's pause does.
      if (message != WM_KEYDOWN || wParam != VK_APP4) return 0;
      SetTimer(window, kBoxShown, 30, nullptr);
      int answer = 0;
      if (g_run->opens == Opens::Dialog) {
        answer = DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(kDialog), window, DialogProc, 0);
      } else {
        answer = MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE",
                             g_run->opens == Opens::YesNo ? MB_YESNO : MB_OKCANCEL);
      }
      g_run->seen.push_back("answer " + std::to_string(answer));
      PostMessageW(window, kAfter, 0, 0);
      return 0;
    }
    case WM_TIMER:
      KillTimer(window, wParam);
      if (wParam == kBoxShown) {
        // Inside the box's loop: the box is shown over the game's picture.
        SDL_Point origin{};
        PauseBoxLook(origin);
        g_run->boxDrawn = ShownPixel(120, origin.y + 4) == kCaptionColour && ShownPixel(120, 4) == 0x206020;
        if (!g_run->boxDrawn && g_run->opens != Opens::Dialog && LookAgainLater(window, wParam)) return 0;
        for (const Step& step : g_run->onBox) Push(step);
      } else {
        g_run->pictureBack = ShownPixel(120, 160) == 0x206020;
        if (!g_run->pictureBack && LookAgainLater(window, wParam)) return 0;
        Push(Step{Act::CloseWindow});
      }
      return 0;
    case kAfter:
      g_run->seen.push_back("went on");
      SetTimer(window, kPictureBack, 30, nullptr);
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

// Runs the game until it ends: Start (Escape) opens the box, `onBox` happens once it is up.
// Returns WM_QUIT's code.
int PlayWithABox(Play& run) {
  testing::TempDir data;
  SdlBackend& sdl = testing::StartSdlDevice(data.path());
  run.window = sdl.Window();
  g_run = &run;
  HWND window = testing::CreateGameWindow(GameProc);
  EXPECT_NE(window, nullptr);
  SetFocus(window);
  Push(Step{Act::Down, SDLK_ESCAPE});
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  EXPECT_FALSE(IsWindow(window));
  g_run = nullptr;
  Device::Stop();
  return static_cast<int>(message.wParam);
}

std::string Answered(int answer) { return "answer " + std::to_string(answer); }

TEST(DesktopBox, IsDrawnInTheWindowAndAnsweredAsAPlayerExpects) {
  const std::string start = "down " + std::to_string(VK_APP4);
  const std::string escapeUp = "up " + std::to_string(VK_APP4);
  struct Case {
    const char* what;
    Opens opens;
    std::vector<Step> onBox;
    std::vector<std::string> seen;  // after Start's press
  };
  auto answered = [&](int answer) { return std::vector<std::string>{Answered(answer), "went on", "close"}; };
  const std::vector<std::string> closed = {Answered(IDCANCEL), "close"};
  const Case cases[] = {
      {"Enter takes the default", Opens::OkCancel, {{Act::Up, SDLK_ESCAPE}, {Act::Down, SDLK_RETURN}}, answered(IDOK)},
      {"the arrows move to Cancel", Opens::OkCancel,
       {{Act::Down, SDLK_RIGHT}, {Act::Up, SDLK_RIGHT}, {Act::Down, SDLK_RETURN}}, answered(IDCANCEL)},
      {"the arrows stop at the last button", Opens::OkCancel,
       {{Act::Down, SDLK_RIGHT}, {Act::Down, SDLK_DOWN}, {Act::Down, SDLK_RETURN}}, answered(IDCANCEL)},
      {"a tap on OK", Opens::OkCancel, {{Act::TapButton, 0}}, answered(IDOK)},
      {"a tap on Cancel", Opens::OkCancel, {{Act::TapButton, 1}}, answered(IDCANCEL)},
      {"the pad moves and its south button presses", Opens::OkCancel,
       {{Act::PadDown, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {Act::PadDown, SDL_CONTROLLER_BUTTON_A}}, answered(IDCANCEL)},
      {"the pad's Start declines", Opens::OkCancel, {{Act::PadDown, SDL_CONTROLLER_BUTTON_START}}, answered(IDCANCEL)},
      // Left Ctrl is button B too, but fire pressed by habit must not end the game.
      {"the keyboard's button B does nothing", Opens::OkCancel,
       {{Act::Down, SDLK_LCTRL}, {Act::Up, SDLK_LCTRL}, {Act::Down, SDLK_ESCAPE}}, answered(IDCANCEL)},
      {"Escape says No", Opens::YesNo, {{Act::Down, SDLK_ESCAPE}}, answered(IDNO)},
      // Held: the desktop's own repeats do not answer again or reach the game, nor does
      // the release of a key the box took; Start's own release went to the box.
      {"Escape held on the box answers once", Opens::OkCancel,
       {{Act::Repeat, SDLK_ESCAPE}, {Act::Up, SDLK_ESCAPE}, {Act::Down, SDLK_ESCAPE}, {Act::Repeat, SDLK_ESCAPE},
        {Act::Repeat, SDLK_ESCAPE}, {Act::Repeat, SDLK_ESCAPE}, {Act::Up, SDLK_ESCAPE}},
       answered(IDCANCEL)},
      {"Enter held past the box", Opens::OkCancel,
       {{Act::Down, SDLK_RETURN}, {Act::Repeat, SDLK_RETURN}, {Act::Repeat, SDLK_RETURN}, {Act::Up, SDLK_RETURN}},
       answered(IDOK)},
      // A close from the desktop: the box is dismissed as Escape would, then the game closes.
      {"the window is closed under a box", Opens::OkCancel, {{Act::CloseWindow}}, closed},
      {"the desktop quits under a box", Opens::OkCancel, {{Act::Quit}}, closed},
      {"the window is closed under a dialog", Opens::Dialog, {{Act::CloseWindow}}, closed},
      {"the desktop quits under a dialog", Opens::Dialog, {{Act::Quit}}, closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play run;
    run.opens = c.opens;
    run.onBox = c.onBox;
    EXPECT_EQ(PlayWithABox(run), 0);
    std::vector<std::string> seen{start};
    seen.insert(seen.end(), c.seen.begin(), c.seen.end());
    EXPECT_EQ(run.seen, seen);
    if (c.opens != Opens::Dialog) {
      EXPECT_TRUE(run.boxDrawn) << "the box is not in the window";
    }
    if (c.seen.size() > 2) {
      EXPECT_TRUE(run.pictureBack) << "the game's picture did not come back";
    }
  }
}

// A SIGTERM while a box is up: the box is dismissed and the game ends as a close ends it,
// with status 0 and no process left behind. In a process of its own, which the signal reaches.
TEST(DesktopBox, DISABLED_EndsOnSigterm) {
  if (std::getenv("HH_SIGTERM_CHILD") == nullptr) GTEST_SKIP() << "run by DesktopBox.ASigtermUnderABoxEndsTheGame";
  Play run;
  run.onBox = {{Act::Terminate}};
  int code = PlayWithABox(run);
  std::string line = "code " + std::to_string(code) + ":";
  for (const std::string& seen : run.seen) line += " " + seen;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

TEST(DesktopBox, ASigtermUnderABoxEndsTheGame) {
  testing::ChildRun child("DesktopBox.DISABLED_EndsOnSigterm", {"HH_SIGTERM_CHILD=1"});
  ASSERT_TRUE(child.started());
  std::string line;
  std::string told;
  while (child.ReadLine(line, 60000)) {
    if (line.rfind("code ", 0) == 0) told = line;
  }
  int status = child.Wait();
  EXPECT_EQ(told, "code 0: down " + std::to_string(VK_APP4) + " " + Answered(IDCANCEL) + " close");
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Nothing of it is left: its process group is empty.
  errno = 0;
  EXPECT_EQ(::kill(-child.pid(), 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

}  // namespace
}  // namespace handheld
