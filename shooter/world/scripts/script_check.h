// Checks a compiled script for every fault that would make it play wrongly or not at all:
// records that run past the list, a missing end record, ticks out of order, unknown
// opcodes or wrong argument counts, spawns of kinds that cannot be spawned, a stage that
// does not end with its boss, loops that do not jump back, fire types out of range and
// animation frames the kind does not have. Each fault is one line of text; none is good.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shooter/world/scripts/script_writer.h"

namespace korvane::scripts {

std::vector<std::string> CheckStageScript(const Words& words);
// `kind` is the enemy kind the script drives (for its frame count and its class).
std::vector<std::string> CheckEnemyScript(const Words& words, std::int32_t kind);

}  // namespace korvane::scripts
