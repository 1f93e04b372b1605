/*
 * Runs the menu column by hit-testing on the press and acting on the release. PenDown notes which
 * main button, popup item or view item was met and lights it; PenUp hands these to RunMainAction,
 * RunAction and SetView, then forgets them. The popup and the view menu exclude each other, as
 * opening either closes the other. Changes are shown by raising the app's redraw flags, and a
 * scene render is asked for only where the aim, view or layout changes.
 */
#include "golf/panels/menu_panel.h"

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/panel_links.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// Before a scene exists (never in the program) the map bounds have a place of their own.
int noSceneBounds[4] = {0, 0, 0, 0};

// The choice is made once, when the panel is built: a scene attached later does not replace the
// stand-by bounds.
int (&BoundsOf(GolfApp& app))[4] { return app.scene != nullptr ? app.scene->mapBounds : noSceneBounds; }

// The main buttons' places (portrait); the view button moves up without the map.
constexpr int kColumnX = 191;
constexpr int kMenuButtonY = 2;
constexpr int kMapButtonY = 15;
constexpr int kViewButtonY = 28;
constexpr int kViewButtonMapY = 113;
// The view button also starts at 28 when the map is hidden. The two don't clash, because the map
// area is tested only while the map is shown, and the button then stands at 113.
constexpr int kMapAreaTop = 28;
constexpr int kMapAreaBottom = 112;  // exclusive
constexpr int kPopupX = 119;
constexpr int kViewMenuX = 143;

}  // namespace

MenuPanel::MenuPanel(GolfApp& app) : mapBounds(BoundsOf(app)), viewPreset(gInputs.viewPreset), app_(app) { Init(); }

int MenuPanel::Init() {
  GolfDisplay& d = *app_.display;
  menuBack = d.FindPicture("menu_back.txr");
  menuFrame = d.FindPicture("menu_frame.txr");
  menuOn = d.FindPicture("menu_on.txr");
  viewOn = d.FindPicture("view_on.txr");
  bigBack = d.FindPicture("menubig_back.txr");
  bigFrame = d.FindPicture("menubig_frame.txr");
  popBack = d.FindPicture("pop_menu_back.txr");
  popFrame = d.FindPicture("pop_menu_frame.txr");
  popOn = d.FindPicture("pop_menu_on.txr");
  popFramePro = d.FindPicture("pop_menu_frame_pro.txr");
  viewMenuBack = d.FindPicture("v_menu_back.txr");
  viewMenuFrame = d.FindPicture("v_menu_frame.txr");
  viewMenuOn = d.FindPicture("v_menu_on.txr");
  // The order must follow the view presets, since the drawing picks a label by the preset's
  // number.
  const char* const labels[4] = {"normal_view_on.txr", "down_view_on.txr", "top_view_on.txr", "back_view_on.txr"};
  for (int i = 0; i < 4; ++i) viewLabels[i] = d.FindPicture(labels[i]);
  popupOpen = viewMenuOpen = mapShown = 0;
  pressedMain = pressedPopup = pressedView = -1;
  litMain = litPopup = litView = -1;
  viewPreset = kViewNormal;
  return 0;
}

// Presets stack by the highlight's height; the two layout items sit lower, 13 apart.
int MenuPanel::ViewItemY(int item) const {
  // With a highlight 12 high, the presets start 4, 17 and 30 below the menu's top.
  if (item < kItemPortrait) return ViewMenuTop() + item * (viewMenuOn->height + 1) + 4;
  // The drawing places a lit layout item at 13 * item + 6; the two formulas agree only while
  // kItemPortrait is 4, as 13 * 4 + 6 = 58.
  return ViewMenuTop() + 13 * (item - kItemPortrait) + 58;
}

