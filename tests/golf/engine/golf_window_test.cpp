// The window procedure and the tick: the 19 ms tick with a wrapping clock, stylus points
// turned in landscape, the shell restored on the way out, and paints before the
// application exists.
#include "golf_fixture.h"
#include "golf/engine/golf_window.h"

namespace teevale2::testing {
namespace {

// Draw stores the number of updates made so far, so a draws list of {1} shows both that one frame
// was drawn and that its update came first.
class CountingScreen : public GolfScreen {
 public:
  int PenDown(int x, int y) override {
    lastX = x;
    lastY = y;
    return GolfScreen::PenDown(x, y);
  }
  int Update() override {
    ++updates;
    return 0;
  }
  int Draw(GolfDisplay&) override {
    draws.push_back(updates);
    return 0;
  }
  int updates = 0;
  std::vector<int> draws;  // the update count at each draw
  int lastX = -1;
  int lastY = -1;
};

class GolfWindowTest : public GolfTest {
 protected:
  void SetUp() override {
    Start();
    // The application gets a plain pointer to a screen the fixture owns, so screen_ has to outlive
    // it; GolfTest::TearDown sees to that.
    app().screens[kRoundScreen] = &screen_;
    app().ShowScreen(kRoundScreen);
    theApp = &app();
  }
  CountingScreen screen_;
};

// The elapsed time is an unsigned difference, which survives the wrap: 0x00000002 - 0xFFFFFFF0 is
// 18, not yet due, and 0x00000003 gives 19.
TEST(GolfTickDue, NineteenMillisecondsAcrossTheWrap) {
  EXPECT_FALSE(TickDue(1018, 1000));
  EXPECT_TRUE(TickDue(1019, 1000));
  EXPECT_TRUE(TickDue(5000, 1000));  // late ticks are not made up: one tick
  EXPECT_FALSE(TickDue(0x00000002u, 0xFFFFFFF0u));
  EXPECT_TRUE(TickDue(0x00000003u, 0xFFFFFFF0u));
}

TEST_F(GolfWindowTest, TickUpdatesThenRendersWhenDue) {
  tickBase = GetTickCount() - 18;
  GolfTick();
  EXPECT_EQ(screen_.updates, 0);
  tickBase = GetTickCount() - 19;
  GolfTick();
  EXPECT_EQ(screen_.updates, 1);
  EXPECT_EQ(screen_.draws, (std::vector<int>{1}));
  // A tick that ran moves the base to the present time, so the call that follows finds no time
  // elapsed and does nothing.
  EXPECT_EQ(tickBase, GetTickCount());
  GolfTick();
  EXPECT_EQ(screen_.updates, 1);
}

TEST_F(GolfWindowTest, StylusPointsTurnInLandscape) {
  // Packs x in the low and y in the high 16 bits. Without the mask, a negative x would set all the
  // bits of the y half.
  auto point = [](int x, int y) { return static_cast<LPARAM>((y & 0xFFFF) << 16 | (x & 0xFFFF)); };
  GolfWndProc(window(), WM_LBUTTONDOWN, MK_LBUTTON, point(10, 300));
  EXPECT_EQ(screen_.lastX, 10);
  EXPECT_EQ(screen_.lastY, 300);
  app().landscapeLayout = 1;
  app().ShowScreen(kRoundScreen);
  GolfWndProc(window(), WM_LBUTTONDOWN, MK_LBUTTON, point(10, 300));
  // In landscape x becomes 319 - y and y becomes the old x: (10, 300) turns into (19, 10).
  EXPECT_EQ(screen_.lastX, 19);
  EXPECT_EQ(screen_.lastY, 10);
  // -3 travels as 0xFFFD; read as unsigned it would arrive as 65533.
  GolfWndProc(window(), WM_LBUTTONDOWN, MK_LBUTTON, point(-3, 2));  // signed 16-bit halves
  EXPECT_EQ(screen_.lastX, 317);
  EXPECT_EQ(screen_.lastY, -3);
}

TEST_F(GolfWindowTest, FocusSuspendsAndResumesGapi) {
  GolfWndProc(window(), WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(gapiActive, 0);
  EXPECT_EQ(GXBeginDraw(), nullptr);
  GolfWndProc(window(), WM_SETFOCUS, 0, 0);
  EXPECT_EQ(gapiActive, 1);
  EXPECT_NE(GXBeginDraw(), nullptr);
  // Closes the draw that the successful GXBeginDraw in the check above opened.
  GXEndDraw();
}

TEST_F(GolfWindowTest, PaintRedrawsTheFrameOnceTheApplicationExists) {
  GolfWndProc(window(), WM_PAINT, 0, 0);
  EXPECT_EQ(screen_.draws.size(), 1u);
  theApp = nullptr;
  GolfWndProc(window(), WM_PAINT, 0, 0);  // only validates
  EXPECT_EQ(screen_.draws.size(), 1u);
  // Puts back what SetUp installed, so the pointer is null only for the paint above.
  theApp = &app();
}

TEST_F(GolfWindowTest, DestroyRestoresTheShellAndQuits) {
  GolfWndProc(window(), WM_DESTROY, 0, 0);
  MSG message{};
  // The handler only posts the quit, so the test has to take it from the message queue.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  std::vector<std::string> shell;
  for (const std::string& line : handheld::Device::Get().log().Details("shell")) shell.push_back(line);
  ASSERT_FALSE(shell.empty());
  EXPECT_EQ(shell.back(), "SHFullScreen 0x15");
}

}  // namespace
}  // namespace teevale2::testing
