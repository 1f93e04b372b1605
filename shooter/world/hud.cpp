#include "shooter/world/hud.h"

#include <algorithm>
#include <array>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_pictures.h"

namespace korvane {
namespace {

constexpr std::array<const char16_t*, 8> kStageTitles = {
    u"    stage 1 \n\nThe Sea of Enemies \n     Attack ", u"    stage 2 \n\n The Battle Canyon \n     Attack ",
    u"    stage 3 \n\n The City of Hope \n     Attack ",   u"    stage 4 \n\n  The Atmosphere \n     Attack ",
    u"    stage 5 \n\n The Astroid Zone \n     Attack ",   u"    stage 6 \n\n   Near Jupiter \n     Attack ",
    u"    stage 7 \n\nInner The Fortress \n     Attack ", u"    stage 8 \n\n The Last Boss \n     Attack ",
};

constexpr std::int32_t kMaxSegments = 5;
constexpr std::array<std::uint16_t, kMaxSegments> kSegmentColours = {0xF945, 0xFB25, 0xFD05, 0xFEA5, 0xCFE5};
constexpr std::uint16_t kBarFrame = 0x2945;
constexpr std::uint16_t kBarHighlight = 0xFFE5;

// The title shows while the stage's first 60 ticks run.
constexpr std::int32_t kTitleTicks = 60;
// The status text's counter stops here; the caption waits until it passes 60.
constexpr std::int32_t kStatusCountLimit = 80;
constexpr std::int32_t kCaptionDelay = 60;
constexpr std::int32_t kCaptionGameOver = 597;
constexpr std::int32_t kCaptionWidth = 128;
constexpr std::int32_t kCaptionHeight = 23;
// The stage clear text's top: its lines stand in the sky above the middle of the screen,
// where the craft backs toward the viewer and then flies into the distance, its glow
// round it, and would hide them.
constexpr std::int32_t kStageClearTop = 32;

}  // namespace

const char16_t kStageClearText[] = u"              \n\n   Stage Clear\n\n It was a great \n     Battle ";

std::int32_t HealthSegments(std::int32_t hitPoints) {
  if (hitPoints <= 0) return 0;
  return std::min((hitPoints - 1) / 20 + 1, kMaxSegments);
}

const char16_t* StageTitle(std::int32_t stageIndex) {
  if (stageIndex < 0 || stageIndex >= static_cast<std::int32_t>(kStageTitles.size())) return nullptr;
  return kStageTitles[static_cast<std::size_t>(stageIndex)];
}

std::int32_t CaptionZoom(std::int32_t n) { return n < 75 ? 2368 - 32 * (n - 1) : 0; }

void DrawHud() {
  DrawFontText(gLargeFont, u"Life", 7, 7);
  DrawFontText(gNormalFont, u"X", 20, 19);
  DrawFontNumber(gLargeFont, gPlayerShip.lives, 45, 18);
  DrawFontText(gLargeFont, u"Score", 157, 7);
  DrawFontNumber(gLargeFont, gGameProgress.score, 217, 21);
  DrawFontText(gLargeFont, u"Attack Level", 17, 285);
  DrawFontNumber(gLargeFont, gPlayerShip.attackLevel + 1, 207, 285);
  DrawFontText(gLargeFont, u"Super Bomb", 27, 297);
  DrawFontText(gNormalFont, u"X", 190, 299);
  DrawFontNumber(gLargeFont, gPlayerShip.bombs, 200, 297);
}

void DrawHealthBar() {
  const std::int32_t segments = HealthSegments(gPlayerShip.hitPoints);
  for (std::int32_t k = 0; k < segments; ++k) {
    const std::int32_t x = 76 + 14 * k;
    FillBox(gBackBuffer, x - 1, 7, x + 11, 16, kBarFrame);
    FillBox(gBackBuffer, x, 8, x + 10, 14, kSegmentColours[static_cast<std::size_t>(k)]);
    FillBox(gBackBuffer, x, 8, x + 10, 8, kBarHighlight);
  }
}

// One character a tick; the text stops at its end however far the counter runs.
void DrawStageIntro() {
  const char16_t* title = StageTitle(gGameProgress.stageIndex);
  if (title == nullptr || gFrameCounter > kTitleTicks) return;
  DrawFontTextPart(gNormalFont, title, gFrameCounter, 60, 115);
}

void DrawStatusText() {
  const std::int32_t n = std::min(gTextCounter, kStatusCountLimit) + 1;
  gTextCounter = n;
  if (gPlayView.status == kGameOver) {
    if (n <= kCaptionDelay) return;
    const PictureRef caption = CommonPicture(kCaptionGameOver);
    if (caption.pixels == nullptr) return;
    const std::int32_t s = CaptionZoom(n);
    BlitScaledKeyed(gBackBuffer, 56 - s / 2, 135 - s / 12, s + kCaptionWidth, s / 6 + kCaptionHeight, caption.pixels,
                    0, 0, kCaptionWidth, kCaptionHeight, caption.width, kKeyColor);
  } else if (gPlayView.status == kStageClear) {
    DrawFontTextPart(gLargeFont, kStageClearText, n, 10, kStageClearTop);
  }
}

}  // namespace korvane
