// The compiled-in scripts: one stage script per stage and one enemy script per scripted
// enemy kind (some kinds share one), built once from their source on first use.
#pragma once

#include <cstdint>

#include "shooter/world/scripts/script_writer.h"

namespace korvane::scripts {

inline constexpr std::int32_t kStageCount = 8;

// The stage's words; a stage outside 0 to 7 gets a list with nothing in it.
const Words& StageScriptWords(std::int32_t stageIndex);
// The kind's words, or null for a kind without a script (the rammers, and every kind that
// is not an enemy).
const Words* EnemyScriptWords(std::int32_t kind);

// Each stage's source.
Words SeaOfEnemies();
Words BattleCanyon();
Words CityOfHope();
Words Atmosphere();
Words AsteroidZone();
Words NearJupiter();
Words InnerFortress();
Words LastBoss();

// The kinds' sources, by the family that shares a picture sheet or a role.
Words SmallFighterScript();       // 30021
Words LargeFighterScript();       // 30022
Words TurningFighterScript();     // 30023
Words TurningGunnerScript();      // 30024
Words DroneScript();              // 30025
Words SaucerScript();             // 30026 and 30030
Words DartScript();               // 30027
Words GunshipScript();            // 30028
Words CirclerScript();            // 30029
Words InterceptorScript();        // 30031
Words CarrierScript();            // 30032 to 30036

// The guards and bosses.
Words FirstGuardScript();         // 30040
Words BattleshipScript();         // 30043, the first stage's boss
Words CanyonGuardScript();        // 30041
Words TurretGuardScript();        // 30044
Words PodGuardScript();           // 30045
Words HeavyPodGuardScript();      // 30046
Words BomberGuardScript();        // 30047
Words CanyonBossScript();         // 30048 and 30049
Words CruiserGuardScript();       // 30050
Words FrigateGuardScript();       // 30051
Words CityBossScript();           // 30052
Words WardenGuardScript();        // 30053
Words StormBossScript();          // 30054
Words TowerGuardScript();         // 30055
Words TwinTowerGuardScript();     // 30056
Words SentryGuardScript();        // 30057
Words AsteroidBossScript();       // 30058 and 30059
Words FortressBossScript();       // 30060
Words LastBossScript();           // 30061
Words CapitalShipScript();        // 30062

}  // namespace korvane::scripts
