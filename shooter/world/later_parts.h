// The steps of play that the world's later parts carry out: the script runners and the
// compiled-in scripts, the craft with its control and weapons, collision, the super bomb,
// the scenery, particles and stage backgrounds, and the head-up display. The play screen
// calls each at its place in the tick; each part defines its steps in its own files.
#pragma once

#include <cstdint>

namespace korvane {

// Scripts: the stage script of each stage, an enemy kind's own script (null: none), and
// the two runners.
const std::int32_t* StageScriptFor(std::int32_t stageIndex);
const std::int32_t* EnemyScriptFor(std::int32_t kind);
void RunStageScript();
void RunEnemyScripts();

// The craft: set-up for a new game and for a following stage, its control, the missiles'
// candidate list, the clearing of enemy fire by the super bomb, collision.
void StartNewGame(std::int32_t craft);
void SetUpCraft(std::int32_t craft);
void ControlPlayer();
void RefreshMissileCandidates();
void ClearFireForBomb();
void CheckCollisions();

// Scenery and particles: their pictures and pools at stage load, and each tick's passes.
void LoadSceneryPictures(std::int32_t stageIndex);
void SetUpScenery();
void MoveParticles();
void MoveScenery();
void RespawnParticles();
void ThinkScenery();

// Drawing: the super bomb's flash (true when it covered the background) and rays, the
// stage background, particles, scenery, the head-up display and the status text.
bool DrawBombFlash();
void DrawBombRays();
void DrawStageBackground();
void DrawParticles();
void DrawScenery();
void DrawHealthBar();
void DrawHud();
void DrawStageIntro();
void DrawStatusText();

}  // namespace korvane
