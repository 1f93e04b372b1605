// The menu panel: its buttons and menus, the actions, the views and the hole map.
#include <cmath>

#include "hole_fixture.h"
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

// A screen that only counts its visits.
class VisitedScreen : public GolfScreen {
 public:
  int Enter(int) override {
    ++visits;
    return 0;
  }
  int visits = 0;
};

// Every screen is replaced by one that only counts visits, so a menu action can be followed
// through currentId without the real screens running.
class MenuPanelTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // Entry 0 is left alone, as ids here start at 1. The app's table gets bare pointers, while
    // screens_ owns the objects.
    for (int id = 1; id <= kProListScreen; ++id) {
      screens_[id] = std::make_unique<VisitedScreen>();
      app().screens[id] = screens_[id].get();
    }
    app().currentId = app().previousId = kRoundScreen;
    app().currentScreen = app().screens[kRoundScreen];
  }
  // A press and release; the press's result.
  int Tap(int x, int y) {
    const int taken = menu->PenDown(x, y);
    // The release is sent even when the press was not taken.
    menu->PenUp(x, y);
    return taken;
  }
  // An empty result can mean a hidden message or a shown one without text, as the about box has,
  // so tests that care also check message.shown.
  std::u16string Message() { return app().message.shown ? std::u16string(app().message.text) : u""; }

  std::unique_ptr<VisitedScreen> screens_[12];
};

