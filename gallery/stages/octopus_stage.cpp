/*
 * Runs thirty creature slots through rising, sinking, crossing and struck states, drawn frame by
 * frame onto the scene. Spawn fills a free slot, Step moves and redraws it on a timer, and HitTest
 * switches it to a struck state that Step then plays out. They share the creatures array and the
 * global g, where SetUp puts the periods and the bullets. A picture stays on the scene between
 * steps, so its position and size must not change before it has been erased; most endings
 * therefore pass through kErase for one more step.
 */
#include "gallery/stages/octopus_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_eight_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::OctopusStage {

std::array<Creature, kSlots> creatures{};

namespace {

using namespace world_eight_sheet;

// The rise slows by phase: its speed, and the line that ends the phase.
constexpr std::array<int, 4> kRiseSpeed{14, 12, 8, 3};
constexpr std::array<int, 4> kRiseLine{180, 110, 70, 30};
// Where a jellyfish's 16-row bell starts in each of its frames.
constexpr std::array<int, 5> kBellTop{4, 3, 0, 0, 5};
constexpr int kSinkSpeed = 10;
constexpr int kCrossSpeed = 10;
constexpr int kFlashDraws = 6;

void SetUp() {
  g.spawnPeriodMs = 600;
  g.stepPeriodMs = 130;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Creature& c : creatures) {
    if (c.state != kFree) DrawCreature(c);
  }
}

