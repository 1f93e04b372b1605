// The shipped picture pack against the places the panels rely on: every panel picture is
// there, fits the screen wherever a panel draws it in either layout, and has the sizes the
// hit areas and the layout assume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "golf/engine/golf_display.h"
#include "golf/panels/aim_panel.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/status_panel.h"
#include "golf/panels/wind_panel.h"
#include "support/bundled_resources.h"
#include "support/headless_device.h"
#include "tests/golf/engine/plain_window.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace teevale2::testing {
namespace {

[[noreturn]] void ThrowEnd(int code) { throw code; }

class ShippedPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endProgram = ThrowEnd;
    roundLinks = RoundLinks{};
    app_ = std::make_unique<GolfApp>(PlainGolfWindow(u"ShippedPictures"), handheld::ProgramInstance());
    app_->CreateScreens();
    // Every name a panel looks up is in the pack, or building it ends the program.
    aim_ = std::make_unique<AimPanel>(*app_);
    status_ = std::make_unique<StatusPanel>(*app_);
    club_ = std::make_unique<ClubPanel>(*app_);
    menu_ = std::make_unique<MenuPanel>(*app_);
    wind_ = std::make_unique<WindPanel>(*app_);
  }

  // Where a picture drawn at (dx, dy) lands: the portrait screen unmoved; the landscape
  // one moved by the panel mapping (x + 80 when the panel shift is on, y - 80 below 140).
  struct Placing {
    const TxrPicture* picture;
    int dx, dy;
    bool portrait, landscape, shifted;
  };
  static void ExpectOnScreen(const Placing& p, const std::string& what) {
    const TxrPicture& t = *p.picture;
    int x = t.x + p.dx, y = t.y + p.dy;
    if (p.portrait) {
      EXPECT_TRUE(x >= 0 && y >= 0 && x + t.width <= 240 && y + t.height <= 320)
          << what << " portrait at " << x << "," << y << " " << t.width << "x" << t.height;
    }
    if (p.landscape) {
      if (p.shifted) x += 80;
      if (y > 140) y -= 80;
      EXPECT_TRUE(x >= 0 && y >= 0 && x + t.width <= 320 && y + t.height <= 240)
          << what << " landscape at " << x << "," << y << " " << t.width << "x" << t.height;
    }
  }

  handheld::testing::HeadlessDevice device_{handheld::testing::WithResources(kResources)};
  std::unique_ptr<GolfApp> app_;
  std::unique_ptr<AimPanel> aim_;
  std::unique_ptr<StatusPanel> status_;
  std::unique_ptr<ClubPanel> club_;
  std::unique_ptr<MenuPanel> menu_;
  std::unique_ptr<WindPanel> wind_;
};

TEST_F(ShippedPicturesTest, EveryPanelPictureFitsWhereItIsDrawn) {
  std::vector<std::pair<Placing, std::string>> all;
  auto both = [&](const TxrPicture* p, int dx, int dy, bool shifted, const std::string& what) {
    all.push_back({{p, dx, dy, true, true, shifted}, what});
  };
  both(aim_->gridBack, 0, 0, true, "grid_back");
  both(aim_->gridOn, 0, 0, true, "grid_on");
  both(aim_->gridOff, 0, 0, true, "grid_off");
  all.push_back({{status_->back, 0, 0, true, false, true}, "d_menu_back"});
  all.push_back({{status_->frame, 0, 0, true, false, true}, "d_menu_frame"});
  all.push_back({{status_->landBack, -80, 80, false, true, true}, "d_menu_land_back"});
  all.push_back({{status_->landFrame, -80, 80, false, true, true}, "d_menu_land_frame"});
  for (int k = 0; k < kTerrainKinds; ++k) {
    all.push_back({{status_->lieIcons[k], 0, 0, true, false, true}, "lie icon"});
    all.push_back({{status_->lieIcons[k], -80, 0, false, true, true}, "lie icon"});
  }
  both(wind_->box, 0, 0, false, "wind");
  for (auto& level : wind_->arrows) {
    for (const TxrPicture* arrow : level) both(arrow, 0, 14, false, "wind arrow");
  }
  for (const TxrPicture* p : club_->groupPictures) both(p, 0, 0, true, "club group");
  all.push_back({{club_->clubMenu, 0, 0, true, false, false}, "club_menu"});
  all.push_back({{club_->clubMenu, 80, 0, false, true, false}, "club_menu"});
  for (const TxrPicture* p : {menu_->menuBack, menu_->menuFrame, menu_->bigBack, menu_->bigFrame, menu_->popBack,
                              menu_->popFrame, menu_->popFramePro}) {
    both(p, 0, 0, true, "menu column or popup");
  }
  both(menu_->menuOn, 191, 2, true, "menu_on");
  both(menu_->menuOn, 191, 15, true, "menu_on");
  both(menu_->viewOn, 191, 28, true, "view_on");
  both(menu_->viewOn, 191, 113, true, "view_on");
  for (int i = 0; i < kPopupItems; ++i) both(menu_->popOn, 119, 13 * i + 9, true, "pop_menu_on");
  for (int m : {0, 47}) {
    both(menu_->viewMenuBack, 0, m, true, "v_menu_back");
    both(menu_->viewMenuFrame, 0, m, true, "v_menu_frame");
    const int h = menu_->viewMenuOn->height;
    for (int i = 0; i < 4; ++i) both(menu_->viewMenuOn, 143, m + i * (h + 1) + 4, true, "v_menu_on");
    for (int j = 0; j < 2; ++j) both(menu_->viewMenuOn, 143, m + 13 * j + 58, true, "v_menu_on");
  }
  for (const TxrPicture* label : menu_->viewLabels) {
    both(label, 0, 0, true, "view label");
    both(label, 0, -85, true, "view label");
  }
  for (const auto& [placing, what] : all) ExpectOnScreen(placing, what);
}

