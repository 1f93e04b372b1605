/*
 * Gives the gallery tests a game they can drive step by step. Building the fixture clears the
 * program's globals, starts a headless device and, if asked, opens the main window. Tests then
 * send taps straight to that window, move time on with explicit waits followed by idle ticks, and
 * compare window pixels with the picture sheets. Sound requests are caught by a watcher and
 * collected in a list that tests empty as they read it.
 */
#include "support/gallery_fixture.h"

#include "core/device.h"
#include "core/system/crt_state.h"
#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/game_window.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/scene_pictures.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/stage_table.h"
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
#include "gallery/stages/meteor_shot_stage.h"
#include "gallery/stages/volcano_birds_stage.h"
#include "gallery/stages/seagulls_stage.h"
#include "gallery/stages/lane_timing_stage.h"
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
#include "handheld/gdi.h"
#include "handheld/mmsystem.h"
#include "handheld/resources.h"
#include "handheld/window.h"

namespace tumbalo::testing {
namespace {

// Held at file scope because the watcher receives only a sound id and has no fixture to write to.
std::vector<int> g_sounds;
void RecordSound(int id) { g_sounds.push_back(id); }

// Compares pixel by pixel and stops at the first difference. With skipKey, black sheet pixels
// count as transparent and are passed over, since whatever lies behind the sprite shows there.
bool SameAsSheet(HDC sheet, const SheetRect& source, int x, int y, bool skipKey) {
  for (int dy = 0; dy < source.h; ++dy) {
    for (int dx = 0; dx < source.w; ++dx) {
      const COLORREF want = GetPixel(sheet, source.x + dx, source.y + dy);
      if (skipKey && want == 0) continue;
      if (GetPixel(g.windowDc, x + dx, y + dy) != want) return false;
    }
  }
  return true;
}

}  // namespace

// Stage state lives in globals that outlast a single test, so whatever a test may change has to be
// put back here. A stage that gains such state needs its line in this list, or results would
// depend on the order of the tests.
void ResetGallery() {
  g = GalleryState{};
  gFront = FrontEndState{};
  gSchedule = StageSchedule{};
  ResetScenePictures();
  TurningTargetsStage::targets = {};
  TurningTargetsStage::remaining = 0;
  TurningTargetsStage::turnPhase = 0;
  TurningTargetsStage::explosionCounters = {};
  SlidingTargetsStage::rails = {};
  SlidingTargetsStage::explosionCounters = {};
  CrossTargetsStage::posts = {};
  CrossTargetsStage::spawnPhase = 0;
  CrossTargetsStage::explosionCounters = {};
  CrossTargetsStage::flightCounter = 0;
  CrossTargetsStage::riseOffset = 0;
  BullseyeTargetsStage::boards = {};
  JumpingFishStage::fish = {};
  SeagullsStage::fliers = {};
  TreeBirdsStage::birds = {};
  BeeSwarmStage::hive = {};
  BeeSwarmStage::bees = {};
  // Some counters do not start at zero: the bees and apples left begin at a full set of slots, and
  // the next balloon number at 1.
  BeeSwarmStage::beesLeft = BeeSwarmStage::kSlots;
  AppleCatchStage::apples = {};
  AppleCatchStage::catcher = {};
  AppleCatchStage::applesLeft = AppleCatchStage::kSlots;
  FindSampleStage::windows = {};
  FindSampleStage::turn = {};
  HamburgerStage::windows = {};
  HamburgerStage::turn = {};
  AppleShotStage::boat = {};
  GullCatchStage::fliers = {};
  GullCatchStage::boat = {};
  ClayPigeonsStage::discs = {};
  ClayPigeonsStage::sideFlag = 0;
  RobotMissilesStage::robots = {};
  RobotMissilesStage::missiles = {};
  RobotBombsStage::robots = {};
  RobotBombsStage::bombs = {};
  LavaBombsStage::volcanoes = {};
  LavaBombsStage::bombs = {};
  LavaBombsStage::beasts = {};
  LavaBombsStage::spawnToggle = 0;
  VolcanoBirdsStage::volcanoes = {};
  VolcanoBirdsStage::fliers = {};
  MeteorShotStage::volcanoes = {};
  MeteorShotStage::meteor = {};
  NumberedBalloonsStage::balloons = {};
  NumberedBalloonsStage::nextNumber = 1;
  CountdownFacesStage::faces = {};
  SmallFishStage::fish = {};
  OctopusStage::creatures = {};
  AsteroidsStage::asteroids = {};
  CometShotStage::comet = {};
  UfoFormationStage::formations = {};
  LaneTimingStage::runners = {};
  LaneTimingStage::lastPressed = 0;
  MixedLaneTimingStage::runners = {};
  MixedLaneTimingStage::lastPressed = 0;
  SetStageModules(AllStageModules());
}

// The globals are cleared before the device exists, and the watcher is in place before the window
// opens. A null resources pointer selects the game's own table. With createWindow false the test
// calls StartGame itself when it needs the window.
GalleryTest::GalleryTest(bool createWindow, const handheld::ResourceTable* resources) {
  ResetGallery();
  g_sounds.clear();
  gSoundRequestWatcher = RecordSound;
  handheld::Options options;
  options.gameName = "tumbalo";
  options.resources = resources != nullptr ? resources : &kResources;
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  if (createWindow) StartGame();
}

void GalleryTest::StartGame() {
  g.instance = handheld::ProgramInstance();
  RegisterGalleryClass();
  CreateMainWindow();
  // The intro's sound plays on a thread of its own: let that thread end and stop the
  // sound, so that a test starts from a quiet voice and an empty request list (the intro's
  // own test reads the event log).
  handheld::Device::Get().crt().JoinStarted();
  // Stopping comes after the join, as the thread could otherwise start its sound afterwards; the
  // list is cleared last to drop what the start-up requested.
  PlaySoundW(nullptr, nullptr, 0);
  g_sounds.clear();
}

// The window goes first, while the device that serves it is still there. A test may already have
// closed it, hence the IsWindow check. The watcher is removed last, so it still covers requests
// made during the shutdown.
GalleryTest::~GalleryTest() {
  if (g.mainWindow != nullptr && IsWindow(g.mainWindow)) DestroyWindow(g.mainWindow);
  device_.reset();
  gSoundRequestWatcher = nullptr;
}

// SendMessageW returns only after the window procedure has handled the tap, so a test can check
// the outcome at once. The position is packed with y in the high word and x in the low one, so x
// must not be negative.
void GalleryTest::Tap(int x, int y) {
  SendMessageW(g.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, static_cast<LPARAM>((y << 16) | x));
}

// The first tap dismisses the stage's opening card. No time is waited here, so the first idle tick
// of play is left to the test.
void GalleryTest::StartAndPlay(int code) {
  StartStage(code);
  Tap(200, 270);
}

// One idle tick follows each wait, and queued messages are not dispatched. The time is rounded up
// to whole steps: 45 ms in steps of 10 runs five ticks. stepMs must be above zero for the loop to
// end.
void GalleryTest::RunFor(int ms, int stepMs) {
  for (int t = 0; t < ms; t += stepMs) {
    Wait(stepMs);
    RunIdleTick();
  }
}

// Unlike RunFor, this empties the message queue before each idle tick, for tests that depend on
// posted messages.
void GalleryTest::PlayFor(int ms) {
  for (int t = 0; t < ms; t += 10) {
    Wait(10);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&message);
    RunIdleTick();
  }
}

// Hands over the ids in the order requested and leaves the list empty, so the next call reports
// only newer sounds.
std::vector<int> GalleryTest::TakeSounds() { return std::exchange(g_sounds, {}); }

bool GalleryTest::ShowsCommon(const SheetRect& source, int x, int y) const {
  return SameAsSheet(g.commonSheetDc, source, x, y, true);
}

bool GalleryTest::ShowsScene(const SheetRect& source, int x, int y) const {
  return SameAsSheet(g.sceneSheetDc, source, x, y, true);
}

// The scene sheet holds the background at the same coordinates as the window, so one position
// serves for both. Black is compared as well, so a sprite left over a black part of the background
// is noticed.
bool GalleryTest::ShowsBackground(int x, int y, int w, int h) const {
  return SameAsSheet(g.sceneSheetDc, SheetRect{x, y, w, h}, x, y, false);
}

COLORREF GalleryTest::WindowPixel(int x, int y) const { return GetPixel(g.windowDc, x, y); }

}  // namespace tumbalo::testing
