// Temporary: screenshots of stages for looking at them (not committed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "handheld/gdi.h"
#include "headless/png_file.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

// Plays the chosen stages without shooting and saves the window as PNG pictures: the opening card,
// 3 and 7 seconds into play, and after a further minute.
class ZzShots : public GalleryTest {
 protected:
  void Shot(const std::string& name) {
    std::vector<std::uint32_t> px(240 * 295);
    for (int y = 0; y < 295; ++y)
      for (int x = 0; x < 240; ++x) {
        // COLORREF keeps red in the low byte, so the channels are repacked with red highest and
        // blue lowest.
        const COLORREF c = GetPixel(g.windowDc, x, y);
        px[static_cast<std::size_t>(y * 240 + x)] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
      }
    std::string error;
    handheld::WritePng("/tmp/g14/" + name + ".png", px.data(), 240, 295, 240, error);
  }
};

TEST_F(ZzShots, Stages) {
  const char* codes = std::getenv("G14_SHOTS");
  // Without the variable the test is skipped, so ordinary runs write no pictures.
  if (codes == nullptr) GTEST_SKIP();
  std::string s = codes;
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t comma = s.find(',', pos);
    // For "1,41" the first pass reads "1" and moves to position 2; the second finds no comma, and
    // substr stops at the string's end.
    const int code = std::stoi(s.substr(pos, comma - pos));
    pos = comma == std::string::npos ? s.size() : comma + 1;
    g.lives = 3;
    StartStage(code);
    Shot(std::to_string(code) + "-card");
    Tap(200, 270);
    RunFor(3000);
    Shot(std::to_string(code) + "-play3");
    RunFor(4000);
    Shot(std::to_string(code) + "-play7");
    RunFor(60000);
    Shot(std::to_string(code) + "-end");
  }
}

}  // namespace
}  // namespace tumbalo::testing
