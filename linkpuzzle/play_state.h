// The values of a level in play, shared by the input handlers, the play tick and the
// painter.
#pragma once

#include <array>
#include <cstdint>

#include "linkpuzzle/board.h"

namespace conduo {

enum Outcome : std::int32_t { OutcomePlaying = 0, FlowLeaked = 610, FlowConnected = 620 };

enum PaintModeValue : std::int32_t {
  PaintNothing = 0,
  PaintLevelBanner = 1,
  PaintStartAndEnd = 2,
  PaintBoardWithNeed = 3,
  PaintReadyBanner = 4,
  PaintPlay = 5,
  PaintResult = 8,
  PaintGameOver = 18,
};

enum TableKind : std::int32_t { MissionTables = 0, ChallengeTables = 200 };

// Links and lays.
extern std::int32_t linkCount;      // of the last trace
extern std::int32_t previousLinks;  // before the last lay
extern std::int32_t linksGained;    // by the last lay
extern std::int32_t score;
extern std::int32_t need;
// The flow.
extern std::int32_t flowCells;
extern std::int32_t flowRunning;
extern std::int32_t fastForward;
extern std::int32_t continueRequest;
extern std::int32_t outcome;

// Timing. Ticks per second is measured by the title screen; the level's intro phases,
// the flow's speed and the result steps count ticks scaled by it.
extern std::int32_t ticksPerSecond;
extern std::int32_t ticksPerCell;
extern std::int32_t currentTicksPerCell;  // 8 x ticks per cell on the source and valves
extern std::int32_t countdown;            // ms from the end of the intro to the flow
extern std::uint32_t countdownStart;      // GetTickCount at the end of the intro; 0 before
extern std::int32_t fastForwardBonus;     // ms added to the countdown's elapsed time
extern std::int32_t introCounter;
extern std::int32_t paintMode;
extern std::int32_t resultStep;

// The game around the levels.
extern std::int32_t levelCounter;  // levels started in this mission game
extern std::int32_t currentMission;
extern std::int32_t chosenMission;
extern std::array<std::int32_t, 4> missionPlayed;
extern std::int32_t loadedGame;  // the next set-up keeps the current mission
extern std::int32_t linksTotal;
extern std::int32_t crosses;
extern std::int32_t finalScore;
extern std::int32_t finalLinks;
extern std::int32_t tableKind;

// Puts every global above back to the value it starts the program with.
void ResetPlayState();

// score += amount, never below 0.
void AddScore(std::int32_t amount);

// A rate measured after a stall can be 0 or 1 tick per second; every speed and step is
// derived from it (half of it is a modulus), so it never goes below this.
inline constexpr std::int32_t kMinTicksPerSecond = 10;
void SetTicksPerSecond(std::int32_t measured);
// The rate from `ticks` counted over `elapsedMs`, kept at the minimum or above.
std::int32_t MeasureTicksPerSecond(std::int32_t ticks, std::uint32_t elapsedMs);

// A mission index that is safe for every table, whatever a loaded game held.
int SafeMission(std::int32_t mission);

}  // namespace conduo
