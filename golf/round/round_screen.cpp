// The round screen's panels, input and drawing.
#include "golf/round/round_screen.h"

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
#include "golf/round/swing_panel.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// The hooks are plain function pointers and cannot capture a screen, so they find it through
// theApp when called; the pointer must be set by then and be of this type.
RoundScreen& Round() { return *static_cast<RoundScreen*>(theApp->roundScreen); }
SwingPanel& Swing() { return *static_cast<SwingPanel*>(theApp->swingPanel); }

// What the panels ask of the round: the swing's state and layout, the club popup, and
// playing a turn again after a retake.
void LinkPanels() {
  panelLinks.swingState = [] { return static_cast<int>(Swing().state); };
  panelLinks.layoutSwing = [] { Swing().Layout(); };
  panelLinks.openClubPopup = [] { Round().clubPopup = 1; };
  // Only the phase changes here. The turn starts in a later Update, through Phase21, not inside
  // the panel's own call.
  panelLinks.replayTurn = [] { Round().phase = kPhaseShotOver; };
}

}  // namespace

RoundScreen::RoundScreen(GolfApp& app) : app_(app) { RoundScreen::Init(); }

int RoundScreen::Init() {
  aim_ = static_cast<AimPanel*>(app_.aimPanel);
  swing_ = static_cast<SwingPanel*>(app_.swingPanel);
  status_ = static_cast<StatusPanel*>(app_.statusPanel);
  club_ = static_cast<ClubPanel*>(app_.clubPanel);
  menu_ = static_cast<MenuPanel*>(app_.menuPanel);
  wind_ = static_cast<WindPanel*>(app_.windPanel);
  GolfScreen* const list[kRoundPanelCount] = {aim_, swing_, status_, club_, menu_, wind_};
  for (int i = 0; i < kRoundPanelCount; ++i) panels[i] = list[i];
  penOwner = 0;
  phase = kPhasePlaying;
  text[0] = 0;
  clubPopup = 0;
  LinkPanels();
  return 0;
}

RoundPlayer* RoundScreen::Seat() { return app_.gameData != nullptr ? app_.gameData->CurrentSeat() : nullptr; }

// Also null when holeIndex is off the course. The pointer reaches into the seat's own array, so
// writing through it changes the score.
std::int32_t* RoundScreen::SeatStrokes() {
  RoundPlayer* seat = Seat();
  if (seat == nullptr || app_.holeIndex < 0 || app_.holeIndex >= kHoleCount) return nullptr;
  return &seat->strokes[app_.holeIndex];
}

int RoundScreen::PenDown(int x, int y) {
  penHeld_ = true;
  if (clubPopup) return 0;
  if (app_.panelsActive == 1) {
    GolfDisplay& display = *app_.display;
    display.panelXShift = 1;
    // The first panel to return 1 becomes penOwner, and the moves and the release then go to it.
    // Going backwards gives panels drawn later the first chance at the press.
    for (int i = panelCount - 1; i >= 0; --i) {
      if (panels[i]->PenDown(x, y) == 1) {
        penOwner = i;
        break;
      }
    }
    display.panelXShift = 0;
  }
  GolfScreen::PenDown(x, y);
  return 0;
}

int RoundScreen::PenUp(int x, int y) {
  penHeld_ = false;
  GolfDisplay& display = *app_.display;
  // Tested before the others, so the release that ends the back view reaches neither the popup nor
  // a panel.
  if (gInputs.viewPreset == kViewBack && app_.panelsActive == 0) {
    // The back view hid the panels: a tap brings them back in the normal view.
    app_.panelsActive = 1;
    menu_->SetView(kViewNormal);
  } else if (clubPopup) {
    const TxrPicture* popup = club_->clubMenu;
    // The popup is drawn 80 to the right in landscape, so the hit test takes the same 80 off; this
    // must match DrawBackground. A tap outside leaves the popup open.
    const int shift = display.landscape ? 80 : 0;
    if (display.HitPicture(x - shift, y, popup)) {
      // The added 1 keeps the last pixels inside four columns: with a width of 203 a column is 51
      // wide and offset 202 gives 3, where 50 would give 4. Columns run against the groups, so the
      // leftmost is group 3.
      const int column = (x - popup->x - shift) / (popup->width / 4 + 1);
      club_->group = 3 - column;
      clubPopup = 0;
      app_.redrawFlags |= kRedrawFrame;
    }
  } else if (app_.panelsActive == 1) {
    display.panelXShift = 1;
    // The owner gets the release even if the pen has left its area, so it can finish what the
    // press began.
    panels[penOwner]->PenUp(x, y);
    display.panelXShift = 0;
  }
  return 0;
}

