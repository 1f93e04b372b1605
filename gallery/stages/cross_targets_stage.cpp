/*
 * Shows targets on thirteen posts in two alternating layouts, the centre post alone and then the
 * twelve round it. Spawn picks the layout by spawnPhase, Step draws new targets and runs the
 * animations, and HitTest starts an animation by changing a post's state. A standing target is
 * drawn once, with a drawn flag of 0 as the request, while empty and struck posts are erased on
 * each Step. SetUp sets spawnPhase to 0, so the centre comes first.
 */
#include "gallery/stages/cross_targets_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_one_explosion.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_one_shelves.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::CrossTargetsStage {

std::array<Post, kPostCount> posts{};
std::int32_t spawnPhase = 0;
std::array<std::int32_t, 4> explosionCounters{};
std::int32_t flightCounter = 0;
std::int32_t riseOffset = 0;

namespace {

using namespace world_one_sheet;

constexpr int kBorderCount = 12;
constexpr int kCrossedOnBorder = 6;
constexpr int kBoxW = 23;
constexpr int kBoxH = 32;
// Must cover the highest rise: six flight steps draw at 0, 2, 4, 6, 8 and 10 above the post. The
// erased box is then 42 high, less than the 47 between posts in a column, so it does not touch the
// post above.
constexpr int kRise = 10;  // the band above a post that a rising broken target crosses
constexpr int kFlightSteps = 6;

struct Place {
  int x, y;
};
// Index 0 is the centre; 1 to 12 run clockwise from the top left, so the wrapping search in
// BorderSpawn moves to the next post round the edge.
constexpr std::array<Place, kPostCount> kPlaces{{{108, 129},
                                                 {10, 35},
                                                 {108, 35},
                                                 {207, 35},
                                                 {207, 82},
                                                 {207, 129},
                                                 {207, 176},
                                                 {207, 223},
                                                 {108, 223},
                                                 {10, 223},
                                                 {10, 176},
                                                 {10, 129},
                                                 {10, 82}}};

Post& PostAt(int i) { return posts[static_cast<std::size_t>(i)]; }

// Covers bursting and rising targets with one comparison, so the enum must keep those states at or
// above kExplodingFirst.
bool Struck(const Post& p) { return p.state >= kExplodingFirst; }

void EraseWithFlight(const Post& p) { EraseFromScene(p.x, p.y - kRise, kBoxW, kBoxH + kRise); }

void BorderSpawn() {
  for (Post& p : posts) {
    // The new picture goes straight over whatever was on the post: take away a burst or
    // a rising broken target first, or its remains would show round the new one.
    if (Struck(p)) EraseWithFlight(p);
    p.state = kEmpty;
  }
  for (int n = 0; n < kCrossedOnBorder; ++n) {
    // j counts from 0 and its post is j + 1. A taken post passes the pick on: with j at 11 and
    // post 12 crossed, it wraps to post 1. The search ends because at most five of the twelve are
    // taken when it starts.
    int j = static_cast<int>(Random() % kBorderCount);
    while (PostAt(j + 1).state == kCrossed) j = (j + 1) % kBorderCount;
    PostAt(j + 1).state = kCrossed;
  }
  for (int i = 1; i <= kBorderCount; ++i) {
    if (PostAt(i).state == kEmpty) PostAt(i).state = kRound;
    PostAt(i).drawn = 0;
  }
  spawnPhase = 0;
}

void CentreSpawn() {
  posts[0].state = (Random() & 7) != 0 ? kRound : kCrossed;
  for (int i = 1; i <= kBorderCount; ++i) {
    // Struck posts are left to finish their animation; standing targets become empty and the next
    // Step erases them.
    if (PostAt(i).state == kRound || PostAt(i).state == kCrossed) PostAt(i).state = kEmpty;
  }
  posts[0].drawn = 0;
  spawnPhase = 1;
}

void SetUp() {
  g.spawnPeriodMs = 3000;
  g.stepPeriodMs = 60;
  g.bullets = 6;
  spawnPhase = 0;
  Reset();
  g.colorKey = 0;
}

void Paint() {
  DrawTargets();
  DrawShelves();
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int i = 0; i < kPostCount; ++i) {
    Post& p = PostAt(i);
    p.state = kEmpty;
    p.drawn = 0;
    p.x = kPlaces[static_cast<std::size_t>(i)].x;
    p.y = kPlaces[static_cast<std::size_t>(i)].y;
    p.pictureX = kTargetFaceUp.x;
    p.pictureY = kTargetFaceUp.y;
  }
}

