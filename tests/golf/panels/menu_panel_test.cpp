// The menu panel: its buttons and menus, the actions, the views and the hole map.
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

class MenuPanelTest : public PanelsTest {};

TEST_F(MenuPanelTest, MenuButtonOpensAndClosesThePopup) {
  Round();
  EXPECT_EQ(menu->PenDown(200, 5), 1);
  menu->PenUp(200, 5);
  EXPECT_EQ(menu->popupOpen, 1);
  EXPECT_EQ(menu->PenDown(200, 5), 1);
  menu->PenUp(200, 5);
  EXPECT_EQ(menu->popupOpen, 0);
  EXPECT_EQ(menu->PenDown(20, 200), 0);
}

}  // namespace
}  // namespace teevale2::testing
