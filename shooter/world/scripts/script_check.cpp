/*
 * Cuts a flat word list back into records with one shared walker, then judges what each record
 * means, by one set of rules for stage lists and another for enemy lists. Both checkers add to the
 * fault list the walker began, so faults of shape come first, and an empty list means no fault was
 * found. A break in the shape ends the walk, but the records read before it are still judged. The
 * enemy rules also need the kind's catalogue entry, for its frame count and whether it is a stage
 * boss.
 */
#include "shooter/world/scripts/script_check.h"

#include "shooter/world/kind_catalogue.h"
#include "shooter/world/script_runner.h"
#include "shooter/world/scripts/enemy_opcodes.h"

namespace korvane::scripts {
namespace {

// Records hold copies of their arguments, and `records` no longer changes once the walk is over,
// so a checker may keep pointers into it.
struct Walked {
  std::vector<Record> records;
  std::vector<std::string> faults;
};

std::string At(const Record& record) { return "tick " + std::to_string(record.tick) + ": "; }

// The records up to the end record, with the faults of the list's shape.
Walked Walk(const Words& words) {
  Walked walked;
  std::size_t at = 0;
  std::int32_t lastTick = 0;
  while (true) {
    // Even the shortest record has three words: tick, opcode and argument count. Testing for them
    // first makes the reads below valid, and an empty list is reported here at once.
    if (at + 3 > words.size()) {
      walked.faults.push_back("no end record");
      return walked;
    }
    const std::int32_t tick = words[at];
    const std::int32_t n = words[at + 2];
    // The tick alone marks the end record, so -1 can't serve as the tick of a command.
    if (tick == -1) {
      if (at + 3 != words.size()) walked.faults.push_back("words after the end record");
      return walked;
    }
    // The sign must be tested before the cast: a count of -1 would wrap round to at + 2 and pass
    // the size test. After a bad count the start of the next record is unknown, so the walk stops.
    if (n < 0 || at + 3 + static_cast<std::size_t>(n) > words.size()) {
      walked.faults.push_back("tick " + std::to_string(tick) + ": record runs past the list");
      return walked;
    }
    // Equal ticks are in order. A record out of order is reported but kept, and the next one is
    // compared with its tick.
    if (tick < lastTick) walked.faults.push_back("tick " + std::to_string(tick) + ": out of order");
    lastTick = tick;
    walked.records.push_back(Record{tick, words[at + 1], {words.begin() + static_cast<std::ptrdiff_t>(at) + 3,
                                                          words.begin() + static_cast<std::ptrdiff_t>(at + 3 + n)}});
    // A spawn with 7 arguments moves on by 10 words.
    at += 3 + static_cast<std::size_t>(n);
  }
}

bool IsStageBoss(std::int32_t kind) {
  const KindEntry* entry = FindKind(kind);
  return entry != nullptr && entry->stageBoss != 0;
}

}  // namespace

std::vector<std::string> CheckStageScript(const Words& words) {
  Walked walked = Walk(words);
  std::vector<std::string>& faults = walked.faults;
  // Remembers only spawns with the right argument count, so its kind can be read without another
  // test.
  const Record* lastSpawn = nullptr;
  for (const Record& record : walked.records) {
    const auto n = static_cast<std::int32_t>(record.arguments.size());
    switch (record.opcode) {
      case kStageSpawnOpcode: {
        if (n != kSpawnArguments) {
          faults.push_back(At(record) + "a spawn takes 7 arguments");
          break;
        }
        const std::int32_t kind = record.arguments[0];
        if (!IsEnemyKind(kind) || kind == kSheetlessBossKind) {
          faults.push_back(At(record) + "kind " + std::to_string(kind) + " is not one a stage may spawn");
        }
        // A circling enemy steers with a pull toward the view's centre; mirrored, the pull
        // becomes a push and it flies off ever faster.
        const KindEntry* entry = FindKind(kind);
        // Arguments 4 and 5 are the x and y mirror flags.
        if (entry != nullptr && entry->kindClass == KindClass::kCirclingEnemy &&
            (record.arguments[4] != 0 || record.arguments[5] != 0)) {
          faults.push_back(At(record) + "a circling enemy may not be mirrored");
        }
        // Compared before `lastSpawn` moves on. A boss followed by two darts gives one fault here,
        // for the first dart, and one after the loop, because the last spawn is then a dart.
        if (lastSpawn != nullptr && IsStageBoss(lastSpawn->arguments[0])) {
          faults.push_back(At(record) + "a spawn after the stage boss");
        }
        lastSpawn = &record;
        break;
      }
      case kStageViewOpcode:
        if (n != kViewArguments) faults.push_back(At(record) + "a view takes 3 arguments");
        // The count is tested again so that a short record is never read at index 2.
        if (n == kViewArguments && record.arguments[2] <= 0) faults.push_back(At(record) + "focal length not above 0");
        break;
      case kStageClearOpcode: break;
      default: faults.push_back(At(record) + "unknown opcode " + std::to_string(record.opcode));
    }
  }
  // A stage with no spawn at all fails here too.
  if (lastSpawn == nullptr || !IsStageBoss(lastSpawn->arguments[0])) {
    faults.push_back("the last spawn is not a stage boss");
  }
  return faults;
}

std::vector<std::string> CheckEnemyScript(const Words& words, std::int32_t kind) {
  Walked walked = Walk(words);
  std::vector<std::string>& faults = walked.faults;
  const KindEntry* entry = FindKind(kind);
  // The rules below read `entry`, so they can't run without one; the faults of shape found so far
  // are still returned.
  if (entry == nullptr || !IsEnemyKind(kind)) {
    faults.push_back("kind " + std::to_string(kind) + " is not an enemy");
    return faults;
  }
  // Starting at -1 lets the first loop go back to tick 0.
  std::int32_t previousLoopTick = -1;
  for (const Record& record : walked.records) {
    const auto n = static_cast<std::int32_t>(record.arguments.size());
    const std::int32_t expected = EnemyArgumentCount(record.opcode);
    if (expected < 0) {
      faults.push_back(At(record) + "unknown opcode " + std::to_string(record.opcode));
      continue;
    }
    // The switch below indexes `a` without testing its size, so a record with a wrong count must
    // not reach it.
    if (n != expected) {
      faults.push_back(At(record) + "opcode " + std::to_string(record.opcode) + " takes " + std::to_string(expected) +
                       " arguments");
      continue;
    }
    const std::vector<std::int32_t>& a = record.arguments;
    switch (record.opcode) {
      case kTurnVelocity:
        if (a[0] < 0 || a[0] > 2) faults.push_back(At(record) + "no such plane");
        break;
      case kAnimate:
        if (a[0] < kStill || a[0] > kPingPong) faults.push_back(At(record) + "no such animation mode");
        // Frames count from 0 and the last one is included: a kind with 4 frames may use 0 to 3.
        if (a[1] < 0 || a[1] > a[2] || a[2] >= entry->frames) {
          faults.push_back(At(record) + "frames outside the kind's " + std::to_string(entry->frames));
        }
        break;
      case kFire:
        if (a[0] < kShotStraight || a[0] > kHomingBurst) faults.push_back(At(record) + "no such fire type");
        break;
      case kLoop:
        // One loop state per enemy: a loop may only jump back past records, never into or
        // over an earlier loop, and must end.
        if (a[0] < 0 || a[0] >= record.tick) faults.push_back(At(record) + "loop target not before the loop");
        // After a loop at tick 150, a loop at 300 may go back to 151 but not to 150.
        if (a[0] <= previousLoopTick) faults.push_back(At(record) + "loop reaches back into an earlier loop");
        if (a[1] < 1) faults.push_back(At(record) + "loop count below 1");
        previousLoopTick = record.tick;
        break;
      case kShotSpeedOpcode:
      case kGlowOpcode:
        if (a[0] <= 0) faults.push_back(At(record) + "not above 0");
        break;
      default: break;
    }
  }
  // A stage boss keeps fighting until it is beaten: its script ends in an endless loop.
  if (entry->stageBoss != 0 &&
      (walked.records.empty() || walked.records.back().opcode != kLoop ||
       walked.records.back().arguments[1] < kForever)) {
    // The loop must be the very last record before the end record, so even a single command sorted
    // after it brings this fault.
    faults.push_back("a boss script must end in an endless loop");
  }
  return faults;
}

}  // namespace korvane::scripts
