// Whole backdrops of every stage, a few seconds in with a fixed seed: the background, the
// particles, the scenery and the head-up display together. On fixture pictures each
// frame's checksum is pinned; on the game's own pictures each stage must show something,
// and with KORVANE_STAGE_SHOTS set to a folder the frames are written there as PNGs to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/font_set_up.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/stage_table.h"
#include "support/bundled_resources.h"
#include "support/image_checksum.h"
#include "toolkit/image/png_writer.h"
#include "fixture_pictures.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {
namespace {

constexpr int kTicks = 40;

// The backdrop's passes of a tick and its layers of the frame, as play runs them.
void RunBackdrop(std::int32_t stage) {
  gGameProgress.stageIndex = stage;
  gPlayView = {};
  gPlayView.particleCount = 300;
  gFrameCounter = 0;
  handheld::crt::srand(2026);
  LoadStage(stage);
  if (stage == 3) gPlayView.panY = 300;
  gPlayerShip = PlayerShip{};
  gPlayerShip.hitPoints = 70;
  gPlayerShip.attackLevel = 2;
  gGameProgress.score = 123450;
  for (int tick = 0; tick < kTicks; ++tick) {
    MoveParticles();
    MoveScenery();
    RespawnParticles();
    ThinkScenery();
    DrawStageBackground();
    if (stage == 6) {
      DrawScenery();
      DrawParticles();
    } else {
      DrawParticles();
      DrawScenery();
    }
    DrawHealthBar();
    DrawHud();
    DrawStageIntro();
    ++gFrameCounter;
  }
}

class StageFramesTest : public ::testing::Test {
 protected:
  StageFramesTest() { FillSineCosineTable(); }
  ~StageFramesTest() override {
    FreePictureBuffers();
    gGameProgress = {};
    gPlayView = {};
    gPlayerShip = PlayerShip{};
    gFrameCounter = 0;
  }
};

// Every picture of every stage as a fixture: backgrounds striped by row, scenery flat.
std::vector<FixturePicture> FixtureSet() {
  std::vector<FixturePicture> set;
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    const PictureSpec& bg = StageFor(stage)->background;
    if (std::none_of(set.begin(), set.end(), [&](const FixturePicture& p) { return p.id == bg.id; })) {
      set.push_back({bg.id, bg.width, bg.height, 0, FixturePicture::Pattern::kRows});
    }
  }
  const FixturePicture scenery[] = {
      {529, 80, 76, 0xFFFF},   {488, 60, 36, 0xC000},   {489, 88, 62, 0xC000},  {490, 64, 44, 0xC000},
      {487, 100, 60, 0xC000},  {497, 36, 79, 0x07E0},   {493, 40, 80, 0x07E0},  {494, 36, 80, 0x07E0},
      {495, 44, 39, 0x8410},   {496, 44, 28, 0x8410},   {492, 44, 33, 0x8410},  {503, 40, 40, 0x8410},
      {509, 52, 54, 0x841F},   {505, 52, 54, 0x841F},   {506, 52, 54, 0x841F},  {507, 52, 54, 0x841F},
      {499, 252, 117, 0x4208}, {500, 88, 34, 0x001F},   {501, 56, 19, 0x001F},  {502, 84, 18, 0x001F},
      {498, 20, 8, 0x001F},    {508, 196, 109, 0x7BE0}, {504, 116, 205, 0x7BE0}, {516, 216, 100, 0x7BE0},
      {512, 96, 196, 0x7BE0},
  };
  set.insert(set.end(), std::begin(scenery), std::end(scenery));
  return set;
}

TEST_F(StageFramesTest, EachStagesBackdropOnFixturePicturesIsPinned) {
  FixturePictures device(FixtureSet());
  // Without fonts: the pinned frames are the backdrop's and the health bar's.
  for (const FontStrip& strip : kFontStrips) FreeFontPixels(*strip.font);
  const std::uint64_t expected[kStageCount] = {
      0x42dc93f823c8610c, 0xc0f8f7107afe8763, 0x88174d0e65daa6cd, 0x0c45ada3c5d2777a,
      0xe232ad31522065b8, 0x95c74bcd0ab66d84, 0xf73dfc5b7ae61461, 0xbbda2692e263e5ee,
  };
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    RunBackdrop(stage);
    const std::uint64_t sum = handheld::testing::ImageChecksum<std::uint16_t>(gBackBuffer);
    EXPECT_EQ(sum, expected[stage]) << "stage " << stage << " 0x" << std::hex << sum;
  }
}

TEST_F(StageFramesTest, EachStageShowsItsOwnPictures) {
  handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
  gInstance = handheld::ProgramInstance();
  SetUpFonts(gInstance);
  const char* folder = std::getenv("KORVANE_STAGE_SHOTS");
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    RunBackdrop(stage);
    // Many colours on screen: the picture, the scenery and the particles, not a flat fill.
    std::vector<std::uint16_t> colours(std::begin(gBackBuffer), std::end(gBackBuffer));
    std::sort(colours.begin(), colours.end());
    const auto distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    EXPECT_GT(distinct, 200) << "stage " << stage;
    if (folder == nullptr) continue;
    toolkit::RgbaImage image(kScreenWidth, kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::uint16_t c = gBackBuffer[y * kScreenWidth + x];
        image.at(x, y) = {static_cast<std::uint8_t>((c >> 11) << 3), static_cast<std::uint8_t>(((c >> 5) & 63) << 2),
                          static_cast<std::uint8_t>((c & 31) << 3), 255};
      }
    }
    toolkit::WritePng(std::filesystem::path(folder) / ("stage" + std::to_string(stage) + ".png"), image);
  }
  for (const FontStrip& strip : kFontStrips) FreeFontPixels(*strip.font);
  gInstance = nullptr;
}

}  // namespace
}  // namespace korvane::testing
