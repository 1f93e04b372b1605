// The cost of one busy frame of the shooter against its goal of 1% of the 60 ms tick
// (600 microseconds): two full-screen scaled backdrops, 300 blended particles, 50 scaled
// sprites (some blended), lines and text in the three fonts, composed into the back
// buffer and shown through GAPI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/device.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "headless/headless_backend.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/display.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/shapes.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace {

using namespace korvane;

constexpr double kTickMicroseconds = 60000.0;

// The game started headless, with a backdrop and a sprite sheet of its own.
class Game {
 public:
  Game() : backdrop(160 * 214), sprites(256 * 64) {
    handheld::Options options;
    options.gameName = "korvane-bench";
    options.headless = true;
    options.dataDir = "/tmp/hh-bench-korvane";
    options.resources = &kResources;
    handheld::Device::Start(options, std::make_unique<handheld::HeadlessBackend>());
    StartUp(handheld::ProgramInstance(), SW_SHOW);
    for (std::size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = static_cast<std::uint16_t>(i * 37);
    // Four 64 x 64 sprites, the corners of each cell in the key colour.
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 256; ++x) {
        const int cx = x % 64 - 32, cy = y - 32;
        sprites[static_cast<std::size_t>(y * 256 + x)] =
            cx * cx + cy * cy > 900 ? kKeyColor : static_cast<std::uint16_t>(x * 97 + y * 13);
      }
    }
  }
  ~Game() { handheld::Device::Stop(); }

  void Compose(int frame) {
    BlitScaledKeyed(gBackBuffer, 0, 0, 240, 320, backdrop.data(), 0, 0, 160, 214, 160, kKeyColor);
    BlitScaledBlend(gBackBuffer, -20, -10, 280, 340, backdrop.data(), 10, 10, 120, 160, 160, kKeyColor);
    for (int i = 0; i < 300; ++i) {
      const int x = (i * 53 + frame * 7) % 240, y = (i * 97 + frame * 11) % 320;
      FillBoxBlend(gBackBuffer, x, y, x + 2, y + 2, static_cast<std::uint16_t>(0xFFFF - i));
    }
    for (int i = 0; i < 50; ++i) {
      const int size = 24 + (i * 7) % 72;
      const int x = (i * 41 + frame * 3) % 260 - 20, y = (i * 67 + frame * 5) % 340 - 20;
      BlitScaledKeyedOrBlend(gBackBuffer, x, y, size, size, sprites.data(), (i % 4) * 64, 0, 64, 64, 256, kKeyColor,
                             i % 3);
    }
    for (int i = 0; i < 20; ++i) DrawLineBlend(gBackBuffer, i * 12, 0, 239 - i * 12, 319, 0x07E0);
    DrawFontText(gLargeFont, u"SCORE", 5, 5);
    DrawFontNumber(gLargeFont, 1234560 + frame, 230, 5);
    DrawFontText(gNormalFont, u"THE SEA OF ENEMIES", 48, 150);
    DrawFontText(gSmallFont, u"Shield 100 - Bombs 3 - Lives 5\nStage 1: the sea of enemies!", 5, 290);
  }

  std::vector<std::uint16_t> backdrop;
  std::vector<std::uint16_t> sprites;
};

// "percent_of_tick": the wall time of one frame as a percentage of the 60 ms tick (goal < 1).
class TickShare {
 public:
  explicit TickShare(benchmark::State& state) : state_(state), start_(std::chrono::steady_clock::now()) {}
  ~TickShare() {
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start_;
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["percent_of_tick"] = 100.0 * elapsed.count() / iterations / kTickMicroseconds;
  }

 private:
  benchmark::State& state_;
  std::chrono::steady_clock::time_point start_;
};

void ComposeBusyFrame(benchmark::State& state) {
  Game game;
  int frame = 0;
  TickShare share(state);
  for (auto _ : state) {
    game.Compose(frame++);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ComposeBusyFrame)->Unit(benchmark::kMicrosecond);

void PresentFrame(benchmark::State& state) {
  Game game;
  game.Compose(0);
  TickShare share(state);
  for (auto _ : state) PresentBackBuffer();
}
BENCHMARK(PresentFrame)->Unit(benchmark::kMicrosecond);

void ComposeAndPresentBusyFrame(benchmark::State& state) {
  Game game;
  int frame = 0;
  TickShare share(state);
  for (auto _ : state) {
    game.Compose(frame++);
    PresentBackBuffer();
  }
}
BENCHMARK(ComposeAndPresentBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
