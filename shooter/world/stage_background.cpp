#include "shooter/world/stage_background.h"

#include <algorithm>
#include <array>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/angles.h"
#include "shooter/world/game_object.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/play_pictures.h"

namespace korvane {
namespace {

// The ground stages' bands lie at these heights and depths; each colours its rows from
// its own colour toward the next one's, and the last runs on as a gradient to the bottom.
struct GroundPoint {
  std::int32_t y, depth;
};
constexpr std::array<GroundPoint, 5> kBandPoints = {{{200, 6500}, {220, 5200}, {240, 3900}, {260, 2600}, {280, 1300}}};

struct GroundColours {
  std::array<std::uint16_t, 5> band;
  std::uint16_t gradientEnd;
};
constexpr std::array<GroundColours, 3> kGroundColours = {{
    {{0x7D9D, 0x651B, 0x5479, 0x4396, 0x32B3}, 0x0007},  // the sea
    {{0xD58F, 0xD54E, 0xCD0D, 0xC4CC, 0xBC8B}, 0x9325},  // the canyon floor
    {{0x5943, 0x5143, 0x5103, 0x40E2, 0x38C2}, 0x28A1},  // the city's streets
}};

// The sky picture's last row, which no view reaches.
constexpr std::int32_t kSkyBottomRow = 262;
constexpr std::int32_t kShaftSize = 440;
constexpr std::int32_t kLastStage = 7;

std::int32_t gShaftScroll = 0;
std::int32_t gShaftPhase = 0;

std::uint16_t* ScreenRow(std::int32_t n) { return gBackBuffer + n * kScreenWidth; }

// `count` pixels of picture row `row` from column `column` into the screen row from
// column `x`; pixels outside the picture are black, so a view past its edge shows
// black rather than memory beyond the picture.
void CopyRow(const PictureRef& picture, std::int32_t row, std::int32_t column, std::uint16_t* screenRow,
             std::int32_t x, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t c = column + i;
    const bool inside = picture.pixels != nullptr && row >= 0 && row < picture.height && c >= 0 && c < picture.width;
    screenRow[x + i] = inside ? picture.pixels[static_cast<std::size_t>(row) * picture.width + c] : 0;
  }
}

// One channel of a band row's colour: from c0 toward c1 over the band's rows.
std::int32_t Mix(std::int32_t c0, std::int32_t c1, std::int32_t step, std::int32_t steps) {
  return c0 + (c1 - c0 + 1) * step / steps;
}

std::uint16_t BandColour(std::uint16_t from, std::uint16_t to, std::int32_t step, std::int32_t steps) {
  const std::int32_t red = Mix(from >> 11, to >> 11, step, steps);
  const std::int32_t green = Mix((from >> 5) & 63, (to >> 5) & 63, step, steps);
  const std::int32_t blue = Mix(from & 31, to & 31, step, steps);
  return static_cast<std::uint16_t>((red << 11) | (green << 5) | blue);
}

void DrawGround(std::int32_t stage) {
  const GroundColours& colours = kGroundColours[static_cast<std::size_t>(stage)];
  std::array<std::int32_t, 5> rows{};
  for (std::int32_t k = 0; k < 5; ++k) rows[static_cast<std::size_t>(k)] = GroundBandRow(k);
  const PictureRef sky = StageBackground();
  const std::int32_t skyColumn = gPlayView.panX * 3 / 5;
  for (std::int32_t n = 0; n < std::min(rows[0], kScreenHeight); ++n) {
    CopyRow(sky, kSkyBottomRow - rows[0] + n, skyColumn, ScreenRow(n), 0, kScreenWidth);
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const std::int32_t steps = rows[k + 1] - rows[k] + 1;
    if (steps <= 0) continue;
    for (std::int32_t row = std::max(rows[k], 0); row <= std::min(rows[k + 1], kScreenHeight - 1); ++row) {
      std::fill_n(ScreenRow(row), kScreenWidth, BandColour(colours.band[k], colours.band[k + 1], row - rows[k], steps));
    }
  }
  FillGradientRows(gBackBuffer, 0, rows[4], kScreenWidth - 1, kScreenHeight - 1, colours.band[4],
                   colours.gradientEnd);
}

// A window into the picture at the view's offsets.
void DrawWindow() {
  const PictureRef picture = StageBackground();
  for (std::int32_t n = 0; n < kScreenHeight; ++n) {
    CopyRow(picture, gPlayView.panY + n, gPlayView.panX, ScreenRow(n), 0, kScreenWidth);
  }
}

// The last stage: the shaft falls past 20 rows a frame and each row sways up to four
// pixels sideways, the sway running down the screen as a wave.
void DrawShaft() {
  gShaftScroll = (gShaftScroll - 20 + kShaftSize) % kShaftSize;
  gShaftPhase = (gShaftPhase + 25) % 360;
  const PictureRef picture = StageBackground();
  for (std::int32_t n = 0; n < kScreenHeight; ++n) {
    const std::int32_t row = ((gShaftScroll + gPlayView.panY + n) % kShaftSize + kShaftSize) % kShaftSize;
    const std::int32_t w = (SinDeg((gShaftPhase + 7 * n) % 360) * 4) >> 15;
    std::uint16_t* screen = ScreenRow(n);
    if (w > 0) {
      std::fill_n(screen, w, std::uint16_t{0});
      CopyRow(picture, row, gPlayView.panX, screen, w, kScreenWidth - w);
    } else {
      CopyRow(picture, row, gPlayView.panX - w, screen, 0, kScreenWidth + w);
      std::fill_n(screen + kScreenWidth + w, -w, std::uint16_t{0});
    }
  }
}

}  // namespace

std::int32_t GroundBandRow(std::int32_t k) {
  const GroundPoint& p = kBandPoints[static_cast<std::size_t>(std::clamp(k, 0, 4))];
  return ProjectY(p.y, p.depth);
}

void ResetShaftScroll() {
  gShaftScroll = 0;
  gShaftPhase = 0;
}

void DrawStageBackground() {
  const std::int32_t stage = gGameProgress.stageIndex;
  if (stage >= 0 && stage <= 2) {
    DrawGround(stage);
  } else if (stage == kLastStage) {
    DrawShaft();
  } else {
    DrawWindow();
  }
}

}  // namespace korvane