RECT HitBox(const Creature& c) {
  switch (c.kind) {
    case kOctopusKind: return RECT{c.x, c.y, c.x + 21, c.y + 23};
    case kJellyfishKind: {
      // srcX has moved one frame width for each rise line passed, so it tells which frame is
      // shown. In the last frame the bell starts 5 rows down and the box runs from y + 5 to y +
      // 21; rows outside the bell take no shot.
      const int frame = std::clamp((c.srcX - kJellyfish.x) / kJellyfish.w, 0, 4);
      const int d = kBellTop[static_cast<std::size_t>(frame)];
      return RECT{c.x, c.y + d, c.x + 25, c.y + d + 16};
    }
    default: return RECT{c.x + 2, c.y + 2, c.x + 30, c.y + 32};
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  // Clearing the state is enough, because Spawn sets the other fields that a creature of its kind
  // reads.
  for (Creature& c : creatures) c.state = kFree;
}

void Spawn() {
  for (Creature& c : creatures) {
    if (c.state != kFree) continue;
    // Of the five values, 1 gives a jellyfish, 2 a puffer, and 0, 3 and 4 an octopus. With all
    // thirty slots taken this is not reached and nothing spawns.
    const DWORD pick = Random() % 5;
    c.kind = pick == 1 ? kJellyfishKind : pick == 2 ? kPufferKind : kOctopusKind;
    c.counter = 0;
    if (c.kind == kPufferKind) {
      c.state = kCrossing;
      c.width = kPufferPicture.w;
      c.height = kPufferPicture.h;
      c.srcX = kPufferPicture.x;
      c.srcY = kPufferPicture.y;
      c.direction = static_cast<std::int32_t>(Random() & 1);
      c.x = c.direction == 1 ? -32 : 240;
      c.y = 30 + static_cast<std::int32_t>(Random() % 180);
    } else {
      const SheetRect& p = c.kind == kJellyfishKind ? kJellyfish : kOctopus;
      c.state = kRising;
      c.width = p.w;
      c.height = p.h;
      c.srcX = p.x;
      c.srcY = p.y;
      c.x = 5 + static_cast<std::int32_t>(Random() % 210);
      c.y = 210 + static_cast<std::int32_t>(Random() % 40);
    }
    return;
  }
}

void DrawCreature(const Creature& c) {
  // A creature in kErase fits neither branch and draws nothing, so Step can call this right after
  // it has ended a sinking.
  if (c.state >= kRising && c.state <= kJellyfishStruck) {
    DrawScene(c.x, c.y, c.width, c.height, c.srcX, c.srcY);
    if (c.state == kBursting) DrawScene(c.x + 5, c.y + 8, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
  } else if (c.state == kPufferStruck || c.state == kCrossing) {
    if (c.direction == 1) {
      // The source starts at the picture's right edge and the width is negative, which mirrors it.
      DrawScene(c.x, c.y, -c.width, c.height, c.srcX + c.width, c.srcY);
    } else {
      DrawScene(c.x, c.y, c.width, c.height, c.srcX, c.srcY);
    }
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.stepPeriodMs = 110;
    g.spawnPeriodMs = 450;
  }
  // Every creature is erased before any is drawn, or one's erase would cut into a neighbour
  // already redrawn.
  for (Creature& c : creatures) {
    if (c.state == kFree) continue;
    EraseFromScene(c.x, c.y, c.width, c.height);
    if (c.state == kErase) c.state = kFree;
  }
  DrawBulletHoles();
  for (Creature& c : creatures) {
    switch (c.state) {
      case kRising: {
        const auto phase = static_cast<std::size_t>(std::clamp(c.counter, 0, 3));
        c.y -= kRiseSpeed[phase];
        if (c.y <= kRiseLine[phase]) {
          ++c.counter;
          // Four crossings bring srcX to the fifth frame, which the sinking then keeps.
          c.srcX += c.width;
          if (c.counter > 3) c.state = kSinking;
        }
        DrawCreature(c);
        break;
      }
      case kSinking:
        c.y += kSinkSpeed;
        if (c.y > 210) c.state = kErase;
        DrawCreature(c);
        break;
      case kBursting:
        // Drawing comes before the end test, so the last burst frame stays on the scene until the
        // next step wipes it.
        DrawCreature(c);
        c.srcX += kBurstSize;
        if (c.srcX > 103) c.state = kErase;
        break;
      case kJellyfishStruck:
        DrawCreature(c);
        // The counter starts at 0 on the strike and is tested after the draw, so the flashing ends
        // with the seventh step (7 > 6).
        if (++c.counter > kFlashDraws) c.state = kErase;
        c.srcY = c.srcY == kJellyfish.y ? kJellyfishStruckY : kJellyfish.y;
        break;
      case kPufferStruck:
        DrawCreature(c);
        if (++c.counter > kFlashDraws) c.state = kErase;
        c.srcX = c.srcX == kPufferStruckX ? kPufferPicture.x : kPufferStruckX;
        break;
      case kCrossing:
        c.x += c.direction == 1 ? kCrossSpeed : -kCrossSpeed;
        // Off screen the slot is freed at once: its last drawing already lay outside.
        if (c.x < -32 || c.x > 240) {
          c.state = kFree;
          break;
        }
        c.srcX = c.counter % 2 == 0 ? kPufferPicture.x : kPufferFrame2X;
        ++c.counter;
        DrawCreature(c);
        break;
      default: break;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x, y, x + 2, y + 2};
  for (Creature& c : creatures) {
    // Creatures already struck are passed over, so one cannot be counted twice.
    if (c.state != kRising && c.state != kSinking && c.state != kCrossing) continue;
    const RECT box = HitBox(c);
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    // A shot that meets no creature keeps its hole and changes neither hits nor misses.
    FreeBulletHole(hole);
    if (c.kind == kOctopusKind) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      // Erase while width and height are still the octopus's; the next Step would clear just the
      // burst's rectangle.
      EraseFromScene(c.x, c.y, c.width, c.height);
      c.state = kBursting;
      c.srcX = kBurstX;
      c.srcY = kBurstY;
      c.width = kBurstSize;
      c.height = kBurstSize;
    } else if (c.kind == kJellyfishKind) {
      ++g.misses;
      c.state = kJellyfishStruck;
      c.counter = 0;
      // srcX is left alone, so the jellyfish flashes in the frame in which it was shot.
      c.srcY = kJellyfishStruckY;
    } else {
      ++g.misses;
      c.state = kPufferStruck;
      c.srcX = kPufferStruckX;
      c.counter = 0;
    }
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawScene(39, 207, 21, 28, 42, 295);
  DrawCommon(kAtLeast, 69, 214);
  DrawCardDigit(g.requirementDigits[0], 88, 214);
  DrawCardDigit(g.requirementDigits[1], 100, 214);
  DrawScene(138, 204, 31, 32, 0, 353);
  DrawScene(175, 206, 25, 28, 155, 295);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{72,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::OctopusStage
