#include "sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <chrono>

#include "handheld/window.h"
#include "sdl/letterbox.h"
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

TEST_F(SdlBackendTest, AMessageBoxThatCannotBeShownTakesItsFirstButtonAndWakesTheWait) {
  ::testing::internal::CaptureStderr();
  backend_.OpenMessageBox(u"Do you want to exit game ?", u"PAUSE", MB_OKCANCEL);
  int answer = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (answer == 0 && std::chrono::steady_clock::now() < until) {
    backend_.WaitUntil(backend_.NowMs() + 5000);
    answer = backend_.MessageBoxAnswer();
  }
  std::string error = ::testing::internal::GetCapturedStderr();
  // The offscreen driver the tests run on has no message boxes.
  EXPECT_EQ(answer, IDOK);
  EXPECT_NE(error.find("\"PAUSE\" \"Do you want to exit game ?\"; answering ok"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, ABoxTheProgramClosesGivesNoAnswerAndTheNextBoxWorks) {
  ::testing::internal::CaptureStderr();
  backend_.OpenMessageBox(u"first", u"PAUSE", MB_OKCANCEL);
  backend_.CloseMessageBox();  // let go, whether or not its thread has answered yet
  EXPECT_EQ(backend_.MessageBoxAnswer(), 0);
  backend_.OpenMessageBox(u"second", u"PAUSE", MB_YESNO);
  int answer = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (answer == 0 && std::chrono::steady_clock::now() < until) {
    backend_.WaitUntil(backend_.NowMs() + 5000);
    answer = backend_.MessageBoxAnswer();
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDYES);
}

}  // namespace
}  // namespace handheld
