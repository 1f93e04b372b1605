/*
 * Builds the crafted picture pack and the round state that the panel tests run on. SetUp starts
 * the app with the pack, creates the game data, hooks the round's links to counters and only then
 * builds the panels. A test then calls Round to load a level hole and seat the players, and may
 * move the ball or switch the layout afterwards. The links, inputs and counters are shared by the
 * whole program, so SetUp resets them before each test.
 */
#include "panels_fixture.h"

#include "golf/rounds/round_links.h"
#include "hole_fixture.h"

namespace teevale2::testing {

namespace {

toolkit::PackItem Item(const std::string& name, const toolkit::TxrImage& picture) {
  return {name, toolkit::EncodeTxr(picture)};
}

}  // namespace

// Static so that the hooks, lambdas that capture nothing, can reach them. They outlive each
// fixture object, so SetUp sets them back to zero.
int PanelsTest::swingState = 0;
int PanelsTest::popupsOpened = 0;
int PanelsTest::turnsReplayed = 0;
int PanelsTest::layoutsDone = 0;

std::vector<toolkit::PackItem> PanelPictures() {
  std::vector<toolkit::PackItem> items;
  auto add = [&](const std::string& name, int x, int y, int w, int h, int ink) {
    items.push_back(Item(name, FilledPicture(x, y, w, h, ink)));
  };
  add("grid_back.txr", 2, 52, 44, 16, kInkGrid);
  add("grid_off.txr", 4, 54, 40, 12, kInkGrid + 1);
  add("grid_on.txr", 4, 54, 40, 12, kInkGrid + 2);
  add("d_menu_back.txr", 0, 290, 189, 30, kInkStatus);
  add("d_menu_frame.txr", 0, 290, 189, 1, kInkStatus);
  add("d_menu_land_back.txr", 0, 210, 266, 30, kInkStatus);
  add("d_menu_land_frame.txr", 0, 210, 266, 1, kInkStatus);
  const char* lies[5] = {"b_rough.txr", "b_fairway.txr", "b_water.txr", "b_green.txr", "b_bunker.txr"};
  // The position in the list gives the ink, so the water icon at index 2 is drawn in ink 72.
  for (int k = 0; k < 5; ++k) add(lies[k], 2, 293, 24, 24, 70 + k);
  add("wind.txr", 2, 2, 48, 48, kInkWindBox);
  for (int level = 0; level < kWindLevels; ++level) {
    for (int d = 0; d < kWindDirections; ++d) {
      char name[12];
      WindPanel::ArrowName(name, level, d);
      // Eight inks are set aside per level: level 1, direction 3 gives 100 + 8 + 3 = 111.
      add(name, 10, 2, 32, 32, 100 + 8 * level + d);
    }
  }
  const char* groups[4] = {"wood.txr", "iron.txr", "wedge.txr", "putter.txr"};
  // The four groups share one rectangle, so only the ink, 80 to 83, tells which is showing.
  for (int g = 0; g < 4; ++g) add(groups[g], 189, 278, 51, 42, kInkGroup + g);
  add("nputter.txr", 191, 305, 47, 14, 84);
  add("club_menu.txr", 76, 232, 160, 44, 85);
  add("menu_back.txr", 189, 0, 51, 43, 150);
  add("menu_frame.txr", 189, 0, 51, 43, 151);
  add("menubig_back.txr", 189, 0, 51, 128, 152);
  add("menubig_frame.txr", 189, 0, 51, 128, 153);
  add("menu_on.txr", 0, 0, 47, 13, 154);
  add("view_on.txr", 0, 0, 47, 13, 155);
  add("pop_menu_back.txr", 115, 5, 78, 126, 156);
  add("pop_menu_frame.txr", 115, 5, 78, 126, 157);
  add("pop_menu_frame_pro.txr", 115, 5, 78, 126, 158);
  add("pop_menu_on.txr", 0, 0, 70, 13, 159);
  add("v_menu_back.txr", 139, 0, 53, 88, 160);
  add("v_menu_frame.txr", 139, 0, 53, 88, 161);
  add("v_menu_on.txr", 0, 0, 47, 12, 162);
  const char* labels[4] = {"normal_view_on.txr", "down_view_on.txr", "top_view_on.txr", "back_view_on.txr"};
  // The labels sit at y 115 for the big column. The big and small frames differ by 128 - 43 = 85,
  // which puts a label moved up by that much at y 30.
  for (int v = 0; v < 4; ++v) add(labels[v], 193, 115, 43, 9, 170 + v);
  // A hole thumbnail for the map: 30 x 80.
  add("thumb.txr", 0, 0, 30, 80, 180);
  return items;
}

void PanelsTest::SetUp() {
  Start(PanelPictures());
  // The game data and course records, as start-up builds them after the screens.
  AddRoundLinks(roundLinks);
  roundLinks.createGameData(app());
  gInputs = RoundInputs{};
  swingState = popupsOpened = turnsReplayed = layoutsDone = 0;
  panelLinks.swingState = [] { return swingState; };
  panelLinks.openClubPopup = [] { ++popupsOpened; };
  panelLinks.replayTurn = [] { ++turnsReplayed; };
  panelLinks.layoutSwing = [] { ++layoutsDone; };
  aim = std::make_unique<AimPanel>(app());
  status = std::make_unique<StatusPanel>(app());
  club = std::make_unique<ClubPanel>(app());
  menu = std::make_unique<MenuPanel>(app());
  wind = std::make_unique<WindPanel>(app());
}

// The panels were built on the app, so they go before the base class tears down. Resetting the
// links also drops the counting hooks.
void PanelsTest::TearDown() {
  aim.reset();
  status.reset();
  club.reset();
  menu.reset();
  wind.reset();
  panelLinks = PanelLinks{};
  gInputs = RoundInputs{};
  GolfTest::TearDown();
}

RoundChoices& PanelsTest::choices() { return *TheRoundChoices(); }

void PanelsTest::Round(int seats, int mode, int cpu) {
  gInputs.gameMode = mode;
  choices().gameMode = mode;
  for (int h = 0; h < kHoleCount; ++h) {
    // Pars repeat 3, 4, 5 and yards rise by 10, so hole 4 has par 4 and 340 yards.
    par_[h] = 3 + h % 3;
    yards_[h] = 300 + 10 * h;
  }
  app().scene->par = par_;
  app().scene->yards = yards_;
  // The crafted pack has no terrain textures: the hole goes untextured.
  app().scene->hole.SetTextureFinder([](const std::string&) { return Texture{}; });
  SetTinyTreeSizes(app().scene->hole);
  // On failure this returns from Round at once, with the seats and ball not set up, while the
  // calling test carries on. The pin and ball height below depend on the loaded hole.
  ASSERT_TRUE(LoadRecords(app().scene->hole, FlatHoleRecords(1)));
  app().scene->yardScale = 3.5f;
  app().scene->pin.position = app().scene->hole.GetPin();
  app().scene->hole.SetMapMapping(app().scene->mapBounds[0], app().scene->mapBounds[1], app().scene->mapBounds[2],
                                  app().scene->mapBounds[3]);
  for (int s = 0; s < kSeatCount; ++s) {
    data().seats[s].active = s < seats ? 1 : 0;
    data().seats[s].playing = s < seats ? 1 : 0;
    // Computer seats are counted from seat 0: three seats with one computer make seat 0 the
    // computer and seats 1 and 2 human.
    data().seats[s].cpu = s < cpu ? 1 : 0;
  }
  data().currentSeat = 0;
  PlaceBall(0, 0);
}

void PanelsTest::Landscape(bool on) {
  // The viewport and the layout flag must change together, since drawing and layout choices would
  // otherwise disagree.
  display().SetViewport(0, 0, on ? 320 : 240, on ? 240 : 320);
  app().landscapeLayout = on ? 1 : 0;
}

// Needs a loaded hole, because the height comes from its ground. Any earlier motion is cleared and
// the ball is left ready.
void PanelsTest::PlaceBall(float x, float z) {
  app().ball->motion = MotionState{};
  app().ball->motion.position = {x, app().scene->hole.HeightAt(x, z), z};
  app().ball->state = kBallReady;
}

}  // namespace teevale2::testing
