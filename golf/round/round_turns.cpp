// Holes and turns: every seat on the tee, the farthest from the pin plays next, and after
// the last seat holes out the score card, then the next hole played or the finish.
#include <cmath>
#include <string>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/aim_panel.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/panel_links.h"
#include "golf/panels/status_panel.h"
#include "golf/panels/wind_panel.h"
#include "golf/round/round_screen.h"
#include "golf/round/swing_panel.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"
#include "golf/rounds/round_rules.h"

namespace teevale2 {

namespace {

float GroundDistance(const Vec3& a, const Vec3& b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool RoundScreen::StartHole() {
  CourseScene& scene = *app_.scene;
  // A new round may follow one left half way (New game, Quit from the menu).
  phase = kPhasePlaying;
  clubPopup = 0;
  if (app_.gameData == nullptr || !scene.LoadHole(app_.holeIndex)) {
    app_.ShowScreen(kTitleScreen);
    return false;
  }
  app_.gameData->PlaceAllOnTee(scene.tee);
  app_.gameData->currentSeat = -1;
  StartTurn();
  app_.ball->shotStart = app_.ball->motion;
  app_.strokesBeforeShot = 0;
  return true;
}

int RoundScreen::ResumeRound() {
  if (app_.gameData == nullptr) return 1;
  app_.gameData->currentSeat = -1;
  phase = kPhasePlaying;
  clubPopup = 0;
  swing_->state = kSwingIdle;
  return StartTurn();
}

int RoundScreen::StartTurn() {
  GameData& data = *app_.gameData;
  CourseScene& scene = *app_.scene;
  HoleModel& hole = scene.hole;
  Ball& ball = *app_.ball;
  data.StoreTurn();
  ball.state = kBallReady;
  if (data.NextPlayer(scene.pin) == 1) return 1;
  const RoundPlayer& seat = *data.CurrentSeat();
  const Vec3 pin = scene.pin.position;
  const bool aimed = seat.cpu != 0 && seat.aimIndex >= 0 && seat.aimIndex < hole.AimPointCount();
  const Vec3 target = aimed ? hole.AimPoint(seat.aimIndex) : pin;
  Vec3& at = ball.motion.position;
  at.y = hole.HeightAt(at.x, at.z);
  status_->lie = hole.TerrainAt(TruncateToInt(at.x), TruncateToInt(at.z));
  swing_->state = kSwingIdle;
  app_.onGreen = 0;
  club_->ChooseClub(GroundDistance(at, target));
  if (status_->lie == kGreen) {
    club_->group = kPutterGroup;
    app_.onGreen = 1;
  }
  if (status_->lie == kBunker && GroundDistance(at, pin) < 110 * scene.yardScale) {
    club_->group = kWedgeGroup;
    club_->clubIndex[kWedgeGroup] = 1;
  }
  ball.AimAt(target.x, target.y, target.z);
  app_.camera->TrackBall(ball.motion, pin, gInputs.viewPreset);
  aim_->aimOffset = 0;
  menu_->SetView(gInputs.viewPreset);
  wind_->NewWind();
  app_.redrawFlags = kRedrawFrame | kRenderScene;
  app_.panelsActive = 1;
  app_.ResetFrameCounter();
  std::u16string name(seat.name, kSeatNameRoom);
  name.resize(name.find(u'\0') == std::u16string::npos ? name.size() : name.find(u'\0'));
  ShowText(u"Player " + name + u" ' turn", kRuleMessageTicks);
  return 0;
}

void RoundScreen::ShowText(const std::u16string& message, int ticks) {
  const std::size_t length = message.size() < kRoundTextRoom - 1 ? message.size() : kRoundTextRoom - 1;
  message.copy(text, length);
  text[length] = 0;
  app_.ShowMessage(text, kMessageInfo, ticks);
}

// The shot is over: the next turn, or the score card when the hole is done.
void RoundScreen::Phase21() {
  phase = kPhasePlaying;
  if (StartTurn() == 1) {
    phase = kPhaseHoleOver;
    app_.ShowScreen(kScoreCardScreen);
  }
}

// The hole is over: the putting green starts again; otherwise the next hole played, or
// the finish after the last.
void RoundScreen::Phase22() {
  phase = kPhasePlaying;
  if (PracticePutting()) {
    for (RoundPlayer& seat : app_.gameData->seats) {
      if (seat.active != 0 && app_.holeIndex >= 0 && app_.holeIndex < kHoleCount) seat.strokes[app_.holeIndex] = 0;
    }
    StartHole();
    return;
  }
  const RoundChoices* choices = TheRoundChoices();
  static constexpr std::int32_t kNoneSkipped[kHoleCount] = {};
  app_.holeIndex = NextHole(app_.holeIndex, choices != nullptr ? choices->holeSkip : kNoneSkipped);
  if (app_.holeIndex >= kHoleCount) {
    // Without the finish screen the round ends on the title.
    app_.ShowScreen(app_.screens[kFinishScreen] != nullptr ? kFinishScreen : kTitleScreen);
    return;
  }
  StartHole();
}

}  // namespace teevale2
