/*
 * Animates the crater flames and eruptions in a Volcanoes object that the caller owns. In a step
 * the calls run MaybeErupt, EraseVolcanoes, CountEruption, AnimateVolcanoes: the erase needs the
 * places and sizes of the last draw, which the animation then changes.
 */
#include "gallery/stages/world_four_volcanoes.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/stages/world_four_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo {
namespace {

using namespace world_four_sheet;

constexpr int kMiddle = 1;
constexpr int kSideStates = 6;
constexpr int kMiddleStates = 4;
constexpr int kEruptionSteps = 5;
// The flame frame shown in each frame state.
constexpr std::array<int, kSideStates> kSideFrame{0, 1, 2, 3, 2, 1};
constexpr std::array<int, kMiddleStates> kMiddleFrame{0, 1, 0, 1};

int Mod(int n) { return static_cast<int>(Random() % static_cast<DWORD>(n)); }

// The middle crater's place and first frame follow its state: the low flame in 1-2, the
// tall one in 3-4.
void PlaceMiddle(Crater& c) {
  const bool tall = c.frameState >= 3;
  const CraterPlace& place = kCraterTable[kMiddle];
  // Both flames stand on the same bottom line: 148 + 41 and 138 + 51 are both 189.
  const SheetRect& at = tall ? kTallFlamePlace : place.flame;
  c.x = at.x;
  c.y = at.y;
  c.width = at.w;
  c.height = at.h;
  c.frameX = tall ? kTallFlame.x : place.firstFrameX;
  c.frameY = tall ? kTallFlame.y : place.firstFrameY;
}

void DrawCrater(const Crater& c, int index) {
  // States count from 1 and the tables from 0. The mask and the remainder keep the index in range
  // even for a state of 0, which gives the last entry.
  const int frame = index == kMiddle ? kMiddleFrame[static_cast<std::size_t>((c.frameState - 1) & 3)]
                                     : kSideFrame[static_cast<std::size_t>((c.frameState - 1 + kSideStates) % kSideStates)];
  DrawScene(c.x, c.y, c.width, c.height, c.frameX + frame * c.width, c.frameY);
}

void DrawSparks(const Volcanoes& v) {
  for (const Spark& s : v.sparks) BitBlt(g.windowDc, s.x, s.y, kSpark.w, kSpark.h, g.sceneSheetDc, kSpark.x, kSpark.y, SRCCOPY);
}

void StartEruption(Volcanoes& v) {
  const CraterPlace& area = kCraterTable[static_cast<std::size_t>(Mod(3))];
  for (Spark& s : v.sparks) {
    // For the middle crater this gives x from 85 to 164, and the next line y from 120 to 169.
    s.x = area.areaX + Mod(area.areaW);
    s.y = area.areaY + Mod(area.areaH);
  }
}

}  // namespace

void ResetVolcanoes(Volcanoes& v) {
  // The right crater starts two states ahead of the left, so their flames differ in height or
  // direction of change.
  static constexpr std::array<int, 3> kFirstStates{1, 1, 3};
  for (std::size_t i = 0; i < v.craters.size(); ++i) {
    const CraterPlace& place = kCraterTable[i];
    v.craters[i] = Crater{kFirstStates[i], place.flame.x, place.flame.y, place.flame.w, place.flame.h,
                          place.firstFrameX, place.firstFrameY};
  }
  v.eruption = 0;
}

void MaybeErupt(Volcanoes& v) {
  // While an eruption runs, the first test ends the check and no random number is drawn.
  if (v.eruption != 0 || Random() % 3 != 0) return;
  v.eruption = 1;
  StartEruption(v);
}

void EraseVolcanoes(const Volcanoes& v) {
  for (const Crater& c : v.craters) EraseFromScene(c.x, c.y, c.width, c.height);
  for (const Spark& s : v.sparks) EraseFromScene(s.x, s.y, kSpark.w, kSpark.h);
}

void CountEruption(Volcanoes& v) {
  // MaybeErupt sets 1 and this makes it 2 in the same step, so sparks are drawn at 2, 3, 4 and 5.
  // At 6 it drops to 0, after that step's erase has removed them.
  if (v.eruption != 0 && ++v.eruption > kEruptionSteps) v.eruption = 0;
}

void AnimateVolcanoes(Volcanoes& v) {
  for (std::size_t i = 0; i < v.craters.size(); ++i) {
    Crater& c = v.craters[i];
    if (i == kMiddle) {
      if (++c.frameState > kMiddleStates) c.frameState = 1;
      // Follows the new state at once, since the flame's place and size change between states 2
      // and 3 and between 4 and 1.
      PlaceMiddle(c);
    } else if (++c.frameState > kSideStates) {
      c.frameState = 1;
    }
  }
  DrawVolcanoes(v);
}

void DrawVolcanoes(const Volcanoes& v) {
  DrawCraters(v);
  if (v.eruption != 0) DrawSparks(v);
}

void DrawCraters(const Volcanoes& v) {
  for (std::size_t i = 0; i < v.craters.size(); ++i) DrawCrater(v.craters[i], static_cast<int>(i));
}

}  // namespace tumbalo
