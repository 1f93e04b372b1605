// Stage 31 (world 4): lava bombs leave the craters, rise, then swell towards the player;
// a bomb shot is a hit (+50). Green fire beasts fly across the sky; shooting one is a
// miss. A bomb that comes all the way fails the stage at once.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_four_volcanoes.h"

namespace tumbalo::LavaBombsStage {

struct Bomb {
  std::int32_t state = 0;  // 0 free, 1 rising, 2 approaching, 3 bursting, 99 free after the next erase
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t speedX = 0;  // 2 to 4
  std::int32_t speedY = 0;  // 8
  std::int32_t steps = 0;   // steps in the current state
  std::int32_t sourceSize = 36;  // the frame's side on the sheet: 36 for the bomb, 28 for the burst
  std::int32_t size = 0;         // the side drawn: 10 at the start
  std::int32_t frameX = 204;
  std::int32_t frameY = 295;
  std::int32_t glow = 0;  // which of the two bomb frames
  std::int32_t movesRight = 0;
};

struct Beast {
  std::int32_t state = 0;  // 0 free, 1 flying, 2 bursting, 3 falling, 99 free after the next erase
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 30;
  std::int32_t height = 34;
  std::int32_t frameX = 140;
  std::int32_t frameY = 382;
  std::int32_t speed = 0;      // 5 to 9
  std::int32_t animFrame = 0;  // 0-3, showing frames 0, 1, 2, 1
  std::int32_t movesRight = 0;
};

inline constexpr int kBombCount = 20;
inline constexpr int kBeastCount = 20;
inline constexpr int kPoints = 50;

extern Volcanoes volcanoes;
extern std::array<Bomb, kBombCount> bombs;
extern std::array<Beast, kBeastCount> beasts;
// Every second spawn tick also starts a beast; kept from one play to the next.
extern std::int32_t spawnToggle;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::LavaBombsStage
