// Stage 23 (world 3): robots beam in at random places all over the field, walk on the
// spot and throw one bomb each, which swells towards the player; then they beam out. A
// walking robot shot is a hit (+50); a bomb shot scores 30 and is no hit. A bomb that
// swells to its full size fails the stage at once.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::RobotBombsStage {

struct Robot {
  // 0 free; 1-2 beaming in; 3-5 walking and throwing; 6-7 beaming out; 10 bursting; 99
  // free after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 32;  // 26 x 26 while bursting
  std::int32_t height = 28;
  std::int32_t frameX = 174;
  std::int32_t frameY = 340;
  std::int32_t count = 0;  // the beam's flickers, then the walk cycles
};

struct Bomb {
  std::int32_t state = 0;  // 0 free; 1-3 swelling (a growth every third step); 10 bursting; 99 free after the next erase
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t frameX = 160;
  std::int32_t frameY = 295;
  std::int32_t size = 11;  // the side drawn: 11, growing by 2 up to 39
  std::int32_t growths = 0;
};

inline constexpr int kRobotCount = 10;
inline constexpr int kBombCount = 20;

extern std::array<Robot, kRobotCount> robots;
extern std::array<Bomb, kBombCount> bombs;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::RobotBombsStage
