#include "gallery/stages/stage_table.h"

#include <array>

#include "gallery/stages/turning_targets_stage.h"

namespace tumbalo {

// One line a stage, in scene-code order.
std::span<const StageModule> AllStageModules() {
  static const std::array kModules{
      TurningTargetsStage::kModule,
  };
  return kModules;
}

}  // namespace tumbalo
