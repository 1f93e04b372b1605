// A designer's view of the stages' pacing: for each stage, one line per six seconds of
// play with a bar for the enemies that arrive in it and their kinds, so that waves, quiet
// passages and the run-up to the boss can be seen at a glance. Usage:
//   korvane_stage_timeline [stage 1-8]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "shooter/world/scripts/script_tables.h"

namespace {

constexpr std::int32_t kWindowTicks = 100;  // 6 seconds at 60 ms a tick

void PrintStage(std::int32_t stage) {
  const korvane::scripts::Words& words = korvane::scripts::StageScriptWords(stage);
  std::map<std::int32_t, std::map<std::int32_t, int>> windows;  // window -> kind -> count
  std::int32_t last = 0;
  for (std::size_t at = 0; words[at] != -1; at += 3 + static_cast<std::size_t>(words[at + 2])) {
    if (words[at + 1] != 200000) continue;
    ++windows[words[at] / kWindowTicks][words[at + 3]];
    last = words[at];
  }
  std::printf("stage %d: boss at tick %d (%d s)\n", stage + 1, last, last * 60 / 1000);
  for (std::int32_t w = 0; w <= last / kWindowTicks; ++w) {
    int total = 0;
    std::string kinds;
    for (const auto& [kind, count] : windows[w]) {
      total += count;
      kinds += " " + std::to_string(kind) + "x" + std::to_string(count);
    }
    std::printf("  %4d s |%-16s|%s\n", w * kWindowTicks * 60 / 1000, std::string(static_cast<std::size_t>(total), '#').c_str(),
                total == 0 ? " quiet" : kinds.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const int stage = std::atoi(argv[1]);
    if (stage < 1 || stage > korvane::scripts::kStageCount) {
      std::fprintf(stderr, "usage: %s [stage 1-%d]\n", argv[0], korvane::scripts::kStageCount);
      return 2;
    }
    PrintStage(stage - 1);
    return 0;
  }
  for (std::int32_t stage = 0; stage < korvane::scripts::kStageCount; ++stage) PrintStage(stage);
  return 0;
}
