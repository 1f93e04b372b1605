// A whole game played headless in one process, from the logo to the hall of fame: the
// story skipped, the title menu's first item taken, a craft chosen, each briefing read,
// all eight stages flown by a shielded test pilot who holds fire, every stage boss
// beaten, then the ending, the staff roll and a name in the hall of fame, and back to the
// title menu. Fire is held on every screen outside play, as a player in a hurry would.
//
// For a designer: KORVANE_PLAY_REPORT=1 prints each stage's timing and the hits the pilot
// would have taken; KORVANE_PLAY_DIFFICULTY (0-2) and KORVANE_PLAY_CRAFT (0-2) change the
// game; KORVANE_PLAY_SHOTS=<folder> writes a frame of play every 15 seconds and around
// each boss as PNG files; KORVANE_PLAY_HITS=1 prints every hit with its stage, frame, the
// kind that hit and the boss's age.
//
// The README's picture of play near Jupiter (docs/korvane-play.png) is a frame of this run,
// and the run checks it is still the frame it plays, so that the picture cannot go stale: a
// change that moves it writes the new frame where the failure says, to be looked at and
// copied over the picture. The check is left out when frames are kept (drawing every frame
// takes the renderer's random numbers, so that run plays another game) or the game is
// changed by the variables above.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame_png.h"
#include "pilot_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/install_world.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/stage_end.h"
#include "stage_pilot.h"
#include "support/screenshot.h"

namespace korvane::testing {
namespace {

constexpr int kStages = 8;
// A boss that outlasts two minutes of steady fire is not one a player can learn to beat.
constexpr std::int32_t kMostBossTicks = 2000;
// A pilot that dodges what it sees takes a few hits a stage. Four craft's worth of hit
// points in one stage would mean fire that cannot be dodged: a wall with no gap, bursts on
// every side, enemies that arrive on top of the craft.
constexpr std::int32_t kMostStageDamage = 400;

int EnvNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

// The README's frame: stage 6, a frame this run draws (one in four).
constexpr std::int32_t kReadmeStage = 5;
constexpr std::int32_t kReadmeFrame = 1920;
const std::filesystem::path kReadmePicture = std::filesystem::path(SOURCE_DIR) / "docs" / "korvane-play.png";

// Whether the back buffer shows what the picture shows; if not, the frame is written
// in the test's working folder for a look.
void ExpectReadmePicture() {
  const handheld::testing::Screenshot picture = handheld::testing::ReadScreenshot(kReadmePicture);
  const std::vector<std::uint32_t> frame = BackBufferPixels();
  std::size_t differing = frame.size();
  if (picture.width == kScreenWidth && picture.height == kScreenHeight) {
    differing = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) differing += picture.At(x, y) != frame[static_cast<std::size_t>(y * kScreenWidth + x)];
    }
  }
  if (differing == 0) return;
  const std::filesystem::path written = std::filesystem::absolute("korvane-play.png");
  WriteBackBufferPng(written);
  ADD_FAILURE() << kReadmePicture << " is no longer stage 6's frame " << kReadmeFrame << " of this run (" << differing
                << " pixels differ): if the change is meant, look at " << written << " and copy it over the picture";
}

struct StageRecord {
  std::int32_t bossAt = -1;      // the stage's tick when its boss came
  std::int32_t beatenAt = -1;    // ... and when it was beaten
  std::int32_t hits = 0, damage = 0;
  std::int32_t levelAtBoss = 0;  // the craft's attack level when the boss came
};

// Play is drawn one frame in four unless frames are being kept: the run's other checks do
// not need the pictures, the other tests of play draw every frame, and drawing is most of
// the run's time.
bool gDrawEveryFrame = false;
void DrawSomeFrames() {
  if (gDrawEveryFrame || gFrameCounter % 4 == 0) RenderPlayFrame();
}

const Boss* StageBoss() {
  for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
    const auto* boss = dynamic_cast<const Boss*>(o);
    if (boss != nullptr && boss->stageBoss != 0) return boss;
  }
  return nullptr;
}

std::string Name(ScreenFunction screen) {
  const std::pair<ScreenFunction, const char*> names[] = {
      {LogoScreen, "logo"},         {StoryScreen, "story"},       {TitleMenuScreen, "title"},
      {CraftSelectScreen, "craft select"}, {BriefingScreen, "briefing"}, {PlayScreen, "play"},
      {EndingScreen, "ending"},     {StaffRollScreen, "staff roll"}, {HallOfFameScreen, "hall of fame"}};
  for (const auto& [function, name] : names) {
    if (function == screen) return name;
  }
  return "another screen";
}

class PlayThroughTest : public PilotTest {
 protected:
  void SetUp() override {
    PilotTest::SetUp();
    savedSteps_ = gPlaySteps;
    std::replace(gPlaySteps.begin(), gPlaySteps.end(), PlayStep{RenderPlayFrame}, PlayStep{DrawSomeFrames});
  }
  void TearDown() override {
    gPlaySteps = savedSteps_;
    gPlayerShip.testShield = {};
    PilotTest::TearDown();
  }

 private:
  std::array<PlayStep, kPlayStepCount> savedSteps_{};
};

