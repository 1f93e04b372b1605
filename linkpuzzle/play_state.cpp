/*
 * Defines the values of the level in play and limits those that would break later arithmetic. The
 * tick writes most of them and the painter reads them, with no locking between the two. Rates go
 * through SaneRate, whether measured or set.
 */
#include "linkpuzzle/play_state.h"

#include <algorithm>

namespace conduo {

std::int32_t linkCount = 0;
std::int32_t previousLinks = 0;
std::int32_t linksGained = 0;
std::int32_t score = 0;
std::int32_t need = 0;
std::int32_t flowCells = 0;
std::int32_t flowRunning = 0;
std::int32_t fastForward = 0;
std::int32_t continueRequest = 0;
std::int32_t outcome = OutcomePlaying;

std::int32_t ticksPerSecond = 0;
std::int32_t ticksPerCell = 0;
std::int32_t currentTicksPerCell = 0;
std::int32_t countdown = 0;
std::uint32_t countdownStart = 0;
std::int32_t fastForwardBonus = 0;
std::int32_t introCounter = 0;
std::int32_t paintMode = PaintNothing;
std::int32_t resultStep = 0;

std::int32_t levelCounter = 0;
std::int32_t currentMission = 0;
std::int32_t chosenMission = 0;
std::array<std::int32_t, 4> missionPlayed{};
std::int32_t loadedGame = 0;
std::int32_t linksTotal = 0;
std::int32_t crosses = 0;
std::int32_t finalScore = 0;
std::int32_t finalLinks = 0;
std::int32_t tableKind = MissionTables;

// A global added above needs its line here too, or it keeps its old value through a reset.
void ResetPlayState() {
  linkCount = previousLinks = linksGained = score = need = 0;
  flowCells = flowRunning = fastForward = continueRequest = 0;
  outcome = OutcomePlaying;
  ticksPerSecond = ticksPerCell = currentTicksPerCell = 0;
  countdown = fastForwardBonus = introCounter = resultStep = 0;
  countdownStart = 0;
  paintMode = PaintNothing;
  levelCounter = currentMission = chosenMission = loadedGame = 0;
  missionPlayed.fill(0);
  linksTotal = crosses = finalScore = finalLinks = 0;
  tableKind = MissionTables;
}

// A score of 50 with an amount of -80 ends at 0.
void AddScore(std::int32_t amount) {
  score += amount;
  if (score < 0) score = 0;
}

namespace {
// Eight seconds' worth of ticks, the longest phase counted, must still fit.
constexpr std::int64_t kMaxTicksPerSecond = INT32_MAX / 16;

// Clamping happens in 64 bits, before the narrowing, so a huge rate can't turn negative.
std::int32_t SaneRate(std::int64_t rate) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rate, kMinTicksPerSecond, kMaxTicksPerSecond));
}
}  // namespace

void SetTicksPerSecond(std::int32_t measured) { ticksPerSecond = SaneRate(measured); }

// 150 ticks in 3000 ms give 50 per second. No elapsed time gives the minimum instead of a division
// by zero.
std::int32_t MeasureTicksPerSecond(std::int32_t ticks, std::uint32_t elapsedMs) {
  if (elapsedMs == 0) return kMinTicksPerSecond;
  return SaneRate(static_cast<std::int64_t>(ticks) * 1000 / elapsedMs);
}

// Mission -1 becomes 0, and one past the end becomes the last.
int SafeMission(std::int32_t mission) { return std::clamp(mission, 0, kMissionCount - 1); }

}  // namespace conduo