int RoundScreen::PenMove(int x, int y) {
  if (clubPopup || !penHeld_) return 0;
  if (app_.panelsActive == 1) {
    GolfDisplay& display = *app_.display;
    display.panelXShift = 1;
    panels[penOwner]->PenMove(x, y);
    display.panelXShift = 0;
  }
  GolfScreen::PenMove(x, y);
  return 0;
}

int RoundScreen::Update() {
  // An open club popup halts the round: no phase change, ball movement or camera step happens
  // until a group is picked.
  if (clubPopup) return 0;
  switch (phase) {
    case kPhaseShotOver:
      // Phase21 may set kPhaseHoleOver, which is then handled in a later Update rather than this
      // one.
      Phase21();
      break;
    case kPhaseHoleOver:
      Phase22();
      break;
    default:
      PlayTick();
      break;
  }
  return 0;
}

void RoundScreen::PlayTick() {
  if (app_.panelsActive == 1) {
    for (GolfScreen* panel : panels) panel->Update();
  }
  Ball& ball = *app_.ball;
  app_.scene->Update();
  ball.Tick();
  // Separate tests, not a chain: each reads the state again, so a ball that Tick has just stopped
  // gets its rules at once, and a state changed by one set of rules can reach the next in the same
  // tick.
  if (ball.state == kBallMoving) FlightRules();
  if (ball.state == kBallStopped) RestRules();
  if (ball.state == kBallHoled) HoledRules();
  app_.camera->Update();
  // The back view shows the hole without the panels until the next tap.
  if (gInputs.viewPreset == kViewBack && app_.panelsActive == 1) app_.panelsActive = 0;
}

int RoundScreen::DrawBackground(GolfDisplay& display) {
  // The scene is saved before any panel is drawn, so the saved background holds no panels. A
  // redraw with only kRedrawFrame can then restore it and draw the panels anew without rendering
  // the scene.
  if (app_.redrawFlags & kRenderScene) {
    app_.scene->Render(display, *app_.ball, *app_.camera);
    display.SaveBackground();
    display.MarkAllDirty();
  }
  if (app_.redrawFlags & kRedrawFrame) {
    display.RestoreBackground();
    display.MarkAllDirty();
    if (app_.panelsActive == 1) {
      display.panelXShift = 1;
      for (GolfScreen* panel : panels) panel->DrawBackground(display);
      display.panelXShift = 0;
    }
  }
  // Drawn last, so that it lies over the panels.
  if (clubPopup) display.DrawPicture(display.landscape ? 80 : 0, 0, club_->clubMenu);
  return 0;
}

int RoundScreen::Draw(GolfDisplay& display) {
  app_.camera->BuildView(display);
  if (app_.redrawFlags != 0) DrawBackground(display);
  app_.ball->Draw(display);
  // The panels' Draw follows the ball, so what they paint here covers it, while their backgrounds
  // lie beneath it.
  display.panelXShift = 1;
  if (app_.panelsActive == 1) {
    for (GolfScreen* panel : panels) panel->Draw(display);
  } else if (swing_->state == kSwingAnimation) {
    // A shot taken in the back view still goes off.
    swing_->Draw(display);
  }
  display.panelXShift = 0;
  return 0;
}

}  // namespace teevale2