TEST_F(PlayThroughTest, FromTheLogoThroughEveryStageAndBossToTheEndingStaffRollAndHallOfFame) {
  gDataFile.difficulty = EnvNumber("KORVANE_PLAY_DIFFICULTY", kNormal);
  const std::int32_t craft = EnvNumber("KORVANE_PLAY_CRAFT", 0);
  const char* shotsEnv = std::getenv("KORVANE_PLAY_SHOTS");
  const std::filesystem::path shots = shotsEnv != nullptr ? shotsEnv : "";
  gDrawEveryFrame = !shots.empty();
  const bool gameAsShipped = gDrawEveryFrame == false && std::getenv("KORVANE_PLAY_DIFFICULTY") == nullptr &&
                             std::getenv("KORVANE_PLAY_CRAFT") == nullptr;
  bool readmeFrameSeen = false;
  gPlayerShip.testShield = {};
  gPlayerShip.testShield.on = true;

  std::vector<std::string> screens;
  std::vector<StageRecord> stages(kStages);
  std::int32_t finalScore = 0;
  Enter(LogoScreen);
  for (int tick = 0; tick < 80000; ++tick) {
    const ScreenFunction screen = gCurrentScreen;
    if (screens.empty() || screens.back() != Name(screen)) screens.push_back(Name(screen));
    if (std::count(screens.begin(), screens.end(), "title") == 2) break;  // came round again
    if (screen == PlayScreen && gFrameCounter > 0) {
      FlyPilot();
    } else if (screen == CraftSelectScreen) {
      // Turn the carousel to the craft wanted, then confirm.
      const bool there = gGameProgress.craftType == craft && gCarouselTurn == 0;
      gInputState.right = there ? 0 : 1;
      gInputState.fire = there ? 1 : 0;
    } else {
      gInputState = {};
      gInputState.fire = 1;
    }
    const std::int32_t stage = gGameProgress.stageIndex;
    const std::int32_t hitsBefore = gPlayerShip.testShield.hits, damageBefore = gPlayerShip.testShield.damage;
    RunCurrentScreen();
    if (screen != PlayScreen || stage < 0 || stage >= kStages) continue;
    StageRecord& record = stages[static_cast<std::size_t>(stage)];
    record.hits += gPlayerShip.testShield.hits - hitsBefore;
    record.damage += gPlayerShip.testShield.damage - damageBefore;
    finalScore = gGameProgress.score;
    if (gCurrentScreen != PlayScreen || gGameProgress.stageIndex != stage) continue;
    const std::int32_t frame = gFrameCounter - 1;  // the frame just played
    if (std::getenv("KORVANE_PLAY_HITS") != nullptr && gPlayerShip.testShield.hits != hitsBefore) {
      const Boss* boss = StageBoss();
      std::printf("hit stage %d frame %d kind %d boss age %d craft at %d %d\n", stage + 1, frame,
                  gPlayerShip.testShield.lastKind, boss != nullptr ? boss->age : -1, gPlayerShip.x, gPlayerShip.y);
    }
    if (record.bossAt < 0 && StageBoss() != nullptr) {
      record.bossAt = frame;
      record.levelAtBoss = gPlayerShip.attackLevel;
    }
    if (record.beatenAt < 0 && gPlayView.status == kBossDying) record.beatenAt = frame;
    if (gameAsShipped && stage == kReadmeStage && frame == kReadmeFrame) {
      readmeFrameSeen = true;
      ExpectReadmePicture();
    }
    const bool shot = frame % 250 == 0 || (record.bossAt >= 0 && record.beatenAt < 0 && (frame - record.bossAt) % 100 == 60);
    if (!shots.empty() && shot) {
      WriteBackBufferPng(shots / ("stage" + std::to_string(stage + 1) + "-" + std::to_string(10000 + frame).substr(1) + ".png"));
    }
  }

  const std::vector<std::string> expected = {"logo",     "story", "title",    "craft select", "briefing", "play",
                                             "briefing", "play",  "briefing", "play",         "briefing", "play",
                                             "ending",   "staff roll", "hall of fame", "title"};
  EXPECT_EQ(screens, expected);
  if (EnvNumber("KORVANE_PLAY_REPORT", 0) != 0) {
    std::printf("difficulty %d, craft %d, score %d\n", gDataFile.difficulty, craft, finalScore);
    std::printf("stage  boss at  beaten in  level  hits  damage\n");
  }
  for (int s = 0; s < kStages; ++s) {
    const StageRecord& r = stages[static_cast<std::size_t>(s)];
    SCOPED_TRACE("stage " + std::to_string(s + 1));
    EXPECT_GE(r.bossAt, 0) << "the boss came";
    EXPECT_GE(r.beatenAt, 0) << "the boss was beaten";
    EXPECT_LE(r.beatenAt - r.bossAt, kMostBossTicks);
    EXPECT_LE(r.damage, kMostStageDamage) << "fire the pilot could not dodge";
    if (EnvNumber("KORVANE_PLAY_REPORT", 0) != 0) {
      std::printf("%5d  %7d  %9d  %5d  %4d  %6d\n", s + 1, r.bossAt, r.beatenAt - r.bossAt, r.levelAtBoss, r.hits,
                  r.damage);
    }
  }
  EXPECT_TRUE(readmeFrameSeen || !gameAsShipped) << "the run reached the README's frame";
  EXPECT_GT(finalScore, 0);
  EXPECT_GE(gNewPlace, 0) << "a finished game's score enters the hall of fame";
}

}  // namespace
}  // namespace korvane::testing
