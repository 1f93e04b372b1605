// The golfer's swing and putt, the shot they fire, and the computer player's decision to
// swing.
#include <cstdio>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/club_panel.h"
#include "golf/round/computer_player.h"
#include "golf/round/strokes.h"
#include "golf/round/swing_panel.h"
#include "golf/rounds/game_data.h"
#include "handheld/crt.h"

namespace teevale2 {

namespace {

// The frame names' stems by character: swing frames end in "00" + nn, putt frames in nn.
struct FrameStems {
  const char* swing;
  const char* putt;
};
constexpr FrameStems kFrameStems[kGolferCharacters] = {
    {"golfer_1_00", "golfer_1_"}, {"golfer00", "golfer"}, {"golfer_f00", "golfer_f_put00"}};

// The club the computer plays becomes the club panel's: its group, and that group's club.
void TakeClub(GolfApp& app, const ClubPick& pick) {
  ClubPanel& panel = *static_cast<ClubPanel*>(app.clubPanel);
  panel.group = pick.group;
  panel.clubIndex[pick.group] = pick.index;
}

}  // namespace

void SwingPanel::FrameName(char (&name)[24], int character, bool putt, int frame) {
  const FrameStems& stems = kFrameStems[character >= 0 && character < kGolferCharacters ? character : 0];
  std::snprintf(name, sizeof name, "%s%02d.txr", putt ? stems.putt : stems.swing, frame);
}

int SwingPanel::TurnCharacter() const {
  const RoundPlayer* seat = Seat();
  if (gInputs.gameMode != kModePro || seat == nullptr || seat->profile < 0 || seat->profile >= kProfileCount) return 0;
  const int character = app_.gameData->profiles[seat->profile].character;
  return character >= 0 && character < kGolferCharacters ? character : 0;
}

bool SwingPanel::Putting() { return gInputs.clubGroup == 3; }

const TxrPicture* SwingPanel::Frame(int frame) const {
  const int character = TurnCharacter();
  if (Putting()) return puttFrames[character][frame < kPuttFrames ? frame : kPuttFrames - 1];
  return swingFrames[character][frame < kSwingFrames ? frame : kSwingFrames - 1];
}

// Each sequence is placed so that its ball lies where character 0's swing has it.
void SwingPanel::FramePosition(int& x, int& y) const {
  const int character = TurnCharacter();
  const int sequence = Putting() ? 1 : 0;
  x = golferX + offsetX + kFrameOffsetX[0][0] - kFrameOffsetX[character][sequence];
  y = golferY + offsetY + kFrameOffsetY[0][0] - kFrameOffsetY[character][sequence];
}

void SwingPanel::FireShot() {
  Ball& ball = *app_.ball;
  RoundPlayer* seat = Seat();
  const bool counted = seat != nullptr && app_.holeIndex >= 0 && app_.holeIndex < kHoleCount;
  // A retake puts the strokes back to what they were before this shot.
  if (counted) app_.strokesBeforeShot = seat->strokes[app_.holeIndex];
  ball.Shoot(ball.motion);
  ball.state = kBallMoving;
  if (counted) AddStrokes(seat->strokes[app_.holeIndex], 1);
}

void SwingPanel::DrawAnimation(GolfDisplay& display) {
  const bool putt = Putting();
  const SwingTiming& timing = putt ? kPuttTiming : kSwingTiming;
  const bool shown = gInputs.viewPreset == 0;
  int x = 0, y = 0;
  FramePosition(x, y);
  ++tick;
  if (shown && tick % timing.step == 0) {
    if (shownFrame_ != nullptr) display.RestoreRect(x, y, shownFrame_);
    shownFrame_ = Frame(tick / timing.step);
    display.DrawPictureRle(x, y, shownFrame_);
  }
  if (tick == timing.fireTick) FireShot();
  if (tick >= timing.endTick) {
    state = kSwingIdle;
    // The putter leaves the picture; a swing's last frame stays until the next redraw.
    if (putt && shown && shownFrame_ != nullptr) display.RestoreRect(x, y, shownFrame_);
    shownFrame_ = nullptr;
  }
}

void SwingPanel::PlayComputer() {
  RoundPlayer* seat = Seat();
  if (seat == nullptr) return;
  CourseScene& scene = *app_.scene;
  HoleModel& hole = scene.hole;
  const Vec3 pin = scene.pin.position;
  const bool aimed = seat->aimIndex >= 0 && seat->aimIndex < hole.AimPointCount();
  const Vec3 target = aimed ? hole.AimPoint(seat->aimIndex) : pin;
  const ComputerShot shot =
      PlanComputerShot(hole, app_.ball->motion.position, target, pin, scene.yardScale, handheld::crt::rand);
  TakeClub(app_, shot.club);
  power = shot.power;
  accuracy = shot.accuracy;
  spin = 0;
  app_.redrawFlags |= kRedrawFrame;
  StartAnimation();
}

}  // namespace teevale2
