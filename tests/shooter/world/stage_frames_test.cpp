// Whole backdrops of every stage, a few seconds in with a fixed seed: the background, the
// particles, the scenery and the head-up display together. On fixture pictures each
// frame's checksum is pinned; on the game's own pictures each stage must show something,
// and with KORVANE_STAGE_SHOTS set to a folder the frames are written there as PNGs to
// look at. The enemies' shots must stand out on every one of them: with
// KORVANE_STAGE_REPORT=1 the contrast figures are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/font_set_up.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_pictures.h"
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

// The layers behind the objects of play, in play's order.
void DrawBackdropLayers(std::int32_t stage) {
  DrawStageBackground();
  if (stage == 6) {
    DrawScenery();
    DrawParticles();
  } else {
    DrawParticles();
    DrawScenery();
  }
}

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
    DrawBackdropLayers(stage);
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

// Relative luminance of an RGB565 colour, as contrast ratios are worked out.
double Luminance(std::uint16_t c) {
  auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel((c >> 11) / 31.0) + 0.7152 * channel(((c >> 5) & 63) / 63.0) +
         0.0722 * channel((c & 31) / 31.0);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A shot as the player meets it far off: a frame of its strip drawn `kShotSize` pixels
// wide. What shows against the backdrop is its outermost ring of pixels and, just inside
// it, the brighter of the next two rings: a dark outline round a pale rim stands out on
// any backdrop, the outline where it is bright and the rim where it is dark.
constexpr int kShotSize = 12;
struct ShotLook {
  std::array<bool, kShotSize * kShotSize> shown{};
  double outer = 0, inner = 0;  // mean luminance of the outline ring and of the rim
};

ShotLook LookOf(const PictureRef& strip, int frame, int frameWidth) {
  static std::uint16_t canvas[kScreenPixels];
  std::fill(std::begin(canvas), std::end(canvas), kKeyColor);
  BlitScaledKeyed(canvas, 0, 0, kShotSize, kShotSize, strip.pixels, frame * frameWidth, 0, frameWidth,
                  strip.height, strip.width, kKeyColor);
  // Each shown pixel's ring: 1 on the edge, 2 next to ring 1, 3 next to ring 2.
  std::array<int, kShotSize * kShotSize> ring{};
  auto at = [](int x, int y) { return static_cast<std::size_t>(y * kShotSize + x); };
  auto ringOf = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= kShotSize || y >= kShotSize) return -1;  // outside: as not shown
    return canvas[y * kScreenWidth + x] == kKeyColor ? -1 : ring[at(x, y)];
  };
  for (int depth = 1; depth <= 3; ++depth) {
    for (int y = 0; y < kShotSize; ++y) {
      for (int x = 0; x < kShotSize; ++x) {
        if (ringOf(x, y) != 0) continue;
        const int neighbours[4] = {ringOf(x - 1, y), ringOf(x + 1, y), ringOf(x, y - 1), ringOf(x, y + 1)};
        const int outside = depth == 1 ? -1 : depth - 1;
        if (std::find(std::begin(neighbours), std::end(neighbours), outside) != std::end(neighbours)) {
          ring[at(x, y)] = depth;
        }
      }
    }
  }
  double sums[4] = {0, 0, 0, 0};
  int counts[4] = {0, 0, 0, 0};
  ShotLook look;
  for (int y = 0; y < kShotSize; ++y) {
    for (int x = 0; x < kShotSize; ++x) {
      look.shown[at(x, y)] = canvas[y * kScreenWidth + x] != kKeyColor;
      const int r = ringOf(x, y);
      if (r < 1) continue;
      sums[r] += Luminance(canvas[y * kScreenWidth + x]);
      ++counts[r];
    }
  }
  auto mean = [&](int r) { return counts[r] > 0 ? sums[r] / counts[r] : 0.0; };
  look.outer = mean(1);
  look.inner = std::max(mean(2), mean(3));
  return look;
}

// The contrast of the shot's rings against the backdrop pixels just around it, at places
// all across the field of play (below the score, above the status lines);
// `backdrop` holds the luminance of every pixel of the frame.
std::vector<double> Contrasts(const ShotLook& look, const std::vector<double>& backdrop) {
  std::vector<double> contrasts;
  for (int top = 40; top + kShotSize <= 270; top += 5) {
    for (int left = 1; left + kShotSize < kScreenWidth; left += 5) {
      double around = 0;
      int count = 0;
      for (int y = -1; y <= kShotSize; ++y) {
        for (int x = -1; x <= kShotSize; ++x) {
          auto shown = [&](int u, int v) {
            return u >= 0 && v >= 0 && u < kShotSize && v < kShotSize &&
                   look.shown[static_cast<std::size_t>(v * kShotSize + u)];
          };
          if (shown(x, y) || !(shown(x - 1, y) || shown(x + 1, y) || shown(x, y - 1) || shown(x, y + 1))) continue;
          around += backdrop[static_cast<std::size_t>((top + y) * kScreenWidth + left + x)];
          ++count;
        }
      }
      around /= std::max(count, 1);
      contrasts.push_back(std::max(Contrast(look.outer, around), Contrast(look.inner, around)));
    }
  }
  return contrasts;
}

TEST_F(StageFramesTest, EnemyShotsStandOutOnEveryStagesBackdrop) {
  handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
  gInstance = handheld::ProgramInstance();
  struct Strip {
    const char* name;
    std::int32_t id;
    int frameWidth;
    int frames;
  };
  constexpr Strip kEnemyShots[] = {{"orb", 535, 32, 5}, {"spinner", 546, 28, 4}, {"slider", 542, 28, 4},
                                   {"plasma", 544, 32, 4}};
  // Three to one, the least contrast asked of graphics that must be made out.
  constexpr double kLeast = 3.0;
  const bool report = std::getenv("KORVANE_STAGE_REPORT") != nullptr;
  if (report) {
    std::printf("contrast of enemy shots %d px wide, least and median over the field of play\n", kShotSize);
    std::printf("stage        orb       spinner        slider        plasma\n");
  }
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    RunBackdrop(stage);
    DrawBackdropLayers(stage);  // without the captions over it
    std::vector<double> backdrop(kScreenPixels);
    for (int i = 0; i < kScreenPixels; ++i) backdrop[static_cast<std::size_t>(i)] = Luminance(gBackBuffer[i]);
    if (report) std::printf("%5d", stage + 1);
    for (const Strip& strip : kEnemyShots) {
      const PictureRef picture = CommonPicture(strip.id);
      ASSERT_NE(picture.pixels, nullptr) << strip.name;
      std::vector<double> contrasts;
      for (int frame = 0; frame < strip.frames; ++frame) {
        const std::vector<double> more = Contrasts(LookOf(picture, frame, strip.frameWidth), backdrop);
        contrasts.insert(contrasts.end(), more.begin(), more.end());
      }
      std::sort(contrasts.begin(), contrasts.end());
      const double worst = contrasts.front();
      if (report) std::printf("  %5.2f %5.2f ", worst, contrasts[contrasts.size() / 2]);
      EXPECT_GE(worst, kLeast) << strip.name << " on stage " << stage + 1;
    }
    if (report) std::printf("\n");
  }
  gInstance = nullptr;
}

}  // namespace
}  // namespace korvane::testing
