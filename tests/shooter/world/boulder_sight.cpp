#include "boulder_sight.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "frame_png.h"
#include "handheld/crt.h"
#include "pilot_run.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/scripts/script_tables.h"
#include "shooter/world/world_rules.h"

namespace korvane::testing {
namespace {

// A colour no picture of play holds and no 50% blend makes (its red is full): a boulder
// drawn in it shows, pixel for pixel, how much of it is left in sight once the rest of the
// frame is drawn over it.
constexpr std::uint16_t kMarker = 0xF81F;
constexpr std::int32_t kSpawnOpcode = 200000;
constexpr std::int32_t kBoulderHitPoints = 4000;
// Long enough after its spawn for a boulder to have passed the craft.
constexpr std::int32_t kPassingTicks = 120;

struct Watch {
  const GameObject* object;
  std::int32_t age;  // as last seen: a younger one at the same address is another boulder
  std::size_t sight;
};

struct Watcher {
  std::vector<BoulderSight> sights;
  std::vector<Watch> watches;
  std::filesystem::path frames;
  std::string prefix;
  std::vector<std::uint16_t> markerSheet;
  std::vector<std::uint16_t> scratch;
};
Watcher gWatcher;

BoulderSight& SightOf(const GameObject& o) {
  for (Watch& w : gWatcher.watches) {
    if (w.object == &o && w.age <= o.age) {
      w.age = o.age;
      return gWatcher.sights[w.sight];
    }
  }
  std::erase_if(gWatcher.watches, [&](const Watch& w) { return w.object == &o; });
  gWatcher.watches.push_back({&o, o.age, gWatcher.sights.size()});
  BoulderSight& sight = gWatcher.sights.emplace_back();
  sight.spawnTick = gFrameCounter - o.age;
  return sight;
}

// The boulder's sheet with every pixel it draws in the marker colour.
const std::uint16_t* MarkerSheet(const GameObject& o) {
  std::vector<std::uint16_t>& sheet = gWatcher.markerSheet;
  sheet.assign(o.image.pixels, o.image.pixels + static_cast<std::ptrdiff_t>(o.image.width) * o.image.height);
  for (std::uint16_t& p : sheet) p = p == o.keyColour ? p : kMarker;
  return sheet.data();
}

// The marker pixels inside the boulder's projected box.
std::int32_t PixelsInSight(const GameObject& o) {
  const std::int32_t left = std::max(ProjectX(o.x, o.z), 0);
  const std::int32_t right = std::min(ProjectX(o.x + o.width - 1, o.z), kScreenWidth);
  const std::int32_t top = std::max(ProjectY(o.y, o.z), 0);
  const std::int32_t bottom = std::min(ProjectY(o.y + o.height - 1, o.z), kScreenHeight);
  std::int32_t count = 0;
  for (std::int32_t row = top; row < bottom; ++row) {
    for (std::int32_t column = left; column < right; ++column) {
      count += gBackBuffer[row * kScreenWidth + column] == kMarker ? 1 : 0;
    }
  }
  return count;
}

// The pixels the boulder draws, all of them, in the marker colour on a surface of its own.
std::int32_t DrawnPixels(ScriptedEnemy& o) {
  std::vector<std::uint16_t>& scratch = gWatcher.scratch;
  scratch.assign(kScreenPixels, 0);
  const PictureRef surface = o.surface;
  std::uint16_t* const surfacePixels = o.surfacePixels;
  o.SetSurface(scratch.data(), 0, 0, kScreenWidth, kScreenHeight);
  o.DrawFrame(kDrawCopy, o.frame);
  o.surface = surface;
  o.surfacePixels = surfacePixels;
  return static_cast<std::int32_t>(std::count(scratch.begin(), scratch.end(), kMarker));
}

// The first tick the boulder was in sight from which it stayed in sight on three ticks in
// four until `last`, the tick of the last entry of `inSight`; -1 when there is none.
std::int32_t SeenFrom(const std::vector<bool>& inSight, std::int32_t last) {
  std::int32_t seen = -1, ticks = 0, shown = 0;
  for (std::size_t i = inSight.size(); i-- > 0;) {
    ++ticks;
    shown += inSight[i] ? 1 : 0;
    if (inSight[i] && 4 * shown >= 3 * ticks) seen = last - ticks + 1;
  }
  return seen;
}

// The tick of the stage's last boulder, -1 when it has none.
std::int32_t LastBoulderTick(std::int32_t stageIndex) {
  const scripts::Words& words = scripts::StageScriptWords(stageIndex);
  std::int32_t last = -1;
  for (std::size_t i = 0; i + 3 < words.size() && words[i] >= 0; i += 3 + static_cast<std::size_t>(words[i + 2])) {
    if (words[i + 1] == kSpawnOpcode && words[i + 3] == kBoulderKind) last = words[i];
  }
  return last;
}

}  // namespace

void StartBoulderWatch(const std::filesystem::path& frames, const std::string& prefix) {
  gWatcher = {};
  gWatcher.frames = frames;
  gWatcher.prefix = prefix;
}

std::vector<BoulderSight> EndBoulderWatch() {
  std::vector<BoulderSight> sights = std::move(gWatcher.sights);
  gWatcher = {};
  return sights;
}

void DrawWatchingBoulders() {
  std::vector<ScriptedEnemy*> boulders;
  for (GameObject* o = GroupList(kGroupContactEnemies); o != nullptr; o = o->next) {
    if (o->kind == kBoulderKind && o->state == kActive) boulders.push_back(static_cast<ScriptedEnemy*>(o));
  }
  if (boulders.empty()) return;
  // The frame with the boulders in the marker colour, a hit's white flash held back to the
  // frame as the player sees it.
  struct Held {
    PictureRef image;
    std::uint8_t hitFlag, flashShown;
  };
  std::vector<Held> held;
  for (ScriptedEnemy* o : boulders) {
    held.push_back({o->image, o->hitFlag, o->flashShown});
    o->image.pixels = MarkerSheet(*o);
    o->hitFlag = o->flashShown = 0;
  }
  RenderPlayFrame();
  const std::vector<std::int32_t> shown = [&] {
    std::vector<std::int32_t> counts;
    for (const ScriptedEnemy* o : boulders) counts.push_back(PixelsInSight(*o));
    return counts;
  }();
  const PlayerShip& ship = gPlayerShip;
  const std::int32_t farFace = ship.z + ship.depth / 2 - 1;
  for (std::size_t i = 0; i < boulders.size(); ++i) {
    ScriptedEnemy& o = *boulders[i];
    BoulderSight& sight = SightOf(o);
    if (sight.reachTick < 0) {
      if (sight.glimpseTick < 0 && shown[i] >= kGlimpsePixels) sight.glimpseTick = gFrameCounter;
      sight.inSight.push_back(shown[i] >= kGlimpsePixels && 2 * shown[i] >= DrawnPixels(o));
      if (o.z <= farFace) {
        sight.reachTick = gFrameCounter;
        sight.seenTick = SeenFrom(sight.inSight, gFrameCounter);
      }
    }
    sight.metCraft = sight.metCraft || ship.Overlaps(o);
    sight.damageTaken = std::max(sight.damageTaken, kBoulderHitPoints - o.hitPoints);
    o.image = held[i].image;
    o.hitFlag = held[i].hitFlag;
    o.flashShown = held[i].flashShown;
  }
  RenderPlayFrame();
  if (!gWatcher.frames.empty()) {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "stage%d-%04d.png", gGameProgress.stageIndex + 1, gFrameCounter);
    WriteBackBufferPng(gWatcher.frames / (gWatcher.prefix + name.data()));
  }
}

