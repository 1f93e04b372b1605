// The rules while the ball flies, when it comes to rest and when it drops, and the camera
// views the flight calls for.
#include <cmath>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/panel_links.h"
#include "golf/round/round_screen.h"
#include "golf/round/strokes.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"
#include "golf/rounds/round_rules.h"
#include "handheld/crt.h"

namespace teevale2 {

namespace {

// A random value from 0 to 1, as the camera views draw it.
double Random01() { return handheld::crt::rand() / static_cast<double>(handheld::crt::kRandMax); }

// The view's yaw: turned off the line by `turn` degrees to the side of `z`.
float SideYaw(double z, double turn) { return static_cast<float>(z > 0 ? z + turn : z - turn + 360); }

}  // namespace

// The shot's own stroke is already on the count from FireShot, so this one is the penalty: a shot
// from a count of 0 leaves 2. The ball goes back even when there is no seat to charge.
void RoundScreen::OutOfBoundsInFlight() {
  phase = kPhaseShotOver;
  app_.ball->motion = app_.ball->shotStart;
  if (std::int32_t* strokes = SeatStrokes()) AddStrokes(*strokes, 1);
  ShowText(u"O B ", kRuleMessageTicks);
}

// Once a high shot starts to come down, the camera waits where it will land.
void RoundScreen::LandingView() {
  // z falls between -32 and 32, and its sign picks the side the camera looks from: 10 gives a yaw
  // of 150, -10 gives 210.
  const double z = 64 * Random01() - 53 + 21;
  GolfCamera& camera = *app_.camera;
  camera.own.position = {0, 47, -169};
  camera.own.angles = {2, SideYaw(z, 110 + 30), 0};
  camera.tracked.position = app_.ball->predictedLanding.position;
  // With launchRise at 0, FlightRules no longer takes the high-shot branch, so this view is set
  // once per shot and later frames test the ball's real position against the bounds.
  app_.ball->launchRise = 0;
  app_.redrawFlags = kRedrawFrame | kRenderScene;
}

// A ball that ran out of the picture is followed from above and to one side.
void RoundScreen::ChaseView() {
  // z runs from -49 to 49 here: 20 gives a yaw of 130, -20 gives 230.
  const double z = 98 * Random01() - 70 + 21;
  GolfCamera& camera = *app_.camera;
  camera.own.position = {0, 0, -110};
  camera.own.angles = {42, SideYaw(z, 110), 0};
  camera.tracked.position = app_.ball->motion.position;
  // Cleared so that the view is not set up afresh on each frame; it comes again only if the flag
  // is raised again.
  app_.ball->offScreen = 0;
  app_.redrawFlags = kRedrawFrame | kRenderScene;
}

void RoundScreen::FlightRules() {
  Ball& ball = *app_.ball;
  const float rise = ball.launchRise;
  if (rise > 0) {
    // The fall has to reach a share of the launch speed kept in launchRise: for a rise of 10, the
    // vertical velocity must pass below -2.1. A ball that has already bounced no longer counts.
    if (ball.motion.velocity.y < -0.21 * rise && ball.touchedGround == 0) {
      // The forecast landing decides here, so a high shot bound out of play ends in the air
      // without a landing view.
      if (ball.predictedOut != 0) {
        OutOfBoundsInFlight();
      } else {
        LandingView();
      }
    }
  } else if (app_.scene->hole.IsOutOfBounds(TruncateToInt(ball.motion.position.x),
                                            TruncateToInt(ball.motion.position.z))) {
    OutOfBoundsInFlight();
  }
  if (ball.offScreen != 0 && ball.touchedGround != 0) ChaseView();
}

// Gathers the facts of the lie, lets JudgeRest decide, then applies the verdict. The length and
// terrain must be taken before the ball is moved, since the move overwrites its resting place.
void RoundScreen::RestRules() {
  phase = kPhaseShotOver;
  Ball& ball = *app_.ball;
  CourseScene& scene = *app_.scene;
  HoleModel& hole = scene.hole;
  RoundPlayer* seat = Seat();
  // A reference into the ball, so assigning to it for the drop point moves the ball itself.
  Vec3& at = ball.motion.position;
  RestFacts facts;
  facts.terrain = hole.TerrainAt(TruncateToInt(at.x), TruncateToInt(at.z));
  facts.outOfBounds = hole.outOfBounds() != 0;
  facts.hitTree = ball.hitTree != 0;
  facts.cpu = seat != nullptr && seat->cpu != 0;
  // Length is measured over the ground and ignores height: 30 across and 40 along make 50 before
  // MeasureShot scales it.
  const float dx = at.x - ball.shotStart.position.x, dz = at.z - ball.shotStart.position.z;
  facts.length = MeasureShot(std::sqrt(dx * dx + dz * dz), scene.yardScale);
  facts.practiceDriving = RoundMode() == kModePractice && !PracticePutting();
  const RestVerdict verdict = JudgeRest(facts);
  if (seat != nullptr) {
    // The index may reach AimPointCount but not pass it; at that value PlayComputer aims at the
    // pin.
    if (verdict.nextAimPoint && seat->aimIndex < hole.AimPointCount()) ++seat->aimIndex;
    seat->lastYards = facts.length.yards;
  }
  std::int32_t* strokes = SeatStrokes();
  if (strokes != nullptr) AddStrokes(*strokes, verdict.penalty);
  if (verdict.backToShotStart) ball.motion = ball.shotStart;
  // Runs after the return to the shot's start, so if a verdict asks for both, the drop point is
  // sought from there.
  if (verdict.toDropPoint) at = hole.NearestDropPoint(at);
  if (verdict.cue >= 0) app_.display->PlayCue(verdict.cue);
  if (verdict.recordDrive) app_.gameData->RecordDrive(facts.length.yards);
  // On the driving range the hole's count stays at nothing.
  if (facts.practiceDriving && strokes != nullptr) *strokes = 0;
  ShowText(verdict.text, kRuleMessageTicks);
}

void RoundScreen::HoledRules() {
  phase = kPhaseShotOver;
  RoundPlayer* seat = Seat();
  std::int32_t* strokes = SeatStrokes();
  if (seat == nullptr || strokes == nullptr) return;
  const CourseScene& scene = *app_.scene;
  // Without a par table the hole is judged against a par of 0.
  const int par = scene.par != nullptr ? scene.par[app_.holeIndex] : 0;
  const HoledVerdict verdict = JudgeHoled(*strokes, par, PracticePutting());
  app_.display->PlayCue(kCueHoled);
  const RoundChoices* choices = TheRoundChoices();
  const int mode = RoundMode();
  const bool fullRound = choices != nullptr && EndsFullRound(app_.holeIndex, choices->holeSkip, mode);
  std::int32_t total = 0;
  // The total covers the whole card, and AddStrokes keeps it within range even with odd counts
  // from a saved game.
  for (std::int32_t hole : seat->strokes) AddStrokes(total, hole);
  GameData& data = *app_.gameData;
  if (mode == kModePro && seat->profile >= 0 && seat->profile < kProfileCount) {
    PlayerProfile& profile = data.profiles[seat->profile];
    // A negative category means that the result has no counter, and it must not be used as an
    // index.
    if (verdict.category >= 0) AddStrokes(profile.categoryCounts[verdict.category], 1);
    if (fullRound) {
      // Folded in after this hole's own category is counted and before RecordScore, which writes
      // the profiles to disk.
      for (int c = 0; c < kScoreCategories; ++c) AddStrokes(profile.categoryTotals[c], profile.categoryCounts[c]);
      data.RecordScore(total);
    }
  } else if (mode == kModeNormal && fullRound) {
    data.RecordScore(total);
  }
  // Takes the seat out of FarthestFromPin's search, so NextPlayer passes it over until
  // PlaceAllOnTee sets it playing again.
  seat->playing = 0;
  ShowText(verdict.text, kHoledMessageTicks);
}

}  // namespace teevale2
