/*
 * Turns rows of hits, one per game with a column per stage, into one step for each pair of
 * neighbouring stages, and formats a step to sit under the heading.
 */
#include "stage_steps.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace korvane::testing {

std::vector<StageStep> StageSteps(const std::vector<std::vector<std::int32_t>>& games) {
  std::vector<StageStep> steps;
  if (games.size() < 2) return steps;
  const std::size_t stages = games.front().size();
  const double n = static_cast<double>(games.size());
  for (std::size_t later = 1; later < stages; ++later) {
    StageStep step;
    step.stage = static_cast<std::int32_t>(later + 1);
    step.games = static_cast<std::int32_t>(games.size());
    for (const std::vector<std::int32_t>& g : games) {
      step.before += g[later - 1] / n;
      step.after += g[later] / n;
    }
    step.difference = step.after - step.before;
    double squares = 0.0;
    for (const std::vector<std::int32_t>& g : games) {
      // Differences are taken within a game, so what makes a whole game hard or easy cancels out.
      const double off = (g[later] - g[later - 1]) - step.difference;
      squares += off * off;
    }
    // Dividing by n - 1 is why two games are needed; differences of 1 and 3 give squares 2 and an
    // error of 1.
    step.standardError = std::sqrt(squares / (n - 1.0) / n);
    steps.push_back(step);
  }
  return steps;
}

std::string StepHeading() { return "stages  late ms  hits before  hits after  difference (+- SE)  share  games"; }

std::string StepLine(const StageStep& step, std::int32_t lateMs) {
  std::array<char, 120> line{};
  std::snprintf(line.data(), line.size(), "%3d-%-2d  %7d  %11.2f  %10.2f  %+10.2f +- %4.2f  %+4.0f%%  %5d", step.stage - 1,
                step.stage, lateMs, step.before, step.after, step.difference, step.standardError, 100.0 * step.Share(),
                step.games);
  return line.data();
}

}  // namespace korvane::testing
