#include "sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "handheld/window.h"
#include "sdl/letterbox.h"
#include "sdl/pad_input.h"
#include "support/scoped_env.h"

namespace handheld {
namespace {

using Kind = InputEvent::Kind;

TEST(Letterbox, FitsTheLargestWholeScaleCentred) {
  struct Case {
    int outerWidth, outerHeight, areaWidth, areaHeight;
    int scale, left, top;
  };
  const Case cases[] = {
      {720, 960, 240, 320, 3, 0, 0},   {800, 960, 240, 320, 3, 40, 0}, {719, 960, 240, 320, 2, 119, 160},
      {100, 100, 240, 320, 1, -70, -110}, {480, 588, 240, 294, 2, 0, 0},
  };
  for (const Case& c : cases) {
    Letterbox box = FitArea(c.outerWidth, c.outerHeight, c.areaWidth, c.areaHeight);
    EXPECT_EQ(box.scale, c.scale);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.top, c.top);
  }
  Letterbox box = FitArea(800, 960, 240, 320);
  EXPECT_EQ(box.AreaX(40), 0);
  EXPECT_EQ(box.AreaX(42), 0);
  EXPECT_EQ(box.AreaX(43), 1);
  EXPECT_EQ(box.AreaX(39), -1);  // in the bar
}

// A full screen is a window of the desktop's size: every device pixel of the area, portrait
// and sideways, is reached from each desktop pixel it covers, and from nowhere else.
TEST(Letterbox, EveryDevicePixelIsExactOnCommonDesktops) {
  struct Case {
    int outerWidth, outerHeight, areaWidth, areaHeight;
    int scale, left, top;
  };
  const Case cases[] = {
      {1920, 1080, 240, 320, 3, 600, 60},
      {1366, 768, 240, 320, 2, 443, 64},
      {1920, 1080, 320, 240, 4, 320, 60},
      {1366, 768, 320, 240, 3, 203, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.outerWidth << "x" << c.outerHeight << " " << c.areaWidth << "x" << c.areaHeight);
    Letterbox box = FitArea(c.outerWidth, c.outerHeight, c.areaWidth, c.areaHeight);
    ASSERT_EQ(box.scale, c.scale);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.top, c.top);
    // Across: the desktop column of each device column's first and last desktop pixel, and
    // the bars just outside.
    for (int x = 0; x < c.areaWidth; ++x) {
      ASSERT_EQ(box.AreaX(c.left + x * c.scale), x);
      ASSERT_EQ(box.AreaX(c.left + x * c.scale + c.scale - 1), x);
    }
    for (int y = 0; y < c.areaHeight; ++y) {
      ASSERT_EQ(box.AreaY(c.top + y * c.scale), y);
      ASSERT_EQ(box.AreaY(c.top + y * c.scale + c.scale - 1), y);
    }
    EXPECT_EQ(box.AreaX(c.left - 1), -1);
    EXPECT_EQ(box.AreaX(c.left + c.areaWidth * c.scale), c.areaWidth);
    EXPECT_EQ(box.AreaY(c.top - 1), -1);
    EXPECT_EQ(box.AreaY(c.top + c.areaHeight * c.scale), c.areaHeight);
    // The picture fits the desktop and is centred to the pixel.
    EXPECT_LE(c.areaWidth * c.scale, c.outerWidth);
    EXPECT_LE(c.areaHeight * c.scale, c.outerHeight);
    EXPECT_LE(std::abs(c.outerWidth - 2 * c.left - c.areaWidth * c.scale), 1);
  }
}

// SDL's offscreen driver, asked for by name, unless the run names another.
[[maybe_unused]] const bool kOffscreen = ::setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;

TEST(SdlBackendStart, WithoutADisplayTheGameSaysSoInsteadOfRunningUnseen) {
  testing::ScopedEnv x11("DISPLAY", nullptr);
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  try {
    SdlBackend backend("test");
    ADD_FAILURE() << "a window without a display";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "there is no display to show the game on; set DISPLAY or WAYLAND_DISPLAY");
  }
}

