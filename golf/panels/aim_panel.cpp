#include "golf/panels/aim_panel.h"

#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/panel_links.h"

namespace teevale2 {

namespace {

AimPanel* aimPanelInUse = nullptr;

void DrawSlopeGridOfPanel(GolfDisplay& display) {
  if (aimPanelInUse != nullptr) aimPanelInUse->DrawSlopeGrid(display);
}

}  // namespace

AimPanel::AimPanel(GolfApp& app) : aimOffset(gInputs.aimOffset), slopeGridOn(gInputs.slopeGridOn), app_(app) {
  Init();
  aimPanelInUse = this;
  gInputs.drawSlopeGrid = DrawSlopeGridOfPanel;
}

AimPanel::~AimPanel() {
  if (aimPanelInUse == this) {
    aimPanelInUse = nullptr;
    gInputs.drawSlopeGrid = nullptr;
  }
}

int AimPanel::Init() {
  GolfDisplay& display = *app_.display;
  gridBack = display.FindPicture("grid_back.txr");
  gridOff = display.FindPicture("grid_off.txr");
  gridOn = display.FindPicture("grid_on.txr");
  aimOffset = 0;
  gridPressed = 0;
  slopeGridOn = 1;
  // From deep blue-green in the hollows to bright aqua on the crests.
  for (int i = 0; i < kSlopeRampSize; ++i) ramp[i] = Rgb555(11 * i / 64 + 2, 142 * i / 64 + 21, 173 * i / 64 + 47);
  return 0;
}

// The button is laid out for portrait; in the landscape layout it stands 80 further
// right. The test moves the point itself, so it runs with the panel shift off (as the
// swing panel leaves it, whoever's turn it is).
bool AimPanel::GridButtonAt(int x, int y) const {
  if (app_.landscapeLayout == 1) x -= 80;
  GolfDisplay& display = *app_.display;
  const std::int32_t shift = display.panelXShift;
  display.panelXShift = 0;
  const bool hit = display.HitPicture(x, y, gridOn) != 0;
  display.panelXShift = shift;
  return hit;
}

int AimPanel::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  if (app_.onGreen == 1 && GridButtonAt(x, y)) gridPressed = 1;
  return 1;
}

bool AimPanel::TakeAim(int x) {
  if (!SwingIdle() || ComputerTurn(app_)) return false;
  aimOffset = (x - app_.display->viewport[2] / 2) / 3;
  return true;
}

int AimPanel::PenUp(int x, int y) {
  (void)y;
  if (gridPressed) {
    gridPressed = 0;
    slopeGridOn = 1 - slopeGridOn;
    app_.redrawFlags |= kRedrawFrame | kRenderScene;
  } else if (TakeAim(x)) {
    app_.redrawFlags |= kRedrawFrame;
  }
  return 0;
}

// A drag re-aims as it goes. The frame is redrawn over the saved scene; a render already
// asked for stays asked for.
int AimPanel::PenMove(int x, int y) {
  if (!gridPressed && TakeAim(x)) app_.redrawFlags |= kRedrawFrame;
  return GolfScreen::PenMove(x, y);
}

int AimPanel::DrawBackground(GolfDisplay& display) {
  DrawFlightRibbon(display);
  if (app_.onGreen == 1) {
    display.DrawPictureBlend(0, 0, gridBack);
    display.DrawPicture(0, 0, slopeGridOn ? gridOff : gridOn);
  }
  return 0;
}

int AimPanel::RampIndex(float height, float lowest, float highest) {
  if (!(highest > lowest)) return 0;
  const int index = static_cast<int>((height - lowest) * 64 / (highest - lowest));
  if (index > kSlopeRampSize - 1) return kSlopeRampSize - 1;
  return index < 0 ? 0 : index;
}

}  // namespace teevale2
