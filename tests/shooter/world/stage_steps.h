// The step in difficulty from each stage to the next, measured over many games of a pilot:
// the mean hits of each stage and their paired difference game by game, with its standard
// error, so that a step is told from the games' scatter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::testing {

struct StageStep {
  std::int32_t stage = 0;     // the later stage of the pair, 2 to 8
  double before = 0.0;        // mean hits of the stage before
  double after = 0.0;         // mean hits of this stage
  double difference = 0.0;    // mean of (this stage's hits - the stage before's), game by game
  double standardError = 0.0; // of that mean
  std::int32_t games = 0;

  // The step as a share of the stage before: -0.1 when this stage costs a tenth fewer hits.
  double Share() const { return before > 0.0 ? difference / before : 0.0; }
};

// The steps between stages over games whose hits stage by stage (1 to n, the same n in
// every game) are given; none for fewer than two games.
std::vector<StageStep> StageSteps(const std::vector<std::vector<std::int32_t>>& games);

// The heading and one line of the table of steps, for a pilot `lateMs` late.
std::string StepHeading();
std::string StepLine(const StageStep& step, std::int32_t lateMs);

}  // namespace korvane::testing
