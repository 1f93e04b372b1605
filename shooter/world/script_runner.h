// The two script runners: the stage script against the play screen's frame counter, and
// each enemy's own script against its age. A record is {tick, opcode, n, n arguments};
// every record due at the current tick runs, in list order, before the runner stops.
#pragma once

#include <cstdint>

namespace korvane {

class ScriptedEnemy;

inline constexpr std::int32_t kFirstEnemyOpcode = 100000;

enum StageOpcode : std::int32_t {
  kStageSpawnOpcode = 200000,  // kind, x, y, z, mirror x, mirror y, extra
  kStageViewOpcode = 200001,   // vanishing x, vanishing y, focal length
  kStageClearOpcode = 200002,  // the stage is cleared (no stage uses it)
};
inline constexpr std::int32_t kSpawnArguments = 7;
inline constexpr std::int32_t kViewArguments = 3;

// A record that jumps back into its own tick must not hang the game: no enemy runs more
// commands than this in one tick.
inline constexpr int kMaxCommandsPerTick = 256;

// One stage command with its `n` argument words; a record too short for its command is
// ignored.
void ExecStageCommand(std::int32_t opcode, const std::int32_t* arguments, std::int32_t n);

// The records of the enemy's script due at its age: nothing without a script or while the
// enemy is not active. Age and cursor are read again after every command, so that a loop
// that moves both runs the records it jumped to in the same tick.
void RunEnemyScript(ScriptedEnemy& enemy);

}  // namespace korvane
