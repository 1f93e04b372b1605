/*
 * Holds the records that play shares and works out the values that follow from the data file's
 * settings.
 */
#include "shooter/shell/play_state.h"

#include "shooter/shell/data_file.h"

namespace korvane {

PlayView gPlayView;
GameProgress gGameProgress;

void ResetScore() {
  constexpr std::int32_t kExtraLifeSteps[] = {40000, 55000, 70000};
  gGameProgress.score = 0;
  if (gDataFile.difficulty >= kEasy && gDataFile.difficulty <= kHard) {
    gGameProgress.extraLifeStep = kExtraLifeSteps[gDataFile.difficulty];
  }
  // At a step of 55000 the first extra life is due at 55000.
  gGameProgress.nextExtraLife = gGameProgress.extraLifeStep;
}

std::int32_t ParticleCountForSettings() { return gDataFile.graphicEffect * 200 + 100; }

}  // namespace korvane
