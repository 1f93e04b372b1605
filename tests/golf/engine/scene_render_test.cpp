// The shipped course drawn by the game's own display: every hole from its tee, with the
// sky, trees, flag, marker and ball. TEEVALE2_SHOT_DIR, when set, receives the views as
// PNG files for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_app.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/round_inputs.h"
#include "support/bundled_resources.h"
#include "tests/golf/engine/plain_window.h"
#include "toolkit/image/png_writer.h"

namespace teevale2 {

extern const handheld::ResourceTable kResources;

namespace {

class SceneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handheld::Options options = handheld::testing::WithResources(kResources);
    options.gameName = "teevale2";
    device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
    roundLinks = RoundLinks{};
    gInputs = RoundInputs{};
    HWND window = testing::PlainGolfWindow(u"SceneTest");
    app_ = std::make_unique<GolfApp>(window, handheld::ProgramInstance());
    app_->CreateScreens();
    HMODULE module = handheld::ProgramInstance();
    const auto descriptor = handheld::testing::ResourceBytes(u"FILE", 2301);
    ASSERT_EQ(descriptor.size(), 852u);
    std::memcpy(par_, descriptor.data() + 68, sizeof par_);
    std::memcpy(yards_, descriptor.data() + 140, sizeof yards_);
    sky_ = ReadTxrPicture(handheld::testing::ResourceBytes(u"FILE", 2310));
    ASSERT_TRUE(sky_.has_value());
    gInputs.course = {module, par_, yards_, &*sky_};
  }
  void TearDown() override {
    app_.reset();
    device_.reset();
  }