// A display named but not there: one line of ours naming it, and nothing else on standard
// error (Wayland's library would complain about XDG_RUNTIME_DIR were it asked). Nothing
// listens at :399 or at the Wayland names below.
TEST(SdlBackendStart, ADisplayNamedButNotThereIsNamedInOneLine) {
  struct Case {
    const char* x11;
    const char* wayland;
    const char* runtimeDir;
    const char* said;
  };
  const std::string runtimeDir = ::testing::TempDir();
  const Case cases[] = {
      {":399", nullptr, nullptr, "no display could be opened at DISPLAY=:399"},
      {nullptr, "wayland-399", nullptr,
       "no display could be opened at WAYLAND_DISPLAY=wayland-399, as XDG_RUNTIME_DIR is not set"},
      {nullptr, "wayland-399", runtimeDir.c_str(), "no display could be opened at WAYLAND_DISPLAY=wayland-399"},
      {nullptr, "/nonexistent/wayland-399", nullptr,
       "no display could be opened at WAYLAND_DISPLAY=/nonexistent/wayland-399"},
      {":399", "wayland-399", nullptr,
       "no display could be opened at DISPLAY=:399 or WAYLAND_DISPLAY=wayland-399, as XDG_RUNTIME_DIR is not set"},
      {":399", "wayland-399", runtimeDir.c_str(),
       "no display could be opened at DISPLAY=:399 or WAYLAND_DISPLAY=wayland-399"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    testing::ScopedEnv x11("DISPLAY", c.x11);
    testing::ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    testing::ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtimeDir);
    ::testing::internal::CaptureStderr();
    std::string said;
    try {
      SdlBackend backend("test");
    } catch (const std::runtime_error& error) {
      said = error.what();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(said, c.said);
  }
  // The choice lasts for that start only: the driver the tests name is the one used next.
  SdlBackend backend("test");
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
}

class SdlBackendTest : public ::testing::Test {
 protected:
  SdlBackendTest() : backend_("test") {}

  std::vector<InputEvent> Poll() {
    std::vector<InputEvent> out;
    backend_.PollInput(out);
    return out;
  }
  void Push(SDL_Event event) {
    event.key.windowID = SDL_GetWindowID(backend_.Window());
    SDL_PushEvent(&event);
  }
  void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    Push(event);
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = button;
      event.button.x = x;
      event.button.y = y;
    }
    Push(event);
  }

  SdlBackend backend_;
};

TEST_F(SdlBackendTest, KeysBecomeHandheldCodesWithoutTheDesktopsRepeats) {
  Poll();  // whatever the window's opening brought
  Key(SDL_KEYDOWN, SDLK_q);
  Key(SDL_KEYDOWN, SDLK_q, 1);  // a repeat
  Key(SDL_KEYUP, SDLK_q);
  Key(SDL_KEYDOWN, SDLK_LCTRL, 0, KMOD_LCTRL);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_RCTRL, 0, KMOD_RCTRL);  // a modifier only
  Key(SDL_KEYDOWN, SDLK_a, 0, KMOD_RCTRL);
  std::vector<std::pair<Kind, std::uint32_t>> got;
  std::vector<std::uint32_t> modifiers;
  for (const InputEvent& input : Poll()) {
    got.emplace_back(input.kind, input.key);
    modifiers.push_back(input.modifiers);
  }
  EXPECT_EQ(got, (std::vector<std::pair<Kind, std::uint32_t>>{{Kind::KeyDown, 'Q'},
                                                                {Kind::KeyUp, 'Q'},
                                                                {Kind::KeyDown, VK_APP2},
                                                                {Kind::KeyDown, VK_APP4},
                                                                {Kind::KeyDown, 'A'}}));
  EXPECT_EQ(modifiers.back(), InputEvent::kCtrl);
}

