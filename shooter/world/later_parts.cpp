// What is still to come of the world, each step doing nothing yet:
// - scripts: the eight stage scripts and the enemies' scripts with their runners (without
//   them a stage spawns nothing and never ends by itself);
// - the craft: its set-up, control, weapons, collision and the super bomb (without them
//   the craft stays where the set-up left it and nothing collides);
// A part that arrives deletes its stand-ins here and defines them in its own files.
#include "shooter/world/later_parts.h"

#include <algorithm>
#include <iterator>

#include "shooter/shell/back_buffer.h"

namespace korvane {
namespace {

// A stage with nothing in it yet.
constexpr std::int32_t kEmptyScript[] = {-1, 0, 0};

}  // namespace

const std::int32_t* StageScriptFor(std::int32_t /*stageIndex*/) { return kEmptyScript; }
const std::int32_t* EnemyScriptFor(std::int32_t /*kind*/) { return nullptr; }
void RunStageScript() {}
void RunEnemyScripts() {}

void StartNewGame(std::int32_t /*craft*/) {}
void SetUpCraft(std::int32_t /*craft*/) {}
void ControlPlayer() {}
void RefreshMissileCandidates() {}
void ClearFireForBomb() {}
void CheckCollisions() {}

bool DrawBombFlash() { return false; }
void DrawBombRays() {}

}  // namespace korvane
