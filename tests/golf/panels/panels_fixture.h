// The panels' tests: the golf test device with a crafted pack that holds every panel
// picture at the places the shipped art uses (so hit areas are the real ones), the game
// data built as start-up builds it, a level fairway hole in the scene, and the five
// panels. The round's hooks are counted.
#pragma once

#include <memory>
#include <vector>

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
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf_fixture.h"

namespace teevale2::testing {

// Palette indices of the crafted panel pictures, to tell them apart in the back buffer.
enum PanelInk : int {
  kInkWindBox = 60, kInkArrow = 61,  // arrow of level l, direction d: 100 + 8 l + d
  kInkStatus = 62, kInkLie = 63,     // lie icon k: 70 + k
  kInkGroup = 80,                    // group picture g: 80 + g
  kInkGrid = 90,
};

std::vector<toolkit::PackItem> PanelPictures();

class PanelsTest : public GolfTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A round of `seats` human seats (the first `cpu` of them computer seats) in `mode`,
  // seat 0's turn, on a level hole of one ground kind with the ball at the origin.
  void Round(int seats = 1, int mode = kModeNormal, int cpu = 0);
  void PlaceBall(float x, float z);
  RoundChoices& choices();
  GameData& data() { return *app().gameData; }
  // The back-buffer pixel at viewport point (x, y), in either layout.
  std::uint16_t View(int x, int y) { return display().backBuffer[display().PixelIndex(x, y)]; }
  // Switches the viewport and the layout flag as the menu's layout items do.
  void Landscape(bool on);

  std::unique_ptr<AimPanel> aim;
  std::unique_ptr<StatusPanel> status;
  std::unique_ptr<ClubPanel> club;
  std::unique_ptr<MenuPanel> menu;
  std::unique_ptr<WindPanel> wind;

  // The round's hooks, counted.
  static int swingState;
  static int popupsOpened;
  static int turnsReplayed;
  static int layoutsDone;
  // Par and yards of the course in play.
  std::int32_t par_[kHoleCount] = {};
  std::int32_t yards_[kHoleCount] = {};
};

}  // namespace teevale2::testing