TEST_F(ShippedPicturesTest, SizesTheLayoutRestsOn) {
  // The view label moves up by the frames' difference, onto the small column's button.
  EXPECT_EQ(menu_->bigFrame->height - menu_->menuFrame->height, 85);
  EXPECT_LE(menu_->menuOn->height, 13);
  EXPECT_LE(menu_->viewOn->height, 13);
  EXPECT_LE(menu_->popOn->height, 13);
  const int h = menu_->viewMenuOn->height;
  EXPECT_LE(h, 12);
  EXPECT_LE(3 * (h + 1) + 4 + h, 58) << "the presets end above the layout items";
  EXPECT_GE(menu_->menuOn->width, 40) << "the map's hit area is as wide as the buttons";
  // The club panel: one rectangle for the four groups, the next-club button inside it,
  // four columns in the popup.
  const TxrPicture& iron = *club_->groupPictures[kIronGroup];
  for (const TxrPicture* p : club_->groupPictures) {
    EXPECT_EQ(p->x, iron.x);
    EXPECT_EQ(p->y, iron.y);
    EXPECT_EQ(p->width, iron.width);
    EXPECT_EQ(p->height, iron.height);
  }
  const TxrPicture& next = *club_->nextClub;
  EXPECT_TRUE(next.x >= iron.x && next.y >= iron.y && next.x + next.width <= iron.x + iron.width &&
              next.y + next.height <= iron.y + iron.height);
  EXPECT_LT(3 * (club_->clubMenu->width / 4 + 1), club_->clubMenu->width);
  // The carry's three small digits and the club's number lie on the club panel.
  const TxrPicture* small = &app_->display->digits[20];
  EXPECT_LE(194 + 3 * (small->width + 1), iron.x + iron.width);
  EXPECT_LE(224 + small->width, iron.x + iron.width);
  EXPECT_LE(283 + small->height, 293) << "the number ends above the carry";
}

// The status strip's figures: the second line ends on the screen's last row, in both
// layouts, and the two lines do not overlap.
TEST_F(ShippedPicturesTest, StatusFiguresFitTheStrip) {
  for (int font : {0, 1}) {
    const TxrPicture& digit = app_->display->digits[font * 10];
    EXPECT_LE(310 + digit.height, 320) << font;
    EXPECT_LE(297 + digit.height, 310) << font;
    EXPECT_LE(89 + 3 * digit.width, 168) << "the length ends before the stroke";
  }
  // The yards to the pin (yellow, from 57) end well short of the length's well (from 87).
  EXPECT_LE(57 + 3 * app_->display->digits[10].width, 84) << "the yards to the pin run into the length";
  EXPECT_LE(app_->display->placeholder->height, 10);
}

// The view menu's labels, "Landscape" with its shadow the widest, sit in the middle of the
// room between the rims (the columns drawn all down the menu's sides), within a pixel,
// and touch neither rim.
TEST_F(ShippedPicturesTest, ViewMenuLabelsAreCentredBetweenTheRims) {
  const TxrPicture& frame = *menu_->viewMenuFrame;
  GolfDisplay& display = *app_->display;
  constexpr std::uint16_t kUndrawn = 0x7C1F;
  std::fill_n(display.backBuffer, 240 * 320, kUndrawn);
  display.DrawPicture(0, 0, &frame);
  auto drawn = [&](int x, int y) { return display.backBuffer[y * 240 + x] != kUndrawn; };
  auto rim = [&](int x) {
    for (int y = frame.y + 8; y < frame.y + frame.height - 8; ++y) {
      if (!drawn(x, y)) return false;
    }
    return true;
  };
  int inLeft = frame.x, inRight = frame.x + frame.width - 1;
  while (inLeft < inRight && !rim(inLeft)) ++inLeft;
  while (inLeft < inRight && rim(inLeft)) ++inLeft;
  while (inRight > inLeft && !rim(inRight)) --inRight;
  while (inRight > inLeft && rim(inRight)) --inRight;
  ASSERT_GT(inRight - inLeft, 40) << "no rims on both sides";
  struct Label {
    const char* name;
    int top;
  };
  for (const Label label : {Label{"Normal", 4}, Label{"Down", 17}, Label{"Top", 30}, Label{"Back", 43},
                            Label{"Portrait", 58}, Label{"Landscape", 71}}) {
    SCOPED_TRACE(label.name);
    int first = inRight + 1, last = inLeft - 1;
    // Below the rounded corners (6 rows), which reach into the room.
    for (int y = frame.y + std::max(label.top, 6); y < frame.y + label.top + 12; ++y) {
      for (int x = inLeft; x <= inRight; ++x) {
        if (!drawn(x, y)) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_LE(first, last) << "no lettering";
    const int left = first - inLeft, right = inRight - last;
    EXPECT_GE(std::min(left, right), 1) << "touches a rim";
    EXPECT_LE(std::abs(left - right), 1) << left << " px on the left, " << right << " on the right";
  }
}

}  // namespace
}  // namespace teevale2::testing
