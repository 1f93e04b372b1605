// The records that play shares with the screens around it: the view of the world and
// the progress of the game.
#pragma once

#include <cstdint>

namespace korvane {

enum GameStatus : std::int32_t {
  kPlaying = 0,
  kGameOver = 1000,
  kStageClear = 1001,
  kBossDying = 1002,
  kCraftFlyingIn = 1003,
};

struct PlayView {
  // Vanishing point and focal length of the projection
  // screen = vanish + focal x (position - vanish) / depth. The focal length starts at the
  // value every stage zooms to, so that no projection meets a zero before a stage has
  // set the view.
  std::int32_t vanishX = 120;
  std::int32_t vanishY = 155;
  std::int32_t focal = 600;
  // Offsets into the stage background picture.
  std::int32_t panX = 0;
  std::int32_t panY = 0;
  // Background particles: Graphic Effect x 200 + 100.
  std::int32_t particleCount = 300;
  std::int32_t status = kPlaying;
};

struct GameProgress {
  std::int32_t stageIndex = 0;  // 0 to 7
  std::int32_t craftType = 0;   // 0 to 2
  std::int32_t score = 0;
  std::int32_t extraLifeStep = 70000;
  std::int32_t nextExtraLife = 70000;
  std::int32_t bonusLives = 0;  // from the title screen's hidden code
};

extern PlayView gPlayView;
extern GameProgress gGameProgress;

// Score 0, and the extra-life step of the Difficulty setting (40000, 55000, 70000; any
// other value keeps the step) as the next extra-life score.
void ResetScore();
// Graphic Effect x 200 + 100.
std::int32_t ParticleCountForSettings();

}  // namespace korvane