void Spawn() {
  if (spawnPhase == 1) {
    BorderSpawn();
  } else {
    CentreSpawn();
  }
  PlayGameSound(g.mainWindow, SoundId::Launch);
}

void Step() {
  for (Post& p : posts) {
    if (p.state == kEmpty || (p.state >= kExplodingFirst && p.state <= kExploded)) {
      EraseFromScene(p.x, p.y, kBoxW, kBoxH);
    } else if (p.state == kFlying || p.state == kFlown) {
      EraseWithFlight(p);
    }
    if (p.state == kExploded || p.state == kFlown) p.state = kEmpty;
  }
  for (Post& p : posts) {
    if (p.state == kRound && p.drawn == 0) {
      DrawScene(p.x, p.y, kTargetFaceUp.w, kTargetFaceUp.h, kTargetFaceUp.x, kTargetFaceUp.y);
      p.drawn = 1;
    } else if (p.state == kCrossed && p.drawn == 0) {
      DrawScene(p.x, p.y, kCrossedTarget.w, kCrossedTarget.h, kCrossedTarget.x, kCrossedTarget.y);
      p.drawn = 1;
    } else if (p.state >= kExplodingFirst && p.state <= kExplodingLast) {
      // The state selects the explosion picture, as an offset from kExplodingFirst, and moves on
      // when DrawExplosionStep returns true. Once it is past the last picture, the next Step
      // erases and frees the post.
      if (DrawExplosionStep(p.x, p.y, p.state - kExplodingFirst, explosionCounters)) ++p.state;
    } else if (p.state == kFlying) {
      ++flightCounter;
      DrawScene(p.x, p.y - riseOffset, kShotCrossedTarget.w, kShotCrossedTarget.h, kShotCrossedTarget.x,
                kShotCrossedTarget.y);
      riseOffset += 2;
      if (flightCounter >= kFlightSteps) {
        flightCounter = 0;
        riseOffset = 0;
        p.state = kFlown;
      }
    }
  }
}

void HitTest(int x, int y) {
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // The loop needs no early exit: boxes are 30 by 30 and their corners at least 47 apart, so a
  // 2-pixel shot meets at most one. Empty and struck posts match neither state below, so a target
  // counts once.
  for (Post& p : posts) {
    const RECT box{p.x, p.y, p.x + 30, p.y + 30};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (p.state == kRound) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      p.state = kExplodingFirst;
    } else if (p.state == kCrossed) {
      ++g.misses;
      p.state = kFlying;
    }
  }
}

// Repaints standing targets whatever their drawn flag says, since a repaint must restore pictures
// that Step would not draw again. Struck posts are left to the next Step.
void DrawTargets() {
  for (const Post& p : posts) {
    if (p.state == kEmpty) EraseFromScene(p.x, p.y, kBoxW, kBoxH);
    if (p.state == kRound) DrawScene(p.x, p.y, kTargetFaceUp.w, kTargetFaceUp.h, kTargetFaceUp.x, kTargetFaceUp.y);
    if (p.state == kCrossed) {
      DrawScene(p.x, p.y, kCrossedTarget.w, kCrossedTarget.h, kCrossedTarget.x, kCrossedTarget.y);
    }
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawCommon(kAtLeast, 69, 214);
  DrawCardDigit(g.requirementDigits[0], 88, 214);
  DrawCardDigit(g.requirementDigits[1], 100, 214);
  DrawScene(39, 204, kTargetFaceUp.w, kTargetFaceUp.h, kTargetFaceUp.x, kTargetFaceUp.y);
  DrawScene(152, 204, kCrossedTarget.w, kCrossedTarget.h, kCrossedTarget.x, kCrossedTarget.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{3, HandleMessage, {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(1200, TickCountdown)}, 3};

}  // namespace tumbalo::CrossTargetsStage
