// The message box in the game's window, headless: drawn over whatever the game last drew
// (GDI or the GAPI frame buffer), upright on a turned screen, answered by keys and taps as
// well as by a script's answer; a key pressed on it never reaches the game, however long it
// is held after the box has gone, and one the game saw pressed and let go on it is let go
// for the game once it has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/gdi/dialog_view.h"
#include "handheld/gapi.h"
#include "handheld/gdi.h"
#include "handheld/screen_turn.h"
#include "headless/png_file.h"
#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

constexpr std::uint32_t kCaption = 0x003C96;  // the box's caption bar
constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x206020;
constexpr std::uint64_t kNever = 1000000;  // a script answer that never comes in time

const char16_t kPause[] = u"Do you want to exit game ?";

// Where the box stands in the shown picture (`width` x `height`), as the device lays it out.
struct BoxPlace {
  gdi::MessageBoxLook look;
  int left;
  int top;
  // The centre of button `i`.
  POINT Button(std::size_t i) const {
    const gdi::IntRect& r = look.layout.controls[look.layout.controls.size() - 2 + i];
    return POINT{left + (r.left + r.right) / 2, top + (r.top + r.bottom) / 2};
  }
};
BoxPlace PauseBoxIn(int width, int height, std::u16string_view first = u"OK", std::u16string_view second = u"Cancel") {
  const gdi::MessageBoxButtonText buttons[] = {{1, std::u16string(first)}, {2, std::u16string(second)}};
  BoxPlace place{gdi::LayOutMessageBox(kPause, u"PAUSE", buttons, std::min(width, 240) - 16, height - 16), 0, 0};
  place.left = (width - place.look.layout.width) / 2;
  place.top = (height - place.look.layout.height) / 2;
  return place;
}

class MessageBoxTest : public WindowTest {
 protected:
  std::uint32_t Shown(int x, int y) {
    return backend().Frame()[static_cast<std::size_t>(y * backend().FrameWidth() + x)] & 0xFFFFFFu;
  }

  // A game window painted green, shown.
  HWND GreenGame() {
    handler = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m != WM_PAINT) return DefWindowProcW(h, m, w, l);
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(h, &paint);
      HBRUSH green = CreateSolidBrush(RGB(32, 96, 32));
      RECT all{0, 0, 320, 320};
      FillRect(dc, &all, green);
      DeleteObject(green);
      EndPaint(h, &paint);
      return 0;
    };
    HWND window = CreateMain();
    DispatchAll();
    return window;
  }

  void At(std::uint64_t afterMs, InputEvent input) { backend().Schedule(backend().NowMs() + afterMs, input); }
  void Key(std::uint64_t afterMs, std::uint32_t key, Kind kind = Kind::KeyDown) {
    At(afterMs, Input(kind, 0, 0, key));
  }
  void Tap(std::uint64_t afterMs, POINT at) {
    At(afterMs, Input(Kind::StylusDown, at.x, at.y));
    At(afterMs + 50, Input(Kind::StylusUp, at.x, at.y));
  }

  // A green game that saw Up pressed, with a script answer for the next box that never
  // comes in time.
  HWND GameHoldingUp() {
    HWND window = GreenGame();
    Feed(Input(Kind::KeyDown, 0, 0, VK_UP));
    DispatchAll();
    backend().ScheduleAnswer(kNever, IDOK);
    return window;
  }

  // Opens the pause box, which the scheduled input answers OK, and runs the game for
  // `forMs`: the keys (message, key) and the stylus (message, point) the game received.
  std::vector<std::pair<UINT, WPARAM>> InputWithABox(HWND window, UINT forMs) {
    SetTimer(window, 1, forMs, nullptr);
    received.clear();
    EXPECT_EQ(MessageBoxW(window, kPause, u"PAUSE", MB_OKCANCEL), IDOK);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) DispatchMessageW(&message);
    std::vector<std::pair<UINT, WPARAM>> input;
    for (const Received& r : received) {
      if (r.message == WM_KEYDOWN || r.message == WM_KEYUP) input.emplace_back(r.message, r.wParam);
      if (r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONUP) {
        input.emplace_back(r.message, static_cast<WPARAM>(r.lParam));
      }
    }
    return input;
  }
};