// With the crafted pictures: buttons 47 x 13 at x 191, popup items 70 x 13 at x 119 from
// y 9, view items 47 x 12 at x 143 (presets 13 apart from m + 4, layouts from m + 58).
TEST_F(MenuPanelTest, PressesHitTheButtonsAndItemsOfWhatIsOpen) {
  // Main 0 is the menu button, 1 the map button, 2 the view button and 3 the map itself. An open
  // map pushes the view button down by 85, so y 30 hits the map and 115 the button. Popup row 125
  // is the last of item 8, (125 - 9) / 13 = 8. For the view items m is 0 without the map and 47
  // with it, and y 56 falls in the gap between the presets, which end at 55, and the layouts.
  Round();
  struct Case {
    bool land, map, popup, viewMenu;
    int x, y;
    int main, item, view;
  } cases[] = {
      {false, false, false, false, 200, 5, 0, -1, -1},   {false, false, false, false, 200, 20, 1, -1, -1},
      {false, false, false, false, 200, 30, 2, -1, -1},  {false, true, false, false, 200, 30, 3, -1, -1},
      {false, true, false, false, 200, 115, 2, -1, -1},  {false, false, false, false, 200, 115, -1, -1, -1},
      {false, true, false, false, 200, 112, -1, -1, -1}, {true, false, false, false, 280, 5, 0, -1, -1},
      {true, false, false, false, 200, 5, -1, -1, -1},   {true, true, false, false, 280, 60, 3, -1, -1},
      {false, false, true, false, 130, 9, -1, 0, -1},    {false, false, true, false, 130, 125, -1, 8, -1},
      {false, false, false, true, 150, 4, -1, -1, 0},    {false, false, false, true, 150, 45, -1, -1, 3},
      {false, false, false, true, 150, 60, -1, -1, 4},   {false, false, false, true, 150, 82, -1, -1, 5},
      {false, true, false, true, 150, 47 + 17, -1, -1, 1}, {false, false, false, true, 150, 56, -1, -1, -1},
      {false, false, false, false, 130, 9, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Landscape(c.land);
    display().panelXShift = 1;
    menu->mapShown = c.map;
    menu->popupOpen = c.popup;
    menu->viewMenuOpen = c.viewMenu;
    // The lit marks start from -1, so a press on a popup or view item must leave litMain at -1,
    // and a miss must light nothing.
    menu->litMain = menu->litPopup = menu->litView = -1;
    app().redrawFlags = 0;
    const int taken = menu->PenDown(c.x, c.y);
    const bool hit = c.main >= 0 || c.item >= 0 || c.view >= 0;
    EXPECT_EQ(taken, hit ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(menu->pressedMain, c.main) << c.x << "," << c.y;
    EXPECT_EQ(menu->pressedPopup, c.item) << c.x << "," << c.y;
    EXPECT_EQ(menu->pressedView, c.view) << c.x << "," << c.y;
    EXPECT_EQ(menu->litMain, c.main);
    EXPECT_EQ(app().redrawFlags, hit ? kRedrawFrame : 0);
    // No release is sent here, so the pressed marks are cleared by hand before the next case.
    menu->pressedMain = menu->pressedPopup = menu->pressedView = -1;
  }
}

TEST_F(MenuPanelTest, MenuAndViewButtonsOpenOneMenuAtATime) {
  Round();
  Tap(200, 5);
  EXPECT_EQ(menu->popupOpen, 1);
  EXPECT_EQ(menu->litMain, 0);
  // With the popup open, the view button must close it as well as open its own menu. A second tap
  // on the same button closes that menu and puts out its light.
  Tap(200, 30);
  EXPECT_EQ(menu->viewMenuOpen, 1);
  EXPECT_EQ(menu->popupOpen, 0);
  EXPECT_EQ(menu->litPopup, -1);
  Tap(200, 30);
  EXPECT_EQ(menu->viewMenuOpen, 0);
  EXPECT_EQ(menu->litMain, -1);
  EXPECT_EQ(menu->pressedMain, -1);
}

TEST_F(MenuPanelTest, MapButtonTogglesTheMapExceptOnThePuttingGreen) {
  Round();
  Tap(200, 20);
  EXPECT_EQ(menu->mapShown, 1);
  EXPECT_EQ(menu->litMain, -1);
  Tap(200, 20);
  EXPECT_EQ(menu->mapShown, 0);
  // Practice of kind 1 is putting, where the map button must leave the map closed.
  gInputs.gameMode = kModePractice;
  gInputs.practiceKind = 1;
  Tap(200, 20);
  EXPECT_EQ(menu->mapShown, 0);
}

// Items that do nothing, such as saving in practice, must still close the popup. Quit and sound
// only ask here: the action is carried in the message's value.
TEST_F(MenuPanelTest, PopupItemsRunTheirActionsAndClose) {
  struct Case {
    int item, mode;
    int screen;               // the screen shown, 0 none
    const char16_t* message;  // the message shown, null none
    int kind, value;
  } cases[] = {
      {kItemNewGame, kModeNormal, kGameSetupScreen, nullptr, 0, 0},
      {kItemSave, kModeNormal, kSaveGameScreen, nullptr, 0, 0},
      {kItemSave, kModePractice, 0, nullptr, 0, 0},
      {kItemLoad, kModeNormal, kLoadGameScreen, nullptr, 0, 0},
      {kItemLoad, kModePractice, 0, nullptr, 0, 0},
      {kItemScoreCard, kModePractice, kScoreCardScreen, nullptr, 0, 0},
      {kItemBestScore, kModeNormal, kBestScoreScreen, nullptr, 0, 0},
      {kItemQuit, kModeNormal, 0, u"Are you sure?", kMessageYesNo, kActionToTitle},
      {kItemAbout, kModeNormal, 0, u"", kMessageAbout, 0},
      {kItemSound, kModeNormal, 0, u"Enable playing sound?", kMessageYesNo, kActionSound},
  };
  for (const Case& c : cases) {
    Round(1, c.mode);
    // Earlier cases leave another screen or a message behind, so both are reset for each case.
    app().currentId = kRoundScreen;
    app().message = PopupMessage{};
    menu->popupOpen = 1;
    menu->litMain = 0;
    // Items start at y 9 and are 13 apart, so this is the second row of the item: item 8 gives y
    // 114.
    Tap(130, 13 * c.item + 10);
    EXPECT_EQ(app().currentId, c.screen ? c.screen : kRoundScreen) << c.item;
    EXPECT_EQ(app().message.shown, c.message ? 1 : 0) << c.item;
    if (c.message) {
      EXPECT_EQ(Message(), c.message);
      EXPECT_EQ(app().message.kind, c.kind);
      EXPECT_EQ(app().message.value, c.value);
    }
    EXPECT_EQ(menu->popupOpen, 0) << c.item;
    EXPECT_EQ(menu->litMain, -1);
    EXPECT_EQ(menu->litPopup, -1);
  }
}

TEST_F(MenuPanelTest, RetakeIsForAPlayerAloneAndCostsNoStroke) {
  Round(2);
  app().holeIndex = 2;
  menu->RunAction(kItemRetake);
  EXPECT_EQ(Message(), u"It is not available");
  EXPECT_EQ(app().message.kind, kMessageOk);
  EXPECT_EQ(turnsReplayed, 0);

  Round(1);
  app().message = PopupMessage{};
  app().holeIndex = 2;
  app().ball->shotStart.position = {10, 0, 20};
  app().ball->motion.position = {300, 0, 400};
  // The stroke count must fall from 4 back to the 3 held before the shot, and the retake is
  // counted in the seat instead.
  app().strokesBeforeShot = 3;
  data().seats[0].strokes[2] = 4;
  menu->RunAction(kItemRetake);
  EXPECT_EQ(app().message.shown, 0);
  EXPECT_EQ(app().ball->motion.position.x, 10);
  EXPECT_EQ(app().ball->motion.position.z, 20);
  EXPECT_EQ(data().seats[0].strokes[2], 3);
  EXPECT_EQ(data().seats[0].retakes, 1);
  EXPECT_EQ(turnsReplayed, 1);
}

// The same menu item that retakes a shot in other rounds opens the record of the seat's profile
// here, and no retake is counted.
TEST_F(MenuPanelTest, ProRoundsOfferThePlayersRecordInstead) {
  Round(1, kModePro);
  data().seats[0].profile = 5;
  menu->RunAction(kItemRetake);
  EXPECT_EQ(app().currentId, kProRecordScreen);
  EXPECT_EQ(data().proRecordProfile, 5);
  EXPECT_EQ(data().proRecordFromRound, 1);
  EXPECT_EQ(data().seats[0].retakes, 0);
  // The pro frame is drawn with the popup open.
  menu->popupOpen = 1;
  menu->DrawBackground(display());
  // The popup items begin at x 119, so x 117 lies on the frame beside them.
  EXPECT_EQ(View(117, 130), Crafted(158));
}

TEST_F(MenuPanelTest, ViewPresetsSetTheCameraAndLayoutsKeepThePreset) {
  Round();
  struct Preset {
    int n;
    Vec3 offset;
    float pitch, yaw;
  } presets[] = {{kViewNormal, {0, 17, -32}, 0.7f, 0}, {kViewDown, {0, 0, -132}, 37, 0},
                 {kViewTop, {0, 0, -241}, 90.7f, 0},   {kViewBack, {0, 17, -32}, 0.7f, 180}};
  // The back view has to come last: the checks after the loop read the tracked camera and expect
  // this preset to outlive the layout changes.
  for (const Preset& p : presets) {
    menu->viewMenuOpen = 1;
    app().redrawFlags = 0;
    menu->SetView(p.n);
    EXPECT_EQ(gInputs.viewPreset, p.n);
    EXPECT_EQ(app().camera->own.position.z, p.offset.z) << p.n;
    EXPECT_EQ(app().camera->own.angles.x, p.pitch) << p.n;
    EXPECT_EQ(app().camera->own.angles.y, p.yaw) << p.n;
    EXPECT_EQ(app().redrawFlags, kRedrawFrame | kRenderScene);
    EXPECT_EQ(menu->viewMenuOpen, 0);
  }
  // The back view looks from the pin.
  EXPECT_EQ(app().camera->tracked.position.z, app().scene->pin.position.z);
  menu->SetView(kItemLandscape);
  EXPECT_EQ(display().viewport[2], 320);
  EXPECT_EQ(app().landscapeLayout, 1);
  EXPECT_EQ(gInputs.viewPreset, kViewBack);
  EXPECT_EQ(layoutsDone, 1);
  menu->SetView(kItemPortrait);
  EXPECT_EQ(display().viewport[2], 240);
  EXPECT_EQ(app().landscapeLayout, 0);
  EXPECT_EQ(layoutsDone, 2);
}

// On the green the normal preset takes a pitch of 21 instead of the 0.7 it has elsewhere. The
// ground is replaced before SetView, which picks the pitch.
TEST_F(MenuPanelTest, NormalViewLooksDownOnTheGreen) {
  Round();
  ASSERT_TRUE(LoadRecords(app().scene->hole, FlatHoleRecords(0)));  // all green
  menu->SetView(kViewNormal);
  EXPECT_EQ(app().camera->own.angles.x, 21);
}

class HoleMapTest : public MenuPanelTest {
 protected:
  // The current slot, the hole index and the thumbnail's place all have to name the same hole,
  // here 0 in each.
  void ShowMap() {
    choices().currentSlot = 0;
    choices().slots[0].holeThumbnails[0] = display().FindPicture("thumb.txr");
    app().holeIndex = 0;
    menu->mapShown = 1;
  }
};

TEST_F(HoleMapTest, MapPointsAndGroundPointsMatch) {
  Round();
  ShowMap();
  const HoleMap map = menu->CurrentMap();
  ASSERT_TRUE(map.Usable());
  // The 30 x 80 thumbnail is centred in a 43 x 82 space at (193, 31), with the halves cut to whole
  // pixels: 13 / 2 = 6 puts it at x 199, and 2 / 2 = 1 at y 32.
  EXPECT_EQ(map.left, (43 - 30) / 2 + 193);
  EXPECT_EQ(map.top, (82 - 80) / 2 + 31);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(map.bounds[i], app().scene->mapBounds[i]);
  // The flat hole spans 6000 units: 200 units a map pixel across, 75 down. The way back
  // loses up to a pixel to truncation, and the map sets a point one row above its place.
  for (auto [x, z] : {std::pair{0.0f, 0.0f}, {1000.0f, -2000.0f}, {-2900.0f, 2900.0f}}) {
    int mx = 0, my = 0, gx = 0, gz = 0;
    map.ToMap(x, z, mx, my);
    map.ToGround(mx, my, gx, gz);
    EXPECT_NEAR(gx, x, 200) << x;
    EXPECT_NEAR(gz, z, 2 * 75) << z;
  }
}

TEST_F(HoleMapTest, ATapOnTheMapAimsThereForAPlayer) {
  Round(2, kModeNormal, 1);
  ShowMap();
  const HoleMap map = menu->CurrentMap();
  int mx = 0, my = 0;
  map.ToMap(2000, 0, mx, my);  // due right of the ball
  gInputs.aimOffset = 7;
  Tap(mx, my);
  EXPECT_EQ(gInputs.aimOffset, 7) << "the computer's turn";
  data().currentSeat = 1;
  Tap(mx, my);
  // The tap turns the ball itself, so the offset goes back to 0. The 6 degrees allow for whole map
  // pixels: two rows of 75 units at a distance of 2000 are already about 4 degrees.
  EXPECT_NEAR(app().ball->motion.angles.y, 90, 6);
  EXPECT_EQ(gInputs.aimOffset, 0);
  EXPECT_EQ(app().redrawFlags, kRedrawFrame | kRenderScene);
  // In the landscape layout the map stands 80 further right.
  Landscape(true);
  map.ToMap(-2000, 0, mx, my);
  // ToMap gives points without the landscape shift, so the test adds the 80 itself. The result is
  // 270 although the ball stood at about 90, so a map tap sets a heading and does not add to it.
  Tap(mx + 80, my);
  EXPECT_NEAR(app().ball->motion.angles.y, 270, 6);
}

TEST_F(HoleMapTest, MapShowsTheThumbnailAndTheBallsCross) {
  Round();
  ShowMap();
  menu->DrawBackground(display());
  const HoleMap map = menu->CurrentMap();
  int bx = 0, by = 0;
  map.ToMap(0, 0, bx, by);
  EXPECT_EQ(View(map.left, map.top), Crafted(180));
  // These two points are the tips of the cross's arms, 2 pixels from the ball. The row 5 above is
  // past the arm, so it shows the reach line alone.
  EXPECT_EQ(View(bx - 2, by), Rgb555(253, 253, 253));
  EXPECT_EQ(View(bx, by + 2), Rgb555(253, 253, 253));
  EXPECT_EQ(View(bx, by - 5), Rgb555(221, 241, 247)) << "the reach runs up the map";
  // The view label of the big column; without the map it moves up by 85.
  EXPECT_EQ(View(200, 116), Crafted(170));
  menu->mapShown = 0;
  // The preset is changed too, so the label must both move and show another picture.
  gInputs.viewPreset = kViewTop;
  menu->DrawBackground(display());
  EXPECT_EQ(View(200, 116 - 85), Crafted(172));
}

}  // namespace
}  // namespace teevale2::testing