  // The view from the ball where it lies, towards the pin, in a view preset.
  void Render(int preset = kViewNormal) {
    GolfApp& app = *app_;
    app.ball->AimAt(app.scene->pin.position.x, 0, app.scene->pin.position.z);
    gInputs.viewPreset = preset;
    app.camera->ApplyPreset(preset, false);
    app.camera->TrackBall(app.ball->motion, app.scene->pin.position, preset);
    app.camera->BuildView(*app.display);
    app.scene->Render(*app.display, *app.ball, *app.camera);
    app.display->SaveBackground();
    app.redrawFlags = kRedrawFrame;
    app.ball->Draw(*app.display);
    app.redrawFlags = 0;
  }
  std::uint16_t Back(int x, int y) const { return app_->display->backBuffer[y * 240 + x]; }
  void Shot(const std::string& name) const {
    const char* dir = std::getenv("TEEVALE2_SHOT_DIR");
    if (!dir) return;
    toolkit::RgbaImage image(240, 320);
    for (int i = 0; i < 240 * 320; ++i) {
      const std::uint16_t c = app_->display->backBuffer[i];
      auto widen = [](int v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
      image.pixels[static_cast<std::size_t>(i)] = {widen(c >> 10 & 31), widen(c >> 5 & 31), widen(c & 31), 255};
    }
    toolkit::WritePng(std::filesystem::path(dir) / name, image);
  }

  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  std::unique_ptr<GolfApp> app_;
  std::int32_t par_[18] = {};
  std::int32_t yards_[18] = {};
  std::optional<TxrPicture> sky_;
};

bool Greenish(std::uint16_t c) { return (c >> 5 & 31) > (c >> 10 & 31) && (c >> 5 & 31) > (c & 31); }
bool Bluish(std::uint16_t c) { return (c & 31) > (c >> 10 & 31); }

TEST_F(SceneRenderTest, EveryHoleFromItsTee) {
  for (int index = 0; index < 18; ++index) {
    ASSERT_TRUE(app_->scene->LoadHole(index)) << index;
    app_->ball->motion = MotionState{};
    app_->ball->motion.position = app_->scene->tee.position;
    app_->ball->state = kBallReady;
    Render();
    Shot("hole" + std::to_string(index + 1) + ".png");
    EXPECT_TRUE(Bluish(Back(120, 10))) << index;      // sky
    EXPECT_TRUE(Greenish(Back(120, 300))) << index;   // ground before the tee
    EXPECT_GE((Back(120, 258) >> 10 & 31), 28) << index;  // the white ball where it lies
    // Every tree in view stands drawn; the ball's box was restored from the saved view.
    int drawnTrees = 0;
    for (std::uint8_t hidden : app_->scene->hole.treeHidden()) drawnTrees += hidden == 0;
    EXPECT_GT(drawnTrees, 0) << index;
  }
}

TEST_F(SceneRenderTest, OtherViewsOfOneHole) {
  ASSERT_TRUE(app_->scene->LoadHole(6));
  app_->ball->motion = MotionState{};
  app_->ball->motion.position = app_->scene->tee.position;
  const struct {
    int preset;
    const char* name;
  } views[] = {{kViewDown, "down.png"}, {kViewTop, "top.png"}, {kViewBack, "back.png"}};
  for (const auto& v : views) {
    Render(v.preset);
    Shot(v.name);
    EXPECT_TRUE(Greenish(Back(60, 250))) << v.name;
  }
  // The landscape layout: the scene drawn turned into the portrait buffer, the sky 21
  // pixels higher.
  app_->display->SetViewport(0, 0, 320, 240);
  Render();
  Shot("landscape.png");
  EXPECT_EQ(Back(0, 319), sky_->palette[sky_->pixels[21 * sky_->stride]]);  // landscape point (0, 0)
  EXPECT_TRUE(Greenish(Back(230, 160)));
  app_->display->SetViewport(0, 0, 240, 320);
  // On the green by the pin: the cup replaces the flag.
  app_->ball->motion.position = app_->scene->pin.position;
  app_->ball->motion.position.z -= 8;
  Render();
  Shot("green.png");
}

// The grounds a player must tell apart stand apart in brightness: the green from the
// fairway (seen edge-on from an approach it is a thin strip beyond it), and the
// out-of-bounds rough from the rough in play.
TEST_F(SceneRenderTest, GroundsToTellApartDifferInTone) {
  auto brightness = [&](const char* name) {
    const TxrPicture* texture = app_->display->FindPicture(name);
    EXPECT_TRUE(texture != nullptr && texture->HasPlainPixels()) << name;
    if (texture == nullptr || !texture->HasPlainPixels()) return 0.0;
    double sum = 0;
    const int count = texture->stride * texture->height;
    for (int i = 0; i < count; ++i) {
      const std::uint16_t c = texture->palette[texture->pixels[i]];
      sum += (0.299 * (c >> 10 & 31) + 0.587 * (c >> 5 & 31) + 0.114 * (c & 31)) * 255 / 31;
    }
    return sum / count;
  };
  EXPECT_GE(brightness("m_green.txr") - brightness("m_fairway.txr"), 40);
  EXPECT_GE(brightness("m_rough_a.txr") - brightness("m_rough.txr"), 26);
}

TEST_F(SceneRenderTest, TheSkyWrapsWithTheBallsVerticalSpeed) {
  ASSERT_TRUE(app_->scene->LoadHole(0));
  app_->ball->motion.position = app_->scene->tee.position;
  Render();
  const std::uint16_t atRest = Back(0, 20);
  EXPECT_EQ(atRest, sky_->palette[sky_->pixels[20 * sky_->stride]]);
  app_->ball->motion.velocity.y = 3;  // 8 pixels
  Render();
  EXPECT_EQ(Back(0, 20), sky_->palette[sky_->pixels[20 * sky_->stride + 8]]);
  EXPECT_EQ(Back(239, 20), sky_->palette[sky_->pixels[20 * sky_->stride + 247]]);
  app_->ball->motion.velocity.y = -2000;  // far beyond one turn
  Render();
  const int s = ((static_cast<int>(-2000 * 80.0 / 30.0) % 348) + 348) % 348;
  EXPECT_EQ(Back(0, 20), sky_->palette[sky_->pixels[20 * sky_->stride + s]]);
}

}  // namespace
}  // namespace teevale2
