// SwingPanel: the circular gauge through which a player swings (press to start the
// needle, release to set the power, press again as it comes back to set the accuracy,
// the height of that press choosing the spin), the golfer's swing or putt animation that
// fires the shot, and the computer player, which sets power and accuracy by itself after
// a short wait and runs the same animation.
//
// The panel places itself with its own offset rather than the display's landscape panel
// mapping: it draws with the panel x shift off and the y shift on, and keeps the x shift
// off while the aim panel (asked after it) tests a press.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"
#include "golf/engine/render_types.h"

namespace teevale2 {

struct RoundPlayer;
struct TxrPicture;

enum SwingState : int { kSwingIdle = 0, kSwingPower = 1, kSwingAccuracy = 2, kSwingAnimation = 3 };

inline constexpr int kGolferCharacters = 3;
inline constexpr int kSwingFrames = 33;
inline constexpr int kPuttFrames = 12;
// The needle's travel in degrees, and its marks: power zero (and perfect accuracy) and
// full power.
inline constexpr float kNeedleEnd = 276;
inline constexpr float kNeedleZero = 60;
inline constexpr float kNeedleFull = 240;
// The gauge ring's radii.
inline constexpr int kGaugeInner = 23;
inline constexpr int kGaugeOuter = 30;

// A swing sequence's timing: frames every `step` ticks, the shot at `fireTick`, the end
// at `endTick`.
struct SwingTiming {
  int step;
  int fireTick;
  int endTick;
};
inline constexpr SwingTiming kSwingTiming{1, 25, 32};
inline constexpr SwingTiming kPuttTiming{3, 24, 33};

class SwingPanel : public GolfScreen {
 public:
  explicit SwingPanel(GolfApp& app);

  int Init() override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int PenMove(int x, int y) override;
  int Update() override;
  int DrawBackground(GolfDisplay& display) override;
  int Draw(GolfDisplay& display) override;

  // The golfer position, gauge centre and panel offset of the display's current layout.
  void Layout();
  // Shoots the ball from where it lies, sets it moving and counts the stroke.
  void FireShot();
  void DrawGaugeSegment(GolfDisplay& display, int from, int to, std::uint16_t colour);
  // The screen point of a needle angle at a radius on the ring.
  void GaugePoint(int angle, int radius, int& x, int& y) const;

  // The frame pictures' names: "golfer_1_0000.txr", "golfer_1_00.txr", ...
  static void FrameName(char (&name)[24], int character, bool putt, int frame);
  // The golfer character of the turn (the profile's in pro rounds, else 0) and whether
  // the putt is played.
  int TurnCharacter() const;
  static bool Putting();

  std::int32_t state = kSwingIdle;
  float needle = 0;
  float drawnNeedle = 0;
  float needleSpeed = 0;
  const TxrPicture* gauge = nullptr;
  ProjectedVertex ring[4];
  std::int32_t ringPoints = 4;
  std::uint16_t colourLow = 0;       // rising below the power-zero mark
  std::uint16_t colourRising = 0;    // rising below full power
  std::uint16_t colourOver = 0;      // rising past full power
  std::uint16_t colourReturning = 0;
  std::int32_t centreX = 0;
  std::int32_t centreY = 0;
  // The engine reads these three for the shot.
  float& accuracy;
  float& power;
  std::int32_t tick = 0;
  const TxrPicture* swingFrames[kGolferCharacters][kSwingFrames] = {};
  const TxrPicture* puttFrames[kGolferCharacters][kPuttFrames] = {};
  std::int32_t golferX = 0;
  std::int32_t golferY = 0;
  std::int32_t& spin;
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  // Where each sequence's ball lies in its frames: by character, swing then putt.
  static constexpr std::int32_t kFrameOffsetX[kGolferCharacters][2] = {{63, 42}, {66, 43}, {70, 49}};
  static constexpr std::int32_t kFrameOffsetY[kGolferCharacters][2] = {{103, 103}, {106, 105}, {116, 116}};

 private:
  RoundPlayer* Seat() const;
  bool ComputerSeat() const;
  // Frames of the turn's sequence, and where they are drawn (without the panel mapping).
  const TxrPicture* Frame(int frame) const;
  void FramePosition(int& x, int& y) const;
  void StartAnimation();
  void StepNeedle();
  void PlayComputer();
  void DrawGauge(GolfDisplay& display);
  void DrawAnimation(GolfDisplay& display);

  GolfApp& app_;
  const TxrPicture* shownFrame_ = nullptr;  // the frame on screen, restored before the next
};

}  // namespace teevale2
