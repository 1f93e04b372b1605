// Stage 13 (world 2): a rider sits in a boat bobbing on the waves with an apple on the
// head, and the gun holds one bullet. Striking the apple is a hit (+300) and passes the
// stage; any other shot is a miss. The stage ends with the shot or when its short time
// runs out.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::AppleShotStage {

struct Boat {
  std::int32_t boatX = 0;  // top-left corner of the boat, chosen afresh at every step
  std::int32_t boatY = 0;
  std::int32_t appleX = 0;  // the apple as last drawn; appleX 0: no apple drawn yet
  std::int32_t appleY = 0;
  // Where the boat was last drawn, for its erase; kept from one play to the next.
  std::int32_t lastBoatX = 0;
  std::int32_t lastBoatY = 0;
};

inline constexpr int kPoints = 300;

// Where the apple sits on the drawn boat for each waveFrame (0 to 3).
struct AppleOffset {
  int x, y;
};
inline constexpr std::array<AppleOffset, 4> kAppleOffsets{{{23, -8}, {18, -7}, {12, -6}, {18, -7}}};

extern Boat boat;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::AppleShotStage