TEST_F(MessageBoxTest, KeysAndTapsAnswerItAsAPlayerExpects) {
  HWND window = GreenGame();
  const BoxPlace box = PauseBoxIn(240, 294);
  InputEvent repeat = Input(Kind::KeyDown, 0, 0, VK_RETURN);
  repeat.repeat = true;
  InputEvent padSouth = Input(Kind::KeyDown, 0, 0, VK_APP2);
  padSouth.controller = true;
  // A key pressed and let go, a tap on a button (0 or 1; 2: beside the box), or other input.
  struct Step {
    std::uint32_t key;
    std::size_t button = 0;
    std::optional<InputEvent> input = std::nullopt;
  };
  struct Case {
    const char* what;
    UINT type;
    std::vector<Step> steps;
    int answer;
  };
  const Case cases[] = {
      {"Enter takes the default", MB_OKCANCEL, {{VK_RETURN}}, IDOK},
      {"the default may be the second button", MB_OKCANCEL | MB_DEFBUTTON2, {{VK_RETURN}}, IDCANCEL},
      {"Right moves to Cancel", MB_OKCANCEL, {{VK_RIGHT}, {VK_RETURN}}, IDCANCEL},
      {"the focus stops at the ends", MB_OKCANCEL, {{VK_DOWN}, {VK_RIGHT}, {VK_UP}, {VK_LEFT}, {VK_LEFT}, {VK_RETURN}},
       IDOK},
      {"Space presses the focused button", MB_OKCANCEL, {{VK_RIGHT}, {VK_SPACE}}, IDCANCEL},
      {"Escape declines", MB_OKCANCEL, {{VK_ESCAPE}}, IDCANCEL},
      {"Start declines", MB_OKCANCEL, {{VK_APP4}}, IDCANCEL},
      {"Start says No", MB_YESNO, {{VK_APP4}}, IDNO},
      {"Start in a box with OK alone", MB_OK, {{VK_APP4}}, IDOK},
      // Cancel, where there is one, over No: a "save first?" box must not quit unsaved.
      {"Start cancels a yes/no/cancel box", MB_YESNOCANCEL, {{VK_APP4}}, IDCANCEL},
      {"Escape cancels a yes/no/cancel box", MB_YESNOCANCEL, {{VK_ESCAPE}}, IDCANCEL},
      {"Escape cancels a retry/cancel box", MB_RETRYCANCEL, {{VK_ESCAPE}}, IDCANCEL},
      {"a tap on Cancel", MB_OKCANCEL, {{0, 1}}, IDCANCEL},
      {"a tap on OK", MB_OKCANCEL, {{0, 0}}, IDOK},
      {"a tap beside the box does nothing", MB_OKCANCEL, {{0, 2}, {VK_ESCAPE}}, IDCANCEL},
      {"a repeat does nothing", MB_OKCANCEL, {{0, 0, repeat}, {VK_ESCAPE}}, IDCANCEL},
      {"button B on the keyboard does nothing", MB_OKCANCEL, {{VK_APP2}, {VK_ESCAPE}}, IDCANCEL},
      {"a controller's south button presses", MB_OKCANCEL, {{VK_RIGHT}, {0, 0, padSouth}}, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend().ScheduleAnswer(kNever, IDOK);
    std::uint64_t at = 10;
    for (const Step& step : c.steps) {
      if (step.input) {
        At(at, *step.input);
      } else if (step.key != 0) {
        Key(at, step.key);
        Key(at + 5, step.key, Kind::KeyUp);
      } else {
        Tap(at, step.button < 2 ? box.Button(step.button) : POINT{2, 2});
      }
      at += 100;
    }
    std::uint64_t start = backend().NowMs();
    EXPECT_EQ(MessageBoxW(window, kPause, u"PAUSE", c.type), c.answer);
    EXPECT_LT(backend().NowMs() - start, at) << "answered by the script, not by the input";
    backend().Advance(1000);  // past whatever is left of the steps
    DispatchAll();
  }
}

TEST_F(MessageBoxTest, IsDrawnOverTheGameWhicheverWayItDrewAndTheGameComesBack) {
  HWND window = GreenGame();
  enum class Draws { Gdi, Gapi, GapiTurned };
  for (Draws draws : {Draws::Gdi, Draws::Gapi, Draws::GapiTurned}) {
    SCOPED_TRACE(static_cast<int>(draws));
    std::uint32_t under = kGreen;
    if (draws != Draws::Gdi) {
      // A frame buffer picture, drawn once: blue.
      ASSERT_NE(GXOpenDisplay(window, GX_FULLSCREEN), 0);
      auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
      ASSERT_NE(frame, nullptr);
      std::fill(frame, frame + 240 * 320, static_cast<std::uint16_t>(0x001F));
      GXEndDraw();
      under = 0x0000FF;
    }
    SetScreenTurned(draws == Draws::GapiTurned);
    DispatchAll();
    const int width = backend().FrameWidth();
    const int height = backend().FrameHeight();
    EXPECT_EQ(width, draws == Draws::GapiTurned ? 294 : 240);
    const BoxPlace box = PauseBoxIn(width, height);
    const int right = box.left + box.look.layout.width;
    bool looked = false;
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_TIMER) {
        KillTimer(h, w);
        looked = true;
        // Upright, in the middle: a caption bar across the top, paper below, the game around.
        EXPECT_EQ(Shown(box.left + 3, box.top + 3), kCaption);
        EXPECT_EQ(Shown(right - 3, box.top + 3), kCaption);
        EXPECT_EQ(Shown(right - 3, box.top + box.look.layout.height - 3), kPaper);
        EXPECT_EQ(Shown(box.left - 2, box.top + 3), under);
        EXPECT_EQ(Shown(width / 2, 2), under);
      }
      return DefWindowProcW(h, m, w, l);
    };
    SetTimer(window, 1, 100, nullptr);
    backend().ScheduleAnswer(backend().NowMs() + 300, IDCANCEL);
    // Taps land where the box is shown, turned or not: only Cancel gives Cancel here.
    Tap(200, box.Button(1));
    EXPECT_EQ(MessageBoxW(window, kPause, u"PAUSE", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_TRUE(looked);
    handler = nullptr;
    backend().Advance(100);
    DispatchAll();
    EXPECT_EQ(Shown(width / 2, height / 2), under) << "the game's picture did not come back";
    EXPECT_EQ(Shown(box.left + 3, box.top + 3), under);
    SetScreenTurned(false);
    GXCloseDisplay();
    InvalidateRect(window, nullptr, FALSE);
    DispatchAll();
  }
}

// A key pressed on the box is the box's until it is let go: held on after the box has
// gone, neither its repeats nor its release reach the game. A key the game saw pressed
// before the box goes on being the game's.
TEST_F(MessageBoxTest, AKeyPressedOnTheBoxNeverReachesTheGame) {
  HWND window = GameHoldingUp();
  const BoxPlace box = PauseBoxIn(240, 294);
  Key(50, VK_LEFT);           // on the box: held on, it would repeat from 550 ms
  Tap(100, box.Button(0));    // answers
  Key(800, VK_LEFT, Kind::KeyUp);
  Key(900, VK_UP, Kind::KeyUp);
  Key(1000, VK_LEFT);         // a new press: the game's
  Key(1050, VK_LEFT, Kind::KeyUp);
  EXPECT_EQ(InputWithABox(window, 1100),
            (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYUP, VK_UP}, {WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}}));
}

