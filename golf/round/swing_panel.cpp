// The swing gauge: the needle, the presses that set power, accuracy and spin, and the
// coloured ring that follows the needle.
#include "golf/round/swing_panel.h"

#include <algorithm>

#include "golf/engine/ball.h"
#include "golf/engine/round_inputs.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// The spin zones of the second press, by its height against the gauge centre.
constexpr int kTopSpinAbove = 14;
constexpr int kBackSpinBelow = 11;

// The ring is drawn in whole steps of two degrees.
int EvenDegrees(float needle) { return static_cast<int>(needle) / 2 * 2; }

}  // namespace

// accuracy, power and spin are references into gInputs, so each assignment to them in this class
// changes the shot inputs at once.
SwingPanel::SwingPanel(GolfApp& app)
    : accuracy(gInputs.accuracy), power(gInputs.power), spin(gInputs.spin), app_(app) {
  SwingPanel::Init();
}

int SwingPanel::Init() {
  GolfDisplay& display = *app_.display;
  // Must be found before Layout runs, because the centre is worked out from this picture's
  // position and size.
  gauge = display.FindPicture("gauge.txr");
  // The longest name, "golfer_f_put0011.txr", takes 21 characters with its terminator.
  char name[24];
  for (int character = 0; character < kGolferCharacters; ++character) {
    for (int frame = 0; frame < kSwingFrames; ++frame) {
      FrameName(name, character, false, frame);
      swingFrames[character][frame] = display.FindPicture(name);
    }
    for (int frame = 0; frame < kPuttFrames; ++frame) {
      FrameName(name, character, true, frame);
      puttFrames[character][frame] = display.FindPicture(name);
    }
  }
  colourLow = Rgb555(2, 2, 70);
  colourRising = Rgb555(2, 7, 170);
  colourOver = Rgb555(130, 2, 2);
  colourReturning = Rgb555(7, 170, 190);
  state = kSwingIdle;
  spin = 0;
  tick = 0;
  Layout();
  return 0;
}

void SwingPanel::Layout() {
  const bool landscape = app_.display->landscape != 0;
  golferX = landscape ? 52 : 54;
  golferY = 158;
  offsetX = landscape ? 46 : 5;
  offsetY = landscape ? 24 : -2;
  // The centre leaves out offsetX and offsetY, which GaugePoint adds. A gauge at x 100 and 60 wide
  // has its centre at 134.
  centreX = gauge->x + gauge->width / 2 + 4;
  centreY = gauge->y + gauge->height / 2 - (landscape ? 80 : 0);
}

RoundPlayer* SwingPanel::Seat() const { return app_.gameData != nullptr ? app_.gameData->CurrentSeat() : nullptr; }

// False also when there is no seat, so callers that need a human player test Seat() as well.
bool SwingPanel::ComputerSeat() const {
  const RoundPlayer* seat = Seat();
  return seat != nullptr && seat->cpu != 0;
}

int SwingPanel::PenDown(int x, int y) {
  GolfDisplay& display = *app_.display;
  display.panelXShift = 0;
  // Between turns there is nobody to swing for.
  if (Seat() == nullptr || ComputerSeat()) return 0;
  // The gauge is drawn shifted by the panel's offset, so the point is shifted back before the
  // test. A miss returns with the x shift still off, as the aim panel needs it.
  if (!display.HitPicture(x - offsetX, y - offsetY, gauge)) return 0;
  GolfScreen::PenDown(x, y);
  // Only the idle and accuracy states react to a press; in the others the gauge takes the press
  // and changes nothing.
  if (state == kSwingIdle) {
    needle = 13;
    // Starting from 0 makes the first DrawGauge fill the ring from its beginning up to the needle.
    drawnNeedle = 0;
    needleSpeed = 0;
    state = kSwingPower;
  } else if (state == kSwingAccuracy) {
    // A press at needle 60 gives 0, at 90 gives 0.5 and at 30 gives -0.5; from 120 upward it is
    // held at 1.
    accuracy = std::clamp(static_cast<float>((needle - kNeedleZero) / 60), -1.0f, 1.0f);
    const int c = offsetY + centreY;
    // Screen y grows downward. With the centre at 100, a press above 86 gives 0, one below 111
    // gives 2, and 86 to 111 gives 1.
    spin = y < c - kTopSpinAbove ? 0 : y > c + kBackSpinBelow ? 2 : 1;
    StartAnimation();
    app_.redrawFlags = kRedrawFrame;
  }
  display.panelXShift = 1;
  return 1;
}

int SwingPanel::PenUp(int, int) {
  GolfDisplay& display = *app_.display;
  display.panelXShift = 0;
  if (Seat() == nullptr || ComputerSeat()) return 0;
  // A release at needle 150 gives 0.5 + 0.02 = 0.52, and one below the zero mark gives 0.02. If
  // the needle has already run to its end, StepNeedle has set the power and this release changes
  // nothing.
  if (state == kSwingPower) {
    // The needle keeps its speed, so it rises a little further before it turns.
    power = static_cast<float>(std::max(0.0f, (needle - kNeedleZero) / 180) + 0.02);
    state = kSwingAccuracy;
  }
  display.panelXShift = 1;
  return 0;
}

int SwingPanel::PenMove(int x, int y) {
  if (Seat() == nullptr || ComputerSeat()) return 0;
  GolfDisplay& display = *app_.display;
  display.panelXShift = 0;
  GolfScreen::PenMove(x, y);
  display.panelXShift = 1;
  return 0;
}

