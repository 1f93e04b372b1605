// The aim panel: aiming by taps and drags, the slope grid button and its colours, and the
// flight ribbon.
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

class AimPanelTest : public PanelsTest {};

TEST_F(AimPanelTest, TapsAimByTheirDistanceFromTheMiddle) {
  Round();
  struct Case {
    int x, offset;
  } cases[] = {{120, 0}, {150, 10}, {118, 0}, {0, -40}, {239, 39}};
  for (const Case& c : cases) {
    EXPECT_EQ(aim->PenDown(c.x, 150), 1);
    aim->PenUp(c.x, 150);
    EXPECT_EQ(gInputs.aimOffset, c.offset) << c.x;
  }
}

}  // namespace
}  // namespace teevale2::testing