int MenuPanel::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  const GolfDisplay& d = *app_.display;
  int hit = 0;
  const int viewY = mapShown ? kViewButtonMapY : kViewButtonY;
  // The map area is compared with the raw x further down, so its left edge takes the landscape
  // shift here: 191 becomes 271.
  const int mapLeft = kColumnX + (app_.landscapeLayout == 1 ? 80 : 0);
  int main = -1;
  if (d.HitPictureAt(x, y, kColumnX, kMenuButtonY, menuOn)) main = kMenuButton;
  else if (d.HitPictureAt(x, y, kColumnX, kMapButtonY, menuOn)) main = kMapButton;
  else if (d.HitPictureAt(x, y, kColumnX, viewY, viewOn)) main = kViewButton;
  else if (mapShown && x >= mapLeft && x < mapLeft + menuOn->width && y >= kMapAreaTop && y < kMapAreaBottom) main = kMapArea;
  // The three groups are tested independently, so one press can be noted in more than one; PenUp
  // sorts out which still count.
  if (main >= 0) {
    pressedMain = litMain = main;
    hit = 1;
  }
  if (popupOpen) {
    for (int i = 0; i < kPopupItems; ++i) {
      if (d.HitPictureAt(x, y, kPopupX, 13 * i + 9, popOn)) {
        pressedPopup = litPopup = i;
        hit = 1;
        break;
      }
    }
  }
  if (viewMenuOpen) {
    int item = -1;
    for (int i = 0; i < kItemPortrait; ++i) {
      if (d.HitPictureAt(x, y, kViewMenuX, ViewItemY(i), viewMenuOn)) {
        item = i;
        break;
      }
    }
    // The layout items win over a preset.
    for (int i = kItemPortrait; i < kViewItems; ++i) {
      if (d.HitPictureAt(x, y, kViewMenuX, ViewItemY(i), viewMenuOn)) {
        item = i;
        break;
      }
    }
    if (item >= 0) {
      pressedView = litView = item;
      hit = 1;
    }
  }
  if (hit) app_.redrawFlags |= kRedrawFrame;
  return hit;
}

int MenuPanel::PenUp(int x, int y) {
  // The main button goes first because it may close a menu: if the view button shuts the popup,
  // the test below drops a popup item noted by the same press. A menu opened here has no item
  // noted yet, so nothing in it runs on this release.
  if (pressedMain >= 0) RunMainAction(pressedMain, x, y);
  if (popupOpen && pressedPopup >= 0) RunAction(pressedPopup);
  if (viewMenuOpen && pressedView >= 0) SetView(pressedView);
  pressedMain = pressedPopup = pressedView = -1;
  return 0;
}

void MenuPanel::RunMainAction(int button, int x, int y) {
  switch (button) {
    case kMenuButton:
      popupOpen = !popupOpen;
      // The button stays lit while its menu is open; closing the menu puts the light out.
      if (popupOpen) {
        viewMenuOpen = 0;
        litView = -1;
      } else {
        litMain = litPopup = -1;
      }
      break;
    case kMapButton:
      // In practice putting the button can only hide the map.
      mapShown = PracticePutting() ? 0 : !mapShown;
      litMain = -1;
      break;
    case kViewButton:
      viewMenuOpen = !viewMenuOpen;
      if (viewMenuOpen) {
        popupOpen = 0;
        litPopup = -1;
      } else {
        litMain = litView = -1;
      }
      break;
    case kMapArea:
      AimAtMap(x, y);
      // AimAtMap raises its own flags, including the scene render, so the shared redraw below is
      // skipped.
      return;
    default:
      return;
  }
  app_.redrawFlags |= kRedrawFrame;
}

void MenuPanel::AimAtMap(int x, int y) {
  if (ComputerTurn(app_) || app_.ball == nullptr || app_.scene == nullptr || app_.camera == nullptr) return;
  const HoleMap map = CurrentMap();
  if (!map.Usable()) return;
  int gx = 0, gz = 0;
  // The map is laid out in portrait coordinates, so the landscape shift comes off first: x 290 is
  // read as 210.
  map.ToGround(app_.landscapeLayout == 1 ? x - 80 : x, y, gx, gz);
  app_.ball->AimAt(static_cast<float>(gx), 0, static_cast<float>(gz));
  app_.camera->TrackBall(app_.ball->motion, app_.scene->pin.position, viewPreset);
  // The ball itself now faces the chosen point; an offset left from an earlier drag would turn the
  // shot away from it.
  gInputs.aimOffset = 0;
  app_.redrawFlags = kRedrawFrame | kRenderScene;
}

