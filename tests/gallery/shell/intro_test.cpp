// The intro's frames: black at the start, plain white from frame 15 to 19, the banner at
// its full width from frame 39 on, the caption from 49; then the title menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device.h"

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

using IntroTest = GalleryTest;

TEST_F(IntroTest, FramesFadeToWhiteThenShowTheWholeBannerAndTheCaption) {
  ASSERT_EQ(g.scene, SceneCode::Intro);
  // Its sound started as the window was made.
  const std::vector<std::string> sounds = handheld::Device::Get().log().Details("sound");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), "play resource 6");
  DrawIntroFrame(0);
  EXPECT_EQ(WindowPixel(120, 150), RGB(0, 0, 0));
  for (const int frame : {16, 19}) {
    DrawIntroFrame(frame);
    EXPECT_EQ(WindowPixel(3, 3), RGB(255, 255, 255)) << frame;
    EXPECT_EQ(WindowPixel(120, 140), RGB(255, 255, 255)) << frame;
  }
  DrawIntroFrame(39);
  // The 50 banner rows stretched to 51: the top and bottom rows land whole.
  EXPECT_TRUE(ShowsScene({0, 0, 240, 1}, 0, 115));
  EXPECT_TRUE(ShowsScene({0, 49, 240, 1}, 0, 165));
  DrawIntroFrame(49);
  EXPECT_TRUE(ShowsScene({0, 51, 92, 18}, 141, 271));
  RunFor(2600, 10);
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
}

}  // namespace
}  // namespace tumbalo::testing
