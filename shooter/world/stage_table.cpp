/*
 * Holds the stages in play order and looks them up by index; the entries are static, so a returned
 * pointer stays valid.
 */
#include "shooter/world/stage_table.h"

namespace korvane {
namespace {

constexpr StageEntry kStages[kStageCount] = {
    {u"The Sea of Enemies", {568, 480, 263}, 200, 120, false, 250},
    {u"The Battle Canyon", {569, 480, 263}, 200, 120, false, 441},
    {u"The City of Hope", {567, 480, 263}, 200, 120, false, 440},
    {u"The Atmosphere", {565, 320, 760}, 40, 120, false, 386},
    {u"The Astroid Zone", {576, 440, 440}, 100, 120, true, 441},
    {u"Near Jupiter", {572, 440, 440}, 100, 120, true, 440},
    {u"Inner The Fortress", {573, 440, 440}, 100, 120, true, 250},
    {u"The Last Boss", {573, 440, 440}, 100, 120, true, 593},
};

}  // namespace

const StageEntry* StageFor(std::int32_t stageIndex) {
  // Clearing stage 7 makes AdvanceAfterStage raise the index to 8, which gets null here.
  if (stageIndex < 0 || stageIndex >= kStageCount) return nullptr;
  return &kStages[stageIndex];
}

}  // namespace korvane
