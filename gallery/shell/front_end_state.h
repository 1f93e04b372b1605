// The front-end scenes' own state beside `g`: the options screen's working copy of the
// settings, the title menu's, the stage select's, and the high-score scene's table and
// name entry.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/high_score_file.h"

namespace tumbalo {

struct FrontEndState {
  // The settings as the options screen edits them (Sound in registry form: 0 on).
  std::int32_t optionLevel = 0;
  std::int32_t optionSound = 0;
  std::int32_t optionReloadCorner = 0;

  // The title menu: the lit item (1 to 5); 1 until the shot marks have landed on the
  // sign (once a run); the shot animation's tick count, then 0 until the first tap shows
  // the menu, then 99; the lock timer's firings.
  std::int32_t highlightedItem = 1;
  std::int32_t titleShotsPending = 1;
  std::int32_t titleShotCount = 0;
  std::int32_t titleLockFirings = 0;

  // The stage select, kept across visits: the world whose panels are up (1 to 10, 0 for
  // none), 1 while the world icons take taps, the lock timer's firings.
  std::int32_t selectedWorld = 0;
  std::int32_t choosingWorld = 1;
  std::int32_t selectLockFirings = 0;

  // The high-score scene.
  HighScoreTable highScores{};
  std::int32_t nameEntryActive = 0;
  std::array<char, 4> nameLetters{};
  std::int32_t nameLength = 0;
  std::int32_t cursorShown = 0;
  std::int32_t lockTimerFirings = 0;
};

extern FrontEndState gFront;

}  // namespace tumbalo
