#include "gallery/stages/stage_table.h"

#include <array>

#include "gallery/stages/apple_catch_stage.h"
#include "gallery/stages/apple_shot_stage.h"
#include "gallery/stages/asteroids_stage.h"
#include "gallery/stages/bee_swarm_stage.h"
#include "gallery/stages/bullseye_targets_stage.h"
#include "gallery/stages/clay_pigeons_stage.h"
#include "gallery/stages/comet_shot_stage.h"
#include "gallery/stages/countdown_faces_stage.h"
#include "gallery/stages/cross_targets_stage.h"
#include "gallery/stages/find_sample_stage.h"
#include "gallery/stages/gull_catch_stage.h"
#include "gallery/stages/hamburger_stage.h"
#include "gallery/stages/jumping_fish_stage.h"
#include "gallery/stages/lava_bombs_stage.h"
#include "gallery/stages/seagulls_stage.h"
#include "gallery/stages/lane_timing_stage.h"
#include "gallery/stages/meteor_shot_stage.h"
#include "gallery/stages/mixed_lane_timing_stage.h"
#include "gallery/stages/numbered_balloons_stage.h"
#include "gallery/stages/octopus_stage.h"
#include "gallery/stages/robot_bombs_stage.h"
#include "gallery/stages/robot_missiles_stage.h"
#include "gallery/stages/sliding_targets_stage.h"
#include "gallery/stages/small_fish_stage.h"
#include "gallery/stages/tree_birds_stage.h"
#include "gallery/stages/turning_targets_stage.h"
#include "gallery/stages/ufo_formation_stage.h"
#include "gallery/stages/volcano_birds_stage.h"

namespace tumbalo {

// One line a stage, in scene-code order. A stage is one file of this folder: a namespace
// named after it (TurningTargetsStage, ...) holding its state, its operations, and its
// kModule: the code, a HandleMessage that hands the stage's StageShape to
// RunStageMessage (stage_frame.h), and its scheduler row. Its sheet's layout is a header
// shared with its world's picture generator (world_one_sheet.h and assets/gallery/).
std::span<const StageModule> AllStageModules() {
  static const std::array kModules{
      TurningTargetsStage::kModule,
      SlidingTargetsStage::kModule,
      CrossTargetsStage::kModule,
      BullseyeTargetsStage::kModule,
      JumpingFishStage::kModule,
      SeagullsStage::kModule,
      AppleShotStage::kModule,
      GullCatchStage::kModule,
      ClayPigeonsStage::kModule,
      RobotMissilesStage::kModule,
      RobotBombsStage::kModule,
      LavaBombsStage::kModule,
      VolcanoBirdsStage::kModule,
      MeteorShotStage::kModule,
      TreeBirdsStage::kModule,
      BeeSwarmStage::kModule,
      AppleCatchStage::kModule,
      FindSampleStage::kModule,
      HamburgerStage::kModule,
      NumberedBalloonsStage::kModule,
      CountdownFacesStage::kModule,
      SmallFishStage::kModule,
      OctopusStage::kModule,
      AsteroidsStage::kModule,
      CometShotStage::kModule,
      UfoFormationStage::kModule,
      LaneTimingStage::kModule,
      MixedLaneTimingStage::kModule,
  };
  return kModules;
}

}  // namespace tumbalo