std::string BoulderLine(const BoulderSight& b) {
  std::array<char, 200> line{};
  std::snprintf(line.data(), line.size(),
                "boulder of tick %d: a glimpse at %d, in sight from %d, can reach the craft at %d: %d ticks (%d ms) "
                "in sight before; %s the craft, %d hit points shot off",
                b.spawnTick, b.glimpseTick, b.seenTick, b.reachTick, b.WarningTicks(), 60 * b.WarningTicks(),
                b.metCraft ? "met" : "missed", b.damageTaken);
  return line.data();
}

std::vector<BoulderSight> WatchBouldersOfStillCraft(std::int32_t stageIndex, unsigned seed,
                                                    const std::filesystem::path& frames) {
  const std::int32_t lastTick = LastBoulderTick(stageIndex);
  if (lastTick < 0) return {};
  const auto savedSteps = gPlaySteps;
  std::replace(gPlaySteps.begin(), gPlaySteps.end(), PlayStep{RenderPlayFrame}, PlayStep{DrawWatchingBoulders});
  gDataFile.difficulty = kNormal;
  gGameProgress = {};
  handheld::crt::srand(seed);
  ResetVolleyPhases();
  PlayerShip& ship = gPlayerShip;
  ship.age = 0;
  ship.testShield = {};
  ship.testShield.on = true;
  ship.attackLevel = 0;  // a player who never steers picks up nothing
  StartBoulderWatch(frames, "still-seed" + std::to_string(seed) + "-");
  EnterStage(stageIndex, 5);
  while (gFrameCounter <= lastTick + kPassingTicks) {
    gInputState = {};
    gInputState.fire = 1;
    RunCurrentScreen();
  }
  LeavePlay();
  ship.testShield = {};
  gPlaySteps = savedSteps;
  return EndBoulderWatch();
}

}  // namespace korvane::testing
