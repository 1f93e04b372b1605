// What a player meets of the big boulders: when each comes into sight on the screen as
// drawn (not hidden behind the craft, its glow or anything nearer), when it can first reach
// the craft, whether it met the craft and whether the craft's fire hit it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// The big boulder: a touch costs the whole health bar.
inline constexpr std::int32_t kBoulderKind = 30037;

// A glimpse of a boulder: this many of its pixels show on the screen as they are, nothing
// drawn or blended over them (a patch of about 6 x 6). It is in sight when at least half of
// it shows so, and no less than a glimpse.
inline constexpr std::int32_t kGlimpsePixels = 36;

struct BoulderSight {
  std::int32_t spawnTick = 0;     // the stage's tick it came on
  std::int32_t glimpseTick = -1;  // the first tick a glimpse of it showed
  // The first tick from which it was in sight on at least three ticks in four until it
  // could reach the craft: a boulder seen far off and then lost behind the craft, or only
  // glimpsed now and then behind it, comes as a surprise all the same.
  std::int32_t seenTick = -1;
  std::int32_t reachTick = -1;    // the first tick it was as near as the craft's far face
  bool metCraft = false;         // it met the craft's hit box
  std::int32_t damageTaken = 0;  // hit points it lost to the craft's fire
  // The ticks between coming into sight for good and being able to reach the craft: 0 when
  // it was not in sight as it could, -1 when it never could (shot down, or play ended
  // first).
  std::int32_t WarningTicks() const { return reachTick < 0 ? -1 : seenTick < 0 ? 0 : reachTick - seenTick; }

  std::vector<bool> inSight;  // tick by tick from its first frame until it could reach
};

// A watch on the boulders over a run of play: from its start, the play screen's drawing
// step must be DrawWatchingBoulders. With `frames` set, the frames drawn while a boulder is
// out are kept there as PNG files whose names begin with `prefix`.
void StartBoulderWatch(const std::filesystem::path& frames = {}, const std::string& prefix = {});
// Ends the watch: the boulders that came meanwhile, in the order they came.
std::vector<BoulderSight> EndBoulderWatch();

// The drawing step of a watched run: while a boulder is out, every frame is drawn, and
// first once with the boulders in a colour of their own to count what shows of them;
// otherwise none. The pilots read the world, not the picture, and drawing is most of a
// run's time.
void DrawWatchingBoulders();

// One boulder's line of a report.
std::string BoulderLine(const BoulderSight& b);

// Flies stage `stageIndex` (0 to 7) at Normal, the game's random numbers seeded with
// `seed`, with a shielded craft that holds fire and never steers (the fire's jitter still
// shakes it about), until the stage's last boulder has passed. Needs a started shell with
// the world installed.
std::vector<BoulderSight> WatchBouldersOfStillCraft(std::int32_t stageIndex, unsigned seed,
                                                    const std::filesystem::path& frames = {});

}  // namespace korvane::testing
