// Which script drives what: the stage scripts by stage and the enemy scripts by kind.
#include "shooter/world/scripts/script_tables.h"

#include <array>
#include <utility>

#include "shooter/world/later_parts.h"

namespace korvane::scripts {
namespace {

using Source = Words (*)();

// Indexed by stage, so the order here is the order of the stages. One source too many won't
// compile, but one too few leaves a null pointer that the `Tables` constructor would call.
constexpr std::array<Source, kStageCount> kStageSources = {
    SeaOfEnemies, BattleCanyon, CityOfHope, Atmosphere, AsteroidZone, NearJupiter, InnerFortress, LastBoss,
};

// Both ends are included: 30032 to 30036 all get the same list, not copies of it.
struct KindSource {
  std::int32_t first, last;  // the kinds sharing the script
  Source source;
};

// A kind in no row, such as 30042, has no script. The first row that fits wins, so ranges should
// not overlap. A row's position is also the position of its built list in `Tables::kinds`.
constexpr KindSource kKindSources[] = {
    {30021, 30021, SmallFighterScript}, {30022, 30022, LargeFighterScript}, {30023, 30023, TurningFighterScript},
    {30024, 30024, TurningGunnerScript}, {30025, 30025, DroneScript},       {30026, 30026, SaucerScript},
    {30027, 30027, DartScript},          {30028, 30028, GunshipScript},     {30029, 30029, CirclerScript},
    {30030, 30030, SaucerScript},        {30031, 30031, InterceptorScript}, {30032, 30036, CarrierScript},
    {30040, 30040, FirstGuardScript},    {30041, 30041, CanyonGuardScript},  {30043, 30043, BattleshipScript},
    {30044, 30044, TurretGuardScript},   {30045, 30045, PodGuardScript},     {30046, 30046, HeavyPodGuardScript},
    {30047, 30047, BomberGuardScript},   {30048, 30049, CanyonBossScript},   {30050, 30050, CruiserGuardScript},
    {30051, 30051, FrigateGuardScript},  {30052, 30052, CityBossScript},     {30053, 30053, WardenGuardScript},
    {30054, 30054, StormBossScript},     {30055, 30055, TowerGuardScript},   {30056, 30056, TwinTowerGuardScript},
    {30057, 30057, SentryGuardScript},   {30058, 30059, AsteroidBossScript}, {30060, 30060, FortressBossScript},
    {30061, 30061, LastBossScript},      {30062, 30062, CapitalShipScript},
};

// Every list, built on first use and kept for the program's life (enemies and the play
// screen hold pointers into them).
struct Tables {
  std::array<Words, kStageCount> stages;
  std::array<Words, std::size(kKindSources)> kinds;
  // Not bare: the `StageWriter` constructor has already put in the opening zoom, so this list
  // holds those views and the end record, but no spawns.
  Words empty = StageWriter{}.Finish();
  Tables() {
    for (std::size_t i = 0; i < stages.size(); ++i) stages[i] = kStageSources[i]();
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kKindSources[i].source();
  }
};

// The static is built once, on the first call, and is const, so its vectors never move their words
// and pointers into them stay good.
const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

// A bad index still gets a proper list, so callers need no null test here.
const Words& StageScriptWords(std::int32_t stageIndex) {
  if (stageIndex < 0 || stageIndex >= kStageCount) return TheTables().empty;
  return TheTables().stages[static_cast<std::size_t>(stageIndex)];
}

const Words* EnemyScriptWords(std::int32_t kind) {
  for (std::size_t i = 0; i < std::size(kKindSources); ++i) {
    if (kind >= kKindSources[i].first && kind <= kKindSources[i].last) return &TheTables().kinds[i];
  }
  return nullptr;
}

}  // namespace korvane::scripts

namespace korvane {

// The bare pointer carries no length; a reader has to stop at the end record, whose tick is -1.
const std::int32_t* StageScriptFor(std::int32_t stageIndex) { return scripts::StageScriptWords(stageIndex).data(); }

const std::int32_t* EnemyScriptFor(std::int32_t kind) {
  const scripts::Words* words = scripts::EnemyScriptWords(kind);
  return words != nullptr ? words->data() : nullptr;
}

}  // namespace korvane
