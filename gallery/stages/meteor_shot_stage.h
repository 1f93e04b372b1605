// Stage 33 (world 4): one bullet against a tumbling meteor that flies up across the sky
// over the volcanoes, out to the right and back to the left. Striking its small glowing
// core is a hit (+300) and passes the stage; any other shot is a miss. The stage ends
// with the shot or when its short time runs out.
#pragma once

#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_four_volcanoes.h"

namespace tumbalo::MeteorShotStage {

struct Meteor {
  std::int32_t active = 0;  // 1 once set up
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 420;
  std::int32_t width = 31;
  std::int32_t height = 23;
  std::int32_t animFrame = 0;   // 0-7
  std::int32_t movesRight = 0;  // 1 until it turns
};

inline constexpr int kPoints = 300;

extern Volcanoes volcanoes;
extern Meteor meteor;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::MeteorShotStage
