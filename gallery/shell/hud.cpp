#include "gallery/shell/hud.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/sheet_drawing.h"

namespace tumbalo {
namespace {

constexpr int kHeartY = 277;
constexpr int kHeartStep = 18;
constexpr int kCartridgeStep = 7;
constexpr int kGunWidth = 41;
constexpr int kGunHeight = 22;
constexpr int kScoreDigits = 6;
constexpr int kScoreY = 11;
// More hearts than this would run into the buttons; no game gets near it.
constexpr int kMostHeartsDrawn = 10;

// The rows the two bands of the display cover: the gun, score and time at the top, the
// gun and hearts at the bottom.
constexpr int kTopBandBottom = 23;
constexpr int kBottomBandTop = 274;

bool InWorldTwo() { return g.scene >= 11 && g.scene <= 14; }

void DrawTimeDigits(int value) {
  EraseFromScene(107, 2, 25, 15);
  const int tens = DigitAt(value, 1, 2);
  if (tens != 0) DrawLargeDigit(tens, 107, 2);
  DrawLargeDigit(DigitAt(value, 0, 2), 120, 2);
}

}  // namespace

int ReloadCorner() { return std::clamp(g.reloadCorner, 1, 4); }

void DrawLives() {
  const bool rightSide = ReloadCorner() == 4;
  if (!InWorldTwo()) EraseFromScene(rightSide ? 181 : 7, kHeartY, 54, 11);
  const int count = std::min(g.lives, kMostHeartsDrawn);
  for (int i = 0; i < count; ++i) {
    DrawCommon(common_sheet::kHeart, rightSide ? 217 - kHeartStep * i : 7 + kHeartStep * i, kHeartY);
  }
}

void DrawBullets(int count) {
  const int corner = ReloadCorner();
  const bool right = corner == 2 || corner == 3;
  const bool bottom = corner == 3 || corner == 4;
  const int y = bottom ? 274 : 1;
  if (!(bottom && InWorldTwo())) EraseFromScene(right ? 199 : 0, y, kGunWidth, kGunHeight);
  const int drawn = std::clamp(count, 0, 6);
  const int x0 = right ? 241 - kCartridgeStep * drawn : 0;
  for (int i = 0; i < drawn; ++i) DrawCommon(common_sheet::kCartridge, x0 + kCartridgeStep * i, y);
}

void DrawScore(int slot) {
  const int x0 = slot == 1 ? 181 : 9;
  EraseFromScene(x0, kScoreY, 54, 9);
  // A negative score (an early negative bonus) shows as 0; the score itself keeps its value.
  DrawDigitRow(std::max(g.score, 0), kScoreDigits, x0, kScoreY, common_sheet::kSmallDigitSize, DrawSmallDigit);
}

void UpdateScore() {
  if (g.nextExtraLife >= 0 && g.nextExtraLife <= 4 &&
      g.score > ExtraLifeThresholds[static_cast<std::size_t>(g.nextExtraLife)]) {
    PlayGameSound(g.mainWindow, SoundId::Bonus);
    ++g.lives;
    DrawLives();
    ++g.nextExtraLife;
  }
  const bool topRight = ReloadCorner() == 1;
  DrawCommon(common_sheet::kScoreLabel, topRight ? 194 : 22, 1);
  DrawScore(topRight ? 1 : 2);
}

void DrawTimeLeft() { DrawTimeDigits(g.timeLeft); }

void RedrawHudCrossedBy(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || x >= 240 || x + w <= 0) return;
  if (y < kTopBandBottom && y + h > 0) {
    DrawBullets(g.bullets);
    // The countdown draws the time before it takes the unit off.
    DrawTimeDigits(g.timeLeft + 1);
    UpdateScore();
  }
  if (y + h > kBottomBandTop && y < 295) {
    DrawLives();
    DrawBullets(g.bullets);
  }
}

}  // namespace tumbalo
