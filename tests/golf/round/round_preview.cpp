// A look at the course as a player meets it (built on request, never run by the build):
// the round screen of the whole program on every tee, a few approaches and greens, and the
// ball in flight off a few tees, as PNG files at scale 1 and 3.
//
//   teevale2_round_preview OUTPUT_DIR
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "round_fixture.h"
#include "toolkit/image/png_writer.h"

namespace teevale2::testing {
namespace {

std::filesystem::path gOutput;

class RoundPreview : public RoundTest {
 protected:
  void Shot(const std::string& name) {
    const GolfDisplay& display = *app().display;
    for (int scale : {1, 3}) {
      toolkit::RgbaImage image(240 * scale, 320 * scale);
      for (int y = 0; y < 320 * scale; ++y) {
        for (int x = 0; x < 240 * scale; ++x) {
          const std::uint16_t c = display.backBuffer[(y / scale) * 240 + x / scale];
          auto widen = [](int v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
          image.pixels[static_cast<std::size_t>(y * 240 * scale + x)] = {widen(c >> 10 & 31), widen(c >> 5 & 31),
                                                                        widen(c & 31), 255};
        }
      }
      toolkit::WritePng(gOutput / (name + (scale == 1 ? ".png" : "-x3.png")), image);
    }
  }

  // The current seat's ball `yards` short of the pin on the line from the tee, its turn
  // started again there.
  void BallShortOfPin(float yards) {
    const Vec3 tee = scene().tee.position, pin = scene().pin.position;
    const float k = yards * scene().yardScale / std::hypot(pin.x - tee.x, pin.z - tee.z);
    const Vec3 at{pin.x + (tee.x - pin.x) * k, 0, pin.z + (tee.z - pin.z) * k};
    BallStoppedAt({at.x, scene().hole.HeightAt(at.x, at.z), at.z}, tee);
    Tick();
    CloseMessage();
    Tick();
    CloseMessage();
    Tick();
  }

  static std::string Name(const char* what, int hole) {
    return std::string(what) + (hole < 9 ? "0" : "") + std::to_string(hole + 1);
  }
};

TEST_F(RoundPreview, Course) {
  for (int hole = 0; hole < kHoleCount; ++hole) {
    Start({.humans = 1, .computers = 0, .firstHole = hole, .holes = 1});
    CloseMessage();
    Tick();
    Shot(Name("tee", hole));
    if (hole % 4 == 1) {
      // Off the tee with the gauge's full power, straight: the flight as it climbs and as
      // it comes down.
      gInputs.power = 1.02f;
      gInputs.accuracy = 0;
      swing().state = kSwingAccuracy;
      swing().needle = kNeedleZero;
      app().PenDown(swing().centreX + swing().offsetX, swing().centreY + swing().offsetY);
      for (int tick = 0; tick < 400 && ball().state != kBallMoving; ++tick) Tick();
      Tick(20);
      Shot(Name("flight_up", hole));
      Tick(60);
      Shot(Name("flight_down", hole));
    }
    if (hole % 3 == 0) {
      BallShortOfPin(110);
      Shot(Name("approach", hole));
      BallShortOfPin(9);
      Shot(Name("green", hole));
    }
  }
}

}  // namespace
}  // namespace teevale2::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: teevale2_round_preview OUTPUT_DIR\n");
    return 2;
  }
  teevale2::testing::gOutput = argv[1];
  std::filesystem::create_directories(teevale2::testing::gOutput);
  return RUN_ALL_TESTS();
}