// The panels hide while the golfer swings; the shot goes off at the animation's fire tick.
void SwingPanel::StartAnimation() {
  app_.panelsActive = 0;
  // DrawAnimation counts up from here and fires on one exact tick, so a leftover count could pass
  // that tick without a shot.
  tick = 0;
  state = kSwingAnimation;
}

// Moves the needle one step per Update. The speed is kept between the two states, which makes the
// needle slow down and turn rather than jump back.
void SwingPanel::StepNeedle() {
  if (state == kSwingPower) {
    needleSpeed = static_cast<float>(needleSpeed + 0.21);
    // Starting from rest, the cap is reached on the 15th step.
    if (needleSpeed > 3.1f) needleSpeed = 3.1f;
    needle += needleSpeed;
    if (needle > kNeedleEnd) {
      // Held to the end: full power and more.
      needle = kNeedleEnd;
      // This comes to 216 / 180 + 0.02 = 1.22, the most power the gauge gives.
      power = static_cast<float>((kNeedleEnd - kNeedleZero) / 180 + 0.02);
      state = kSwingAccuracy;
    }
  } else if (state == kSwingAccuracy) {
    needleSpeed = static_cast<float>(needleSpeed - 0.31);
    if (needleSpeed < -3.6f) needleSpeed = -3.6f;
    // Just after the power is set the speed is still upward, so the needle is held at the end mark
    // until the speed turns negative.
    needle = std::min(needle + needleSpeed, kNeedleEnd);
    // The limit is 0 and not the zero mark at 60, which leaves room for a late press with negative
    // accuracy.
    if (needle < 0) {
      // Never pressed again: the swing goes off with the worst accuracy.
      needle = 0;
      accuracy = -1;
      app_.redrawFlags = kRedrawFrame;
      spin = 0;
      StartAnimation();
    }
  }
}

int SwingPanel::Update() {
  StepNeedle();
  // The idle test keeps the computer from planning again while its own animation runs.
  if (state == kSwingIdle && ComputerSeat() && app_.FrameCounter() > 80) PlayComputer();
  return 0;
}

void SwingPanel::GaugePoint(int angle, int radius, int& x, int& y) const {
  // The ring is turned by 30: needle 60 is looked up at 90. The same turn must be used for both
  // coordinates.
  x = static_cast<int>(CosOf(angle + 30) * static_cast<float>(radius)) + centreX + offsetX - 1;
  y = static_cast<int>(SinOf(angle + 30) * static_cast<float>(radius)) + centreY + offsetY;
}

void SwingPanel::DrawGaugeSegment(GolfDisplay& display, int from, int to, std::uint16_t colour) {
  // The corners go outer, inner, inner, outer, so the outline runs round the segment without
  // crossing itself.
  const int angles[4] = {from, from, to, to};
  const int radii[4] = {kGaugeOuter, kGaugeInner, kGaugeInner, kGaugeOuter};
  for (int i = 0; i < ringPoints; ++i) {
    ring[i] = ProjectedVertex{};
    GaugePoint(angles[i], radii[i], ring[i].sx, ring[i].sy);
  }
  display.FillPolygon(ring, ringPoints, colour);
}

void SwingPanel::DrawGauge(GolfDisplay& display) {
  const int now = EvenDegrees(needle);
  const int drawn = EvenDegrees(drawnNeedle);
  std::uint16_t colour = colourReturning;
  if (state == kSwingPower) colour = needle < kNeedleZero ? colourLow : needle < kNeedleFull ? colourRising : colourOver;
  // Only the band the needle passed since the last draw is painted: from 20 to 26 makes three
  // segments. When the needle falls, the ends swap and the same band is painted over in the
  // returning colour.
  for (int a = std::min(now, drawn); a < std::max(now, drawn); a += 2) DrawGaugeSegment(display, a, a + 2, colour);
  drawnNeedle = needle;
  display.MarkDirtyPicture(offsetX + 2, offsetY - (display.landscape ? 80 : 0), gauge);
}

int SwingPanel::Draw(GolfDisplay& display) {
  // The shifts are put back at the end, because PenDown and PenMove leave the x shift set for
  // other panels.
  const std::int32_t keepX = display.panelXShift, keepY = display.panelYShift;
  display.panelXShift = 0;
  display.panelYShift = 1;
  if (state == kSwingPower || state == kSwingAccuracy) DrawGauge(display);
  // The animation's tick advances here, so the shot is fired from drawing and not from Update.
  if (state == kSwingAnimation) DrawAnimation(display);
  display.panelXShift = keepX;
  display.panelYShift = keepY;
  return 0;
}

int SwingPanel::DrawBackground(GolfDisplay& display) {
  const std::int32_t keepX = display.panelXShift, keepY = display.panelYShift;
  display.panelXShift = 0;
  display.panelYShift = 1;
  if (gInputs.viewPreset == 0) {
    int x = 0, y = 0;
    FramePosition(x, y);
    // Kept as the shown frame so that DrawAnimation restores the picture under it before drawing
    // its first frame.
    shownFrame_ = Frame(0);
    display.DrawPictureRle(x, y, shownFrame_);
  }
  if (Seat() != nullptr && !ComputerSeat()) display.DrawPictureBlend(offsetX, offsetY, gauge);
  display.panelXShift = keepX;
  display.panelYShift = keepY;
  return 0;
}

}  // namespace teevale2
