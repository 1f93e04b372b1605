/*
 * Walks flat lists of integer words and performs the commands whose tick has come. The stage list
 * has one global cursor and acts directly on spawning, the view and the play status, while an
 * enemy keeps its own cursor and receives its commands through OnScriptCommand. Ticks are compared
 * for equality, so records must stand in tick order: one whose tick was missed holds up those
 * behind it.
 */
#include "shooter/world/script_runner.h"

#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/stage_script.h"

namespace korvane {

void ExecStageCommand(std::int32_t opcode, const std::int32_t* a, std::int32_t n) {
  switch (opcode) {
    case kStageSpawnOpcode: {
      if (n < kSpawnArguments) return;
      GameObject* object = SpawnObject(a[0], 0, a[6]);
      if (object == nullptr) return;
      object->x = a[1];
      object->y = a[2];
      object->z = a[3];
      object->mirrorY = a[5];
      object->mirrorX = a[4];
      // Activation comes last, when position and mirroring are already in place.
      object->OnMessage(kMsgActivate, 0, 0);
      return;
    }
    case kStageViewOpcode:
      if (n < kViewArguments) return;
      gPlayView.vanishX = a[0];
      gPlayView.vanishY = a[1];
      gPlayView.focal = a[2];
      return;
    case kStageClearOpcode:
      // A game already lost is not turned into a cleared stage.
      if (gPlayView.status != kGameOver) gPlayView.status = kStageClear;
      return;
    default: return;
  }
}

void RunStageScript() {
  if (gStageScript == nullptr) return;
  // Each record moves the cursor on, and the end record's tick (-1) is never due, so the
  // walk ends; the bound only guards a list broken beyond that.
  for (int done = 0; done < kMaxCommandsPerTick; ++done) {
    const std::int32_t* record = gStageScript + gStageScriptCursor;
    if (record[0] != gFrameCounter || record[1] < kFirstStageOpcode || record[2] < 0) return;
    ExecStageCommand(record[1], record + kRecordHeaderWords, record[2]);
    gStageScriptCursor += kRecordHeaderWords + record[2];
  }
}

void RunEnemyScript(ScriptedEnemy& enemy) {
  if (enemy.scriptRecords == nullptr || enemy.state != kActive) return;
  for (int done = 0; done < kMaxCommandsPerTick; ++done) {
    const std::int32_t* record = enemy.scriptRecords + enemy.scriptCursor;
    if (record[0] != enemy.age || record[1] < kFirstEnemyOpcode || record[2] < 0) return;
    enemy.OnScriptCommand(record[1], record + kRecordHeaderWords);
    // The length of the record just run is added even if its command moved the cursor, so a jump
    // has to aim that many words short of its target.
    enemy.scriptCursor += kRecordHeaderWords + record[2];
  }
}

void RunEnemyScripts() {
  for (GameObject* object = GroupList(kGroupEnemies); object != nullptr; object = object->next) {
    if (auto* enemy = dynamic_cast<ScriptedEnemy*>(object)) RunEnemyScript(*enemy);
  }
}

}  // namespace korvane
