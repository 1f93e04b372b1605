// A look at the course as a player meets it (built on request, never run by the build):
// the round screen of the whole program on every tee, a few approaches and greens, and the
// ball in flight off a few tees, as PNG files at scale 1 and 3. Beside each picture it
// prints the mean brightness of the ground of each kind on screen (out-of-bounds rough
// apart from the rough in play), found by drawing the scene again with every ground in a
// flat marker colour.
//
//   teevale2_round_preview OUTPUT_DIR
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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
    PrintGroundTones(name);
  }

  // The grounds told apart: the kinds of terrain, then the out-of-bounds rough.
  static constexpr int kGrounds = kTerrainKinds + 1;
  static constexpr const char* kGroundNames[kGrounds] = {"rough", "fairway", "water", "green", "sand", "out"};

  // Mean brightness (0.299 R + 0.587 G + 0.114 B, 0 to 255) of each ground on screen.
  void PrintGroundTones(const std::string& name) {
    GolfDisplay& display = *app().display;
    const std::vector<std::uint16_t> shown(display.backBuffer, display.backBuffer + 240 * 320);
    // Each ground drawn flat in its own pair of full channels (one, two or three of the
    // five-bit channels at 31, the rest 0); shading scales the full channels alike, so a
    // pixel whose channels still follow a marker's pattern is that ground.
    static constexpr std::array<std::uint16_t, kGrounds> kMarkers = {31 << 10, 31 << 5, 31, 31 << 10 | 31 << 5,
                                                                     31 << 5 | 31, 31 << 10 | 31};
    HoleModel& hole = scene().hole;
    const std::span<const TerrainKind> kinds = hole.materialKinds();
    std::vector<std::array<std::uint16_t, 256>> saved(kinds.size());
    auto palette = [&](std::size_t m) { return const_cast<std::uint16_t*>(hole.materialTexture(static_cast<int>(m)).palette); };
    for (std::size_t m = 0; m < kinds.size(); ++m) {
      if (palette(m) == nullptr) continue;
      std::copy_n(palette(m), 256, saved[m].begin());
      const int ground = static_cast<int>(m) == hole.outOfBoundsMaterial() ? kTerrainKinds : kinds[m];
      std::fill_n(palette(m), 256, kMarkers[static_cast<std::size_t>(ground)]);
    }
    app().redrawFlags |= kRenderScene | kRedrawFrame;
    app().Render();
    double sum[kGrounds] = {};
    int count[kGrounds] = {};
    for (int i = 0; i < 240 * 320; ++i) {
      const std::uint16_t marked = display.backBuffer[i];
      const int r = marked >> 10 & 31, g = marked >> 5 & 31, b = marked & 31;
      const int top = std::max({r, g, b});
      if (top == 0) continue;
      const std::uint16_t pattern = static_cast<std::uint16_t>((r == top) << 10 | (g == top) << 5 | (b == top)) * 31;
      const bool flat = (r == 0 || r == top) && (g == 0 || g == top) && (b == 0 || b == top);
      const auto* found = std::find(kMarkers.begin(), kMarkers.end(), pattern);
      if (!flat || found == kMarkers.end()) continue;
      const std::uint16_t c = shown[static_cast<std::size_t>(i)];
      auto widen = [](int v) { return static_cast<double>(v << 3 | v >> 2); };
      sum[found - kMarkers.begin()] += 0.299 * widen(c >> 10 & 31) + 0.587 * widen(c >> 5 & 31) + 0.114 * widen(c & 31);
      ++count[found - kMarkers.begin()];
    }
    for (std::size_t m = 0; m < kinds.size(); ++m) {
      if (palette(m) != nullptr) std::copy(saved[m].begin(), saved[m].end(), palette(m));
    }
    app().redrawFlags |= kRenderScene | kRedrawFrame;
    app().Render();
    std::printf("%-14s", name.c_str());
    for (int k = 0; k < kGrounds; ++k) {
      if (count[k] > 0) std::printf(" %s %.0f (%d px)", kGroundNames[k], sum[k] / count[k], count[k]);
    }
    std::printf("\n");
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
