// The current stage script: a list of records {tick, opcode, n, n arguments} ending with
// a record of tick -1. The cursor into it is the shell's gStageScriptCursor, which every
// screen change starts again.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr std::int32_t kScriptEnd = -1;
inline constexpr std::int32_t kSpawnOpcode = 200000;
inline constexpr std::int32_t kFirstStageOpcode = 200000;
inline constexpr int kRecordHeaderWords = 3;  // tick, opcode, n

extern const std::int32_t* gStageScript;

void SetStageScript(const std::int32_t* script);

// Calls `visit(kind)` for every spawn record from the start of the list up to its end or
// to the first record that is not a stage command.
template <typename Visit>
void ForEachStageSpawn(const std::int32_t* script, Visit visit) {
  if (script == nullptr) return;
  for (const std::int32_t* record = script; record[0] != kScriptEnd && record[1] >= kFirstStageOpcode;
       record += kRecordHeaderWords + record[2]) {
    if (record[2] < 0) return;  // a broken record: nothing after it can be trusted
    if (record[1] == kSpawnOpcode && record[2] >= 1) visit(record[3]);
  }
}

}  // namespace korvane
