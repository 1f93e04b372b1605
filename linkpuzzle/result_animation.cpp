/*
 * Draws the result box of a won level and the Game Over letters as steps of an animation. The
 * caller passes a growing step number, and both animations divide it by HalfSecondTicks to find
 * which line or letter is due; steps in between draw nothing. Each call adds just its own piece,
 * so the steps have to come in order from 0. For Game Over, step 0 also loads the letter pixels
 * that the later steps cut from.
 */
#include "linkpuzzle/result_animation.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_sprite.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

namespace {

// Indexed by tens of links: 0 to 9 links give the first row, 60 and more the last.
constexpr std::array<ChallengeRating, 7> kRatings = {{
    {"F", "ASS"},
    {"E", "BAD"},
    {"D", "NOT BAD"},
    {"C", "INTELLIGENT"},
    {"B", "GENIUS"},
    {"A", "SUPERMAN"},
    {"S", "GOD"},
}};

constexpr int kLetterStripWidth = 192;
constexpr int kLetterSize = 24;
constexpr int kResultNumberX = 185;

// Filled at step 0 of Game Over and read again for each later letter, so it has to outlive a
// single call.
std::vector<std::uint8_t> g_gameOverLetters;
Sprite8 g_gameOverSprite;

void DrawResultNumber(HDC dc, std::int32_t value, int y) { DrawNumber(DigitFont, dc, value, kResultNumberX, y, dc); }

// The line a step adds (steps h to 8h).
void DrawResultLine(HDC dc, std::int32_t line) {
  // Both modes share the lines except 5 and 6: a challenge shows its grade and rating word there,
  // other states the clear bonus and its number.
  const bool challenge = gameState == StatePlayChallenge;
  switch (line) {
    case 1: DrawBitmapSprite(dc, PictureTotalLink, 49, 97, 72, 14); break;
    case 2: DrawResultNumber(dc, linksTotal, 109); break;
    case 3: DrawBitmapSprite(dc, PictureCrossPipe, 43, 127, 76, 17); break;
    case 4: DrawResultNumber(dc, crosses, 141); break;
    case 5:
      if (challenge) {
        DrawText8(CapitalFont, dc, " LEVEL", 32, 153, dc);
        DrawText8(CapitalFont, dc, RatingOf(linksTotal).grade, 112, 153, dc);
      } else {
        DrawBitmapSprite(dc, PictureClearBonus, 32, 158, 88, 14);
      }
      break;
    case 6:
      if (challenge) {
        std::string_view word = RatingOf(linksTotal).word;
        // Moves the start left by 12 pixels for each letter after the first, so that words of
        // different lengths end at the same column: "GOD" starts at 185 - 24 = 161, "GENIUS" at
        // 185 - 60 = 125.
        int x = kResultNumberX - 12 * (static_cast<int>(word.size()) - 1);
        DrawText8(CapitalFont, dc, word, x, 173, dc);
      } else {
        // Only draws the number; the score is not changed here.
        DrawResultNumber(dc, 3000, 173);
      }
      break;
    case 7: DrawBitmapSprite(dc, PictureTotalScore, 37, 196, 84, 14); break;
    case 8: DrawResultNumber(dc, score, 211); break;
    default: break;
  }
}

}  // namespace

const ChallengeRating& RatingOf(std::int32_t links) {
  // The clamp keeps the index inside the table: 35 links give row 3, grade C, while 250 links give
  // 25, cut to row 6, and a negative total ends at row 0.
  std::int32_t index = std::clamp(links / 10, 0, static_cast<std::int32_t>(kRatings.size()) - 1);
  return kRatings[static_cast<std::size_t>(index)];
}

void ResultAnimationStep(HDC dc, std::int32_t step) {
  const std::int32_t h = HalfSecondTicks();
  if (step == 0) {
    ShadeFrameArea(ShadeDark120, 22, 76, 217, 234, true);
    DrawButtonFrame(dc, 22, 76, 196, 159, false);
    DrawBitmapSprite(dc, PictureResult, 34, 65, 96, 24);
    RECT line{30, 191, 210, 193};
    HBRUSH grey = CreateSolidBrush(RGB(155, 155, 155));
    FillRect(dc, &line, grey);
    // The brush belongs to this function and would leak if it were not deleted after the fill.
    DeleteObject(grey);
    return;
  }
  if (step % h != 0 || step > 8 * h) return;
  PlayWave(SoundLay, true);
  DrawResultLine(dc, step / h);
}

void LoadGameOverLetters() {
  // One byte per pixel, 192 * 24 = 4608 in all: eight cells of 24 by 24 side by side.
  g_gameOverLetters.assign(static_cast<std::size_t>(kLetterStripWidth * kLetterSize), 0);
  LoadBitmapPixels(PictureGameOverLetters, g_gameOverLetters, kLetterStripWidth, kLetterSize);
}

void GameOverStep(HDC dc, std::int32_t step) {
  const std::int32_t h = HalfSecondTicks();
  // There is no return after loading, so the first letter appears in step 0 itself.
  if (step == 0) LoadGameOverLetters();
  if (step % h != 0) return;
  std::int32_t letter = step / h;
  // Steps after the eighth letter draw nothing, and the check also guards the sum over the widths
  // below.
  if (letter < 0 || letter >= static_cast<std::int32_t>(kGameOverLetterWidths.size())) return;
  // Each letter's place follows from the widths before it, so a repeated paint of the
  // same step draws it in the same place.
  int offset = std::accumulate(kGameOverLetterWidths.begin(), kGameOverLetterWidths.begin() + letter, 0);
  g_gameOverSprite.Attach(kLetterSize, kLetterSize, FrameTarget());
  // The source moves by whole 24-pixel cells while the screen place moves by the letters' own
  // widths: letter 3 is cut at x 72 and drawn at 42 + 21 + 17 + 23 = 103.
  g_gameOverSprite.LoadPixels(g_gameOverLetters, kLetterStripWidth, true, letter * kLetterSize, 0);
  g_gameOverSprite.MoveTo(kGameOverX + offset, kGameOverY);
  g_gameOverSprite.Draw(dc);
}

}  // namespace conduo