void MenuPanel::RunAction(int item) {
  const bool practice = RoundMode() == kModePractice;
  switch (item) {
    case kItemNewGame: app_.ShowScreen(kGameSetupScreen); break;
    // In practice, save and load do nothing, but the popup still closes below.
    case kItemSave: if (!practice) app_.ShowScreen(kSaveGameScreen); break;
    case kItemLoad: if (!practice) app_.ShowScreen(kLoadGameScreen); break;
    case kItemScoreCard: app_.ShowScreen(kScoreCardScreen); break;
    case kItemBestScore: app_.ShowScreen(kBestScoreScreen); break;
    case kItemQuit: app_.ShowMessage(u"Are you sure?", kMessageYesNo, kActionToTitle); break;
    case kItemAbout: app_.ShowMessage(u"", kMessageAbout, 0); break;
    case kItemSound: app_.ShowMessage(u"Enable playing sound?", kMessageYesNo, kActionSound); break;
    case kItemRetake:
      if (RoundMode() == kModePro) {
        const RoundPlayer* seat = TurnSeat(app_);
        if (app_.gameData != nullptr && seat != nullptr) {
          // The profile and the from-round mark are stored before the screen is shown, so they are
          // already set when it opens.
          app_.gameData->proRecordProfile = seat->profile;
          app_.gameData->proRecordFromRound = 1;
          app_.ShowScreen(kProRecordScreen);
        }
      } else {
        Retake();
      }
      break;
    default: break;
  }
  popupOpen = 0;
  litPopup = litMain = -1;
  app_.redrawFlags |= kRedrawFrame;
}

// Playing the last shot again is for a player alone: it costs no stroke, and is counted.
void MenuPanel::Retake() {
  GameData* data = app_.gameData;
  if (data == nullptr) return;
  // Seat 0 is skipped: an active player in any later seat means the round is shared, and the
  // retake is refused before anything changes.
  for (int seat = 1; seat < kSeatCount; ++seat) {
    if (data->seats[seat].active) {
      app_.ShowMessage(u"It is not available", kMessageOk, 0);
      return;
    }
  }
  RoundPlayer* seat = TurnSeat(app_);
  if (seat == nullptr || app_.ball == nullptr) return;
  // The ball and the hole's stroke count go back to their values before the shot, and only then is
  // the turn replayed, so the replay starts from the restored state.
  app_.ball->motion = app_.ball->shotStart;
  if (app_.holeIndex >= 0 && app_.holeIndex < kHoleCount) seat->strokes[app_.holeIndex] = app_.strokesBeforeShot;
  if (panelLinks.replayTurn != nullptr) panelLinks.replayTurn();
  ++seat->retakes;
}

void MenuPanel::SetView(int n) {
  GolfDisplay& d = *app_.display;
  if (n >= kViewNormal && n <= kViewBack) {
    // Without a ball and a scene the terrain can't be looked up, and the preset is applied as off
    // the green.
    bool onGreen = false;
    if (app_.ball != nullptr && app_.scene != nullptr) {
      const Vec3& p = app_.ball->motion.position;
      onGreen = app_.scene->hole.TerrainAt(TruncateToInt(p.x), TruncateToInt(p.z)) == kGreen;
    }
    if (app_.camera != nullptr) app_.camera->ApplyPreset(n, onGreen);
    viewPreset = n;
    app_.redrawFlags |= kRedrawFrame | kRenderScene;
  } else if (n == kItemPortrait || n == kItemLandscape) {
    const bool land = n == kItemLandscape;
    d.SetViewport(0, 0, land ? 320 : 240, land ? 240 : 320);
    app_.landscapeLayout = land ? 1 : 0;
    app_.redrawFlags |= kRedrawFrame | kRenderScene;
    // Called after the viewport and the layout flag are set, so the swing is laid out for the new
    // orientation.
    if (panelLinks.layoutSwing != nullptr) panelLinks.layoutSwing();
  }
  // Runs for presets and layouts alike, after viewPreset is updated, so the camera follows the
  // ball with the new preset.
  if (app_.camera != nullptr && app_.ball != nullptr && app_.scene != nullptr) {
    app_.camera->TrackBall(app_.ball->motion, app_.scene->pin.position, viewPreset);
  }
  viewMenuOpen = 0;
  litView = litMain = -1;
  app_.redrawFlags |= kRedrawFrame;
}

}  // namespace teevale2