TEST_F(SdlBackendTest, TheLeftButtonIsTheStylusInDevicePixelsMovingOnlyWhileHeld) {
  SDL_SetWindowSize(backend_.Window(), 480, 640);
  Poll();
  Mouse(SDL_MOUSEMOTION, 100, 100);                    // hovering: nothing
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);  // not the stylus
  Mouse(SDL_MOUSEBUTTONDOWN, 21, 41);
  Mouse(SDL_MOUSEMOTION, 20, 40);                      // the same device pixel
  Mouse(SDL_MOUSEMOTION, 1000, -50);                   // dragged off: held at the edge
  Mouse(SDL_MOUSEBUTTONUP, 1000, -50);
  std::vector<std::tuple<Kind, int, int>> got;
  for (const InputEvent& input : Poll()) got.emplace_back(input.kind, input.x, input.y);
  EXPECT_EQ(got, (std::vector<std::tuple<Kind, int, int>>{
                     {Kind::StylusDown, 10, 20}, {Kind::StylusMove, 239, 0}, {Kind::StylusUp, 239, 0}}));
}

TEST_F(SdlBackendTest, OnADesktopSizedWindowTheStylusLandsOnTheDevicePixelUnderTheMouse) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SDL_SetWindowSize(backend_.Window(), width, height);
    Poll();
    Letterbox box = FitArea(width, height, 240, 320);
    Mouse(SDL_MOUSEBUTTONDOWN, box.left - 1, box.top);  // in the bar: not on the screen
    Mouse(SDL_MOUSEBUTTONDOWN, box.left, box.top);
    Mouse(SDL_MOUSEMOTION, box.left + 239 * box.scale + box.scale - 1, box.top + 319 * box.scale);
    Mouse(SDL_MOUSEBUTTONUP, box.left + 120 * box.scale + 1, box.top + 160 * box.scale + box.scale - 1);
    std::vector<std::tuple<Kind, int, int>> got;
    for (const InputEvent& input : Poll()) got.emplace_back(input.kind, input.x, input.y);
    EXPECT_EQ(got, (std::vector<std::tuple<Kind, int, int>>{
                       {Kind::StylusDown, 0, 0}, {Kind::StylusMove, 239, 319}, {Kind::StylusUp, 120, 160}}))
        << width << "x" << height;
  }
}

