// The cost of rendering a whole hole of the shipped course from its tee, as the round
// screen does when it redraws the 3-D view: sky, distant ground, z-buffer clear, every
// terrain triangle, the trees and the flag, into the 240 x 320 back buffer. Goal: under
// 2 ms, a tenth of the 19 ms tick. Also the terrain alone, and the view from high above
// the tee (every triangle on screen).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <optional>

#include "core/device.h"
#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_app.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/round_inputs.h"
#include "handheld/resources.h"
#include "headless/headless_backend.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace {

using namespace teevale2;

std::span<const std::uint8_t> FileResource(int id) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCE(id), u"FILE");
  return {static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

class Course {
 public:
  Course() {
    handheld::Options options;
    options.gameName = "teevale2-bench";
    options.headless = true;
    options.dataDir = "/tmp/hh-bench-teevale2";
    options.resources = &kResources;
    handheld::Device::Start(options, std::make_unique<handheld::HeadlessBackend>());
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"Bench";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"Bench", u"Bench", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    app = std::make_unique<GolfApp>(window, handheld::ProgramInstance());
    app->CreateScreens();
    const auto descriptor = FileResource(2301);
    std::memcpy(par, descriptor.data() + 68, sizeof par);
    std::memcpy(yards, descriptor.data() + 140, sizeof yards);
    sky = ReadTxrPicture(FileResource(2310));
    gInputs.course = {handheld::ProgramInstance(), par, yards, &*sky};
  }
  ~Course() {
    app.reset();
    handheld::Device::Stop();
  }
  void Tee(int hole, bool high) {
    app->scene->LoadHole(hole);
    app->ball->motion = MotionState{};
    app->ball->motion.position = app->scene->tee.position;
    app->ball->AimAt(app->scene->pin.position.x, 0, app->scene->pin.position.z);
    app->camera->ApplyPreset(kViewNormal, false);
    if (high) {
      app->camera->own.position = {0, 700, -420};
      app->camera->own.angles = {42, 0, 0};
    }
    app->camera->TrackBall(app->ball->motion, app->scene->pin.position, kViewNormal);
    app->camera->BuildView(*app->display);
  }

  std::unique_ptr<GolfApp> app;
  std::int32_t par[18] = {};
  std::int32_t yards[18] = {};
  std::optional<TxrPicture> sky;
};

Course& TheCourse() {
  static Course course;
  return course;
}

// Every hole in turn, one render each iteration.
void RenderHoleFromTee(benchmark::State& state) {
  Course& c = TheCourse();
  const bool high = state.range(0) != 0;
  int hole = 0;
  for (auto _ : state) {
    state.PauseTiming();
    c.Tee(hole, high);
    hole = (hole + 1) % 18;
    state.ResumeTiming();
    c.app->scene->Render(*c.app->display, *c.app->ball, *c.app->camera);
    benchmark::DoNotOptimize(c.app->display->backBuffer[120 * 240]);
  }
}
BENCHMARK(RenderHoleFromTee)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RenderTerrainOnly(benchmark::State& state) {
  Course& c = TheCourse();
  c.Tee(0, false);
  HoleModel& hole = c.app->scene->hole;
  GolfDisplay& display = *c.app->display;
  display.SetModelMatrix(Matrix4());
  for (auto _ : state) {
    std::fill(display.zBuffer.begin(), display.zBuffer.end(), ClearedInverseDepth());
    display.TransformVertices(hole.vertices().data(), static_cast<int>(hole.vertices().size()));
    for (const TerrainTriangle& t : hole.triangles()) {
      display.SetTexture(hole.materialTexture(t.material));
      display.DrawTerrainPolygon(t);
    }
    benchmark::DoNotOptimize(display.backBuffer[120 * 240]);
  }
}
BENCHMARK(RenderTerrainOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
