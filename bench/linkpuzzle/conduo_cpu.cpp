// How much of one core Conduo costs on its title screen and during play, run in real
// time under the SDL backend (SDL's offscreen driver unless SDL_VIDEODRIVER says
// otherwise). The game starts as the program starts it; after the title has measured
// its tick rate the title is timed, then a level of the oil-field mission once its
// intro is over. Goal: below 3% of one core for each.
//   conduo_cpu [seconds per phase]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/device.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/puzzle_window.h"
#include "linkpuzzle/shell_handles.h"
#include "sdl/sdl_backend.h"
#include "support/cpu_time.h"

namespace conduo {
extern const handheld::ResourceTable kResources;
}  // namespace conduo

namespace {

constexpr double kGoalPercent = 3.0;
using Clock = std::chrono::steady_clock;

// Runs the game's loop until `done` holds or the wall-clock time is up.
void RunLoop(const std::function<bool()>& done, double seconds) {
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  MSG message;
  while (!done() && Clock::now() < end) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The share of one core the game takes over `seconds` of its loop.
double MeasurePhase(double seconds) {
  auto start = Clock::now();
  double cpuStart = bench::ProcessCpuSeconds();
  RunLoop([] { return false; }, seconds);
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return 100.0 * (bench::ProcessCpuSeconds() - cpuStart) / wall;
}

bool Report(const char* phase, double share, double seconds) {
  bool met = share < kGoalPercent;
  std::printf("conduo %s: %.2f%% of one core over %.0f s; goal below %.0f%%: %s\n", phase, share, seconds,
              kGoalPercent, met ? "met" : "MISSED");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) seconds = 10.0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "conduo-cpu-bench";
  std::filesystem::create_directories(data);

  handheld::Options options;
  options.gameName = "conduo-benchmark";
  options.resources = &conduo::kResources;
  options.dataDir = data.string();
  handheld::Device::Start(options, std::make_unique<handheld::SdlBackend>("conduo benchmark"));
  if (!conduo::InitPuzzleInstance(handheld::ProgramInstance(), SW_SHOW)) {
    std::fputs("conduo_cpu: the game did not start\n", stderr);
    handheld::Device::Stop();
    return 2;
  }

  // The intro, then the title until it has measured the tick rate.
  RunLoop([] { return conduo::gameState == conduo::StateTitle && conduo::ticksPerSecond != 0; }, 20.0);
  bool titleMet = Report("title screen", MeasurePhase(seconds), seconds);

  conduo::chosenMission = 2;
  conduo::ChangeState(conduo::StatePlayMission);
  RunLoop([] { return conduo::stateTick > 8 * conduo::ticksPerSecond; }, 20.0);
  bool playMet = Report("play", MeasurePhase(seconds), seconds);

  DestroyWindow(conduo::gameWindow);
  handheld::Device::Stop();
  std::filesystem::remove_all(data);
  return titleMet && playMet ? 0 : 1;
}
