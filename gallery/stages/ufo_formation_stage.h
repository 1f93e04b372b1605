// Stage 83 (world 9): formations of five UFOs fly in from either side, some diving as they
// go. A marked UFO (red light) shot scores +50 and explodes; shooting an unmarked one is a
// miss (it flashes and flies on). Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::UfoFormationStage {

inline constexpr int kFormations = 20;
inline constexpr int kUfos = 5;
inline constexpr int kPoints = 50;

struct Formation {
  std::int32_t active = 0;
  std::array<std::int32_t, kUfos> state{};  // UfoState
  std::array<std::int32_t, kUfos> x{};
  std::array<std::int32_t, kUfos> y{};
  std::array<std::int32_t, kUfos> marked{};
  std::int32_t direction = 0;  // 1 from the left, flying right
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::array<std::int32_t, kUfos> counter{};  // the struck animation
  std::int32_t age = 0;                       // steps since it appeared
  std::int32_t diving = 0;
};

enum UfoState : std::int32_t { kFree = 0, kRight = 1, kLeft = 2, kExploding = 3, kFlashing = 4, kErase = 99 };

extern std::array<Formation, kFormations> formations;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void DrawUfo(Formation& formation, int ufo);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::UfoFormationStage
