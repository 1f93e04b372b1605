// AimPanel: the view itself as a panel. A tap or drag across the view turns the shot left
// or right of the target (the aim offset, whole degrees); the predicted flight of the
// next shot lies over the view as a translucent ribbon; on the green a button switches
// the slope grid, a net of coloured lines over the ground round the pin that shows its
// rise and fall. It takes every press that no other panel took.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"

namespace teevale2 {

struct TxrPicture;
struct MotionState;

inline constexpr int kSlopeGridSize = 21;   // points a side, -10 to 10 round the pin
inline constexpr int kSlopeRampSize = 64;
// The ribbon's grey, drawn half-blended.
inline constexpr std::uint16_t kRibbonColour = 0x6F7B;

class AimPanel : public GolfScreen {
 public:
  explicit AimPanel(GolfApp& app);
  ~AimPanel() override;
  AimPanel(const AimPanel&) = delete;
  AimPanel& operator=(const AimPanel&) = delete;

  int Init() override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int PenMove(int x, int y) override;
  int DrawBackground(GolfDisplay& display) override;
  // Drawn by the hole while the scene renders, when the grid is on.
  void DrawSlopeGrid(GolfDisplay& display);
  // The flight ribbon of the next shot; the real ball is left as it was.
  void DrawFlightRibbon(GolfDisplay& display);

  // The slope grid's colour for a height between the lowest and the highest.
  static int RampIndex(float height, float lowest, float highest);

  const TxrPicture* gridBack = nullptr;  // "grid_back.txr"
  const TxrPicture* gridOff = nullptr;   // "grid_off.txr": shown while the grid is on
  const TxrPicture* gridOn = nullptr;    // "grid_on.txr": shown while it is off
  // The engine reads these from its round inputs, so they are those fields.
  std::int32_t& aimOffset;    // whole degrees, 0 at the start of every turn
  std::int32_t gridPressed = 0;
  std::int32_t& slopeGridOn;  // 1 at set-up, kept for as long as the program runs
  float heights[kSlopeGridSize][kSlopeGridSize + 1] = {};
  std::uint16_t ramp[kSlopeRampSize] = {};

 private:
  // Aims by the point's distance from the middle of the view, for a human seat while the
  // swing is idle; false when the aim is not the player's to change.
  bool TakeAim(int x);
  bool GridButtonAt(int x, int y) const;
  void DrawRibbonSegment(GolfDisplay& display, const MotionState (&corners)[4]);

  GolfApp& app_;
};

}  // namespace teevale2