// A key or the stylus the game saw pressed and that is let go while a box is up: the box
// takes the release, and the game is told of it as soon as the box has gone, before any
// later input, or it would act as if it were still held (a craft firing by itself). A key
// held through the box stays the game's; one pressed again on the box is the box's.
TEST_F(MessageBoxTest, WhatIsLetGoUnderTheBoxIsLetGoForTheGame) {
  HWND window = GreenGame();
  const BoxPlace box = PauseBoxIn(240, 294);
  for (std::uint32_t key : {VK_UP, VK_DOWN, VK_RIGHT}) Feed(Input(Kind::KeyDown, 0, 0, key));
  Feed(Input(Kind::StylusDown, 10, 20));
  DispatchAll();
  backend().ScheduleAnswer(kNever, IDOK);
  Key(10, VK_DOWN, Kind::KeyUp);
  At(15, Input(Kind::StylusUp, 12, 22));
  Key(20, VK_UP, Kind::KeyUp);
  Key(30, VK_DOWN);           // pressed again on the box: the box's
  Tap(100, box.Button(0));    // answers at 150, with Down still held
  Key(150, VK_LEFT);          // later input, as the box is answered: the game's
  Key(180, VK_RIGHT, Kind::KeyUp);
  Key(200, VK_DOWN, Kind::KeyUp);
  EXPECT_EQ(InputWithABox(window, 300), (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYUP, VK_DOWN},
                                                         {WM_LBUTTONUP, static_cast<WPARAM>(MAKELPARAM(12, 22))},
                                                         {WM_KEYUP, VK_UP},
                                                         {WM_KEYDOWN, VK_LEFT},
                                                         {WM_KEYUP, VK_RIGHT}}));
}