TEST_F(SdlBackendTest, AltEnterAndF11SwitchFullScreenAndNeverReachTheGame) {
  Poll();
  std::vector<std::pair<Kind, std::uint32_t>> keys;
  auto pollKeys = [&] {
    for (const InputEvent& input : Poll()) {
      if (input.kind == Kind::KeyDown || input.kind == Kind::KeyUp) keys.emplace_back(input.kind, input.key);
    }
  };
  ASSERT_FALSE(backend_.Fullscreen());
  Key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT);
  pollKeys();
  EXPECT_TRUE(backend_.Fullscreen());
  EXPECT_NE(SDL_GetWindowFlags(backend_.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  Key(SDL_KEYUP, SDLK_RETURN);     // Alt let go first: the release is still not the game's
  Key(SDL_KEYDOWN, SDLK_F11);
  Key(SDL_KEYDOWN, SDLK_F11, 1);   // its repeat switches nothing
  Key(SDL_KEYUP, SDLK_F11);
  pollKeys();
  EXPECT_FALSE(backend_.Fullscreen());
  EXPECT_EQ(SDL_GetWindowFlags(backend_.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  Key(SDL_KEYDOWN, SDLK_KP_ENTER, 0, KMOD_RALT);
  Key(SDL_KEYUP, SDLK_KP_ENTER, 0, KMOD_RALT);
  Key(SDL_KEYDOWN, SDLK_RETURN);   // a plain Enter is the game's
  Key(SDL_KEYUP, SDLK_RETURN);
  pollKeys();
  EXPECT_TRUE(backend_.Fullscreen());
  EXPECT_EQ(keys, (std::vector<std::pair<Kind, std::uint32_t>>{{Kind::KeyDown, VK_RETURN}, {Kind::KeyUp, VK_RETURN}}));
}

// Controllers' events as SDL sends them (no controller is plugged in under the tests).
void PadButton(SDL_JoystickID which, int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = which;
  event.cbutton.button = static_cast<Uint8>(button);
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}
void PadStick(SDL_JoystickID which, int axis, int value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = which;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = static_cast<Sint16>(value);
  SDL_PushEvent(&event);
}

TEST_F(SdlBackendTest, ControllerButtonsAreTheHandheldsButtonsAndTwoControllersActAsOne) {
  Poll();
  PadButton(0, SDL_CONTROLLER_BUTTON_A, true);  // south: B, the shooter's fire
  PadButton(0, SDL_CONTROLLER_BUTTON_A, false);
  PadButton(0, SDL_CONTROLLER_BUTTON_B, true);  // east: A, the bomb
  PadButton(0, SDL_CONTROLLER_BUTTON_X, true);  // west: C
  PadButton(0, SDL_CONTROLLER_BUTTON_START, true);
  PadButton(0, SDL_CONTROLLER_BUTTON_Y, true);  // not on the handheld
  PadButton(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);   // the other one holds it too
  PadButton(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);  // still held by the other
  PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  SDL_Event unplugged{};
  unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
  unplugged.cdevice.which = 0;  // lets go of what it held
  SDL_PushEvent(&unplugged);
  std::vector<std::pair<Kind, std::uint32_t>> got;
  for (const InputEvent& input : Poll()) got.emplace_back(input.kind, input.key);
  EXPECT_EQ(got, (std::vector<std::pair<Kind, std::uint32_t>>{
                     {Kind::KeyDown, VK_APP2}, {Kind::KeyUp, VK_APP2}, {Kind::KeyDown, VK_APP1},
                     {Kind::KeyDown, VK_APP3}, {Kind::KeyDown, VK_APP4}, {Kind::KeyDown, VK_LEFT},
                     {Kind::KeyUp, VK_LEFT}, {Kind::KeyUp, VK_APP1}, {Kind::KeyUp, VK_APP3},
                     {Kind::KeyUp, VK_APP4}}));
}

TEST_F(SdlBackendTest, TheLeftStickPastItsDeadZoneIsTheDirectionPad) {
  Poll();
  const int dead = PadInput::kDeadZone;
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTX, dead);        // inside the dead zone: nothing
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTX, dead + 1);    // right
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTX, 32767);       // still right
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTX, -32768);      // swung across: right up, left down
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTY, -dead - 1);   // up as well: a diagonal
  PadStick(0, SDL_CONTROLLER_AXIS_RIGHTX, 32767);      // the right stick is not the pad
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTX, 0);
  PadStick(0, SDL_CONTROLLER_AXIS_LEFTY, 0);
  std::vector<std::pair<Kind, std::uint32_t>> got;
  for (const InputEvent& input : Poll()) got.emplace_back(input.kind, input.key);
  EXPECT_EQ(got, (std::vector<std::pair<Kind, std::uint32_t>>{{Kind::KeyDown, VK_RIGHT},
                                                                {Kind::KeyUp, VK_RIGHT},
                                                                {Kind::KeyDown, VK_LEFT},
                                                                {Kind::KeyDown, VK_UP},
                                                                {Kind::KeyUp, VK_LEFT},
                                                                {Kind::KeyUp, VK_UP}}));
}

// A picture of the area's size in one colour.
std::vector<std::uint32_t> Picture(int width, int height, std::uint32_t colour) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
}

void PressF11(SdlBackend& backend) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&key);
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  std::vector<InputEvent> ignored;
  backend.PollInput(ignored);
}

// The game's window area is known only once the game has made its window (240 x 294 below
// a 26-pixel title strip here): full screen asked for at the start and full screen entered
// from the window give the same window back when left.
TEST(SdlBackendStart, FullScreenAtTheStartComesWithTheGamesFirstPictureAndLeavesItsWindow) {
  std::vector<std::pair<int, int>> windows;
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "--fullscreen" : "Alt+Enter");
    SdlBackend backend("test", atStart);
    backend.SetWindowArea(240, 294);
    EXPECT_FALSE(backend.Fullscreen()) << "not before the game's first picture";
    std::vector<std::uint32_t> picture = Picture(240, 294, 0x336699);
    backend.Present(picture.data(), 240, 294, 240);
    if (!atStart) PressF11(backend);
    ASSERT_TRUE(backend.Fullscreen());
    EXPECT_NE(SDL_GetWindowFlags(backend.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    PressF11(backend);
    ASSERT_FALSE(backend.Fullscreen());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    EXPECT_EQ(width * 294, height * 240) << width << "x" << height;
    windows.emplace_back(width, height);
  }
  EXPECT_EQ(windows[0], windows[1]);
}

