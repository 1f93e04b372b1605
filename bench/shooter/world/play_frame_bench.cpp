// The cost of one busy frame of play against its goal of 1% of the 60 ms tick (600
// microseconds): a 440 x 440 background scrolled by row copies, 300 particles as short
// blended streaks, and 200 objects of the world (enemies, bosses, shots, explosions and
// items, scaled by depth and drawn through the depth-sorted draw list), composed into the
// back buffer and shown through GAPI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/device.h"
#include "handheld/resources.h"
#include "headless/headless_backend.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/display.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/object_groups.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace {

using namespace korvane;

constexpr double kTickMicroseconds = 60000.0;
constexpr int kObjects = 200;
constexpr int kParticles = 300;
constexpr int kBackgroundSize = 440;

// A sheet of `frames` round sprites, `size` square each, corners in the key colour.
std::vector<std::uint16_t> Sheet(int frames, int size) {
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(frames * size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < frames * size; ++x) {
      const int cx = x % size - size / 2, cy = y - size / 2;
      pixels[static_cast<std::size_t>(y * frames * size + x)] =
          cx * cx + cy * cy > size * size / 4 ? kKeyColor : static_cast<std::uint16_t>(x * 97 + y * 13);
    }
  }
  return pixels;
}

// An object drawn as the enemies and shots of play draw: its frame scaled into its box,
// every seventh one blended.
class Sprite : public GameObject {
 public:
  void Draw() override { DrawFrame(kind % 7 == 0 ? kDrawBlend : kDrawCopy, frame); }
};

// The game started headless with a field of objects at every depth.
class Play {
 public:
  Play() : background(kBackgroundSize * kBackgroundSize), enemies(Sheet(4, 20)), boss(Sheet(4, 100)),
           shots(Sheet(5, 32)) {
    handheld::Options options;
    options.gameName = "korvane-bench";
    options.headless = true;
    options.dataDir = "/tmp/hh-bench-korvane";
    options.resources = &kResources;
    handheld::Device::Start(options, std::make_unique<handheld::HeadlessBackend>());
    StartUp(handheld::ProgramInstance(), SW_SHOW);
    for (std::size_t i = 0; i < background.size(); ++i) background[i] = static_cast<std::uint16_t>(i * 37);
    gPlayView = {};
    for (int i = 0; i < kObjects; ++i) {
      auto* object = new Sprite;
      object->kind = i;
      object->group = i % 3 == 0 ? kGroupEnemyFire : i % 5 == 0 ? kGroupEffects : kGroupEnemies;
      const bool big = i % 40 == 0;
      const std::vector<std::uint16_t>& sheet = big ? boss : object->group == kGroupEnemies ? enemies : shots;
      const int frameSize = big ? 100 : object->group == kGroupEnemies ? 20 : 32;
      const int frames = object->group == kGroupEnemies || big ? 4 : 5;
      object->SetImage(sheet.data(), 0, 0, frames * frameSize, frameSize);
      object->frameWidth = frameSize;
      object->frameCount = frames;
      object->SetSurface(gBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
      object->keyColour = kKeyColor;
      object->width = big ? 300 : 40 + i % 60;
      object->height = object->width;
      object->x = (i * 41) % 400 - 160;
      object->y = (i * 67) % 440 - 140;
      object->z = 600 + (i * 131) % 8000;
      object->state = kActive;
      AddToGroup(object);
    }
  }
  ~Play() {
    DestroyAllObjects();
    handheld::Device::Stop();
  }

  void Compose(int frame) {
    // The background window scrolls with the view, row by row.
    const int panX = 6 + frame % 190, panY = 7 + frame % 100;
    for (int row = 0; row < kScreenHeight; ++row) {
      const int source = (panY + row) % kBackgroundSize;
      std::memcpy(gBackBuffer + row * kScreenWidth, background.data() + source * kBackgroundSize + panX,
                  kScreenWidth * sizeof(std::uint16_t));
    }
    for (int i = 0; i < kParticles; ++i) {
      const int x = (i * 53 + frame * 7) % 240, y = (i * 97 + frame * 11) % 320;
      DrawLineBlend(gBackBuffer, x, y, x + (x - 120) / 20, y + (y - 160) / 20, static_cast<std::uint16_t>(0xFFFF - i));
    }
    // Every object comes a little nearer each frame and starts again far away.
    for (GameObject* head : gGroupHeads) {
      for (GameObject* o = head; o != nullptr; o = o->next) {
        o->z = o->z > 700 ? o->z - 40 : 8600;
        o->frame = frame % o->frameCount;
      }
    }
    DrawObjects();
  }

  std::vector<std::uint16_t> background;
  std::vector<std::uint16_t> enemies;
  std::vector<std::uint16_t> boss;
  std::vector<std::uint16_t> shots;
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

void ComposePlayFrame(benchmark::State& state) {
  Play play;
  int frame = 0;
  TickShare share(state);
  for (auto _ : state) {
    play.Compose(frame++);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ComposePlayFrame)->Unit(benchmark::kMicrosecond);

void ComposeAndPresentPlayFrame(benchmark::State& state) {
  Play play;
  int frame = 0;
  TickShare share(state);
  for (auto _ : state) {
    play.Compose(frame++);
    PresentBackBuffer();
  }
}
BENCHMARK(ComposeAndPresentPlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