// A release handed back is not lost to a second box the game opens at once, before it has
// taken its input: it reaches the game when that box has gone.
TEST_F(MessageBoxTest, AReleaseHandedBackWaitsOutTheNextBox) {
  HWND window = GameHoldingUp();
  const BoxPlace box = PauseBoxIn(240, 294);
  Key(10, VK_UP, Kind::KeyUp);
  Tap(20, box.Button(0));
  Tap(100, box.Button(0));
  EXPECT_EQ(MessageBoxW(window, kPause, u"PAUSE", MB_OKCANCEL), IDOK);
  backend().ScheduleAnswer(kNever, IDOK);
  EXPECT_EQ(InputWithABox(window, 300), (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYUP, VK_UP}}));
}

// The games' boxes as a player sees them, for looking at: HH_BOX_SHOTS=DIR writes each as
// a PNG file at scale 1 (the games' own texts and kinds, over a game's picture).
TEST_F(MessageBoxTest, PicturesForLookingAt) {
  const char* folder = std::getenv("HH_BOX_SHOTS");
  if (folder == nullptr) GTEST_SKIP() << "set HH_BOX_SHOTS=DIR to write the pictures";
  HWND window = GreenGame();
  struct Shot {
    const char* name;
    const char16_t* caption;
    const char16_t* text;
    UINT type;
    bool turned;
  };
  const Shot shots[] = {
      {"pause", u"PAUSE", kPause, MB_OKCANCEL, false},
      {"tumbalo-error", u"Error",
       u"Fatal Error\nA picture resource (id 12) could not be loaded. The program will close.", MB_OK, false},
      {"korvane-error", u"Warnning", u"EnemuImageLoadError", MB_OK, false},
      {"conduo-error", u"error", u"font load", MB_OK, false},
      {"yesno", u"Demo", u"Quit?", MB_YESNO, false},
      {"long", u"A caption much too long to fit the bar of the box",
       u"Averyveryverylongwordwithoutanyspacethatcannotbewrappedatall and then a great many more words "
       u"that go on and on so that the text needs several lines in the box.",
       MB_YESNOCANCEL, false},
      {"pause-turned", u"PAUSE", kPause, MB_OKCANCEL, true},
  };
  for (const Shot& shot : shots) {
    SetScreenTurned(shot.turned);
    DispatchAll();
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_TIMER) {
        KillTimer(h, w);
        std::string error;
        WritePng(std::string(folder) + "/box-" + shot.name + ".png", backend().Frame().data(), backend().FrameWidth(),
                 backend().FrameHeight(), backend().FrameWidth(), error);
      }
      return DefWindowProcW(h, m, w, l);
    };
    SetTimer(window, 1, 50, nullptr);
    backend().ScheduleAnswer(backend().NowMs() + 100, IDCANCEL);
    MessageBoxW(window, shot.text, shot.caption, shot.type);
    handler = nullptr;
  }
  SetScreenTurned(false);
}

}  // namespace
}  // namespace handheld::testing