TEST(SdlBackendStart, AnAreaChangedInFullScreenIsTheWindowsOnLeavingIt) {
  SdlBackend backend("test");
  backend.SetWindowArea(240, 294);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(backend.Window(), &width, &height);
  const int scale = width / 240;
  ASSERT_EQ(height, 294 * scale);
  std::vector<std::uint32_t> picture = Picture(240, 294, 0x336699);
  backend.Present(picture.data(), 240, 294, 240);
  PressF11(backend);
  ASSERT_TRUE(backend.Fullscreen());
  backend.SetWindowArea(320, 214);  // the handheld held sideways
  PressF11(backend);
  ASSERT_FALSE(backend.Fullscreen());
  SDL_GetWindowSize(backend.Window(), &width, &height);
  EXPECT_EQ(width, 320 * scale);
  EXPECT_EQ(height, 214 * scale);
  int minWidth = 0;
  int minHeight = 0;
  SDL_GetWindowMinimumSize(backend.Window(), &minWidth, &minHeight);
  EXPECT_EQ(minWidth, 320);
  EXPECT_EQ(minHeight, 214);
}

// What the window shows of a picture of the area's size, read back from the renderer (the
// offscreen driver's is the software one) at the top left of each device pixel's square.
std::vector<std::uint32_t> Shown(SdlBackend& backend, int width, int height) {
  SDL_Renderer* renderer = SDL_GetRenderer(backend.Window());
  int outerWidth = 0;
  int outerHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outerWidth, &outerHeight);
  std::vector<std::uint32_t> window(static_cast<std::size_t>(outerWidth) * static_cast<std::size_t>(outerHeight));
  EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, window.data(), outerWidth * 4), 0)
      << SDL_GetError();
  Letterbox box = FitArea(outerWidth, outerHeight, width, height);
  std::vector<std::uint32_t> shown;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      shown.push_back(window[static_cast<std::size_t>((box.top + y * box.scale) * outerWidth + box.left + x * box.scale)] &
                      0xFFFFFFu);
    }
  }
  return shown;
}

// A change to some rows uploads only those (PresentRows); the window then shows the whole
// frame as it now stands, whichever rows changed, at the picture's edges too. The surface's
// rows are longer than the picture's, as a game's may be.
TEST_F(SdlBackendTest, AChangeToSomeRowsShowsTheWholeFrameAsItNowStands) {
  constexpr int kWidth = 240;
  constexpr int kHeight = 320;
  constexpr std::ptrdiff_t kStride = 256;
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kStride) * kHeight);
  auto paint = [&](int first, int end, std::uint32_t seed) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < kStride; ++x) {
        frame[static_cast<std::size_t>(y * kStride + x)] =
            (seed * 2654435761u + static_cast<std::uint32_t>(y) * 977u + static_cast<std::uint32_t>(x) * 131u) &
            0xFFFFFFu;
      }
    }
  };
  auto picture = [&] {
    std::vector<std::uint32_t> rows;
    for (int y = 0; y < kHeight; ++y) {
      rows.insert(rows.end(), frame.begin() + y * kStride, frame.begin() + y * kStride + kWidth);
    }
    return rows;
  };
  paint(0, kHeight, 1);
  backend_.Present(frame.data(), kWidth, kHeight, kStride);
  ASSERT_EQ(Shown(backend_, kWidth, kHeight), picture());
  struct Rows {
    int first, end;
  };
  std::uint32_t seed = 2;
  for (Rows rows : {Rows{100, 140}, Rows{0, 1}, Rows{319, 320}, Rows{7, 8}, Rows{0, 320}, Rows{150, 300}}) {
    SCOPED_TRACE(::testing::Message() << "rows " << rows.first << " to " << rows.end);
    paint(rows.first, rows.end, seed++);
    backend_.PresentRows(frame.data(), kWidth, kHeight, kStride, rows.first, rows.end);
    EXPECT_EQ(Shown(backend_, kWidth, kHeight), picture());
  }
}

}  // namespace
}  // namespace handheld
