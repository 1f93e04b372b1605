// How much of one core Tumbalo costs while stage 1 runs (targets turning, the countdown,
// the game's polling loop), in real time under the SDL backend (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise), and how long one whole repaint of the playing
// stage takes. Goals: below 5% of one core; a repaint below 2 ms.
//   tumbalo_cpu [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/device.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_window.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/stage_table.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "sdl/sdl_backend.h"
#include "support/cpu_time.h"

namespace tumbalo {
extern const handheld::ResourceTable kResources;
}  // namespace tumbalo

namespace {

constexpr double kGoalPercent = 5.0;
constexpr double kPaintGoalMs = 2.0;
using Clock = std::chrono::steady_clock;

// The game's own loop (as WinMain runs it) for `seconds` of wall-clock time.
void RunLoop(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  MSG message;
  while (tumbalo::g.loopRunning == 1 && Clock::now() < end) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      tumbalo::RunIdleTick();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) seconds = 10.0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "tumbalo-cpu-bench";
  std::filesystem::create_directories(data);

  handheld::Options options;
  options.gameName = "tumbalo-benchmark";
  options.resources = &tumbalo::kResources;
  options.dataDir = data.string();
  handheld::Device::Start(options, std::make_unique<handheld::SdlBackend>("tumbalo benchmark"));
  tumbalo::SetStageModules(tumbalo::AllStageModules());
  tumbalo::g.instance = handheld::ProgramInstance();
  tumbalo::RegisterGalleryClass();
  if (tumbalo::CreateMainWindow() == 0) {
    std::fputs("tumbalo_cpu: the game did not start\n", stderr);
    handheld::Device::Stop();
    return 2;
  }
  tumbalo::g.soundOn = 0;
  tumbalo::g.loopRunning = 1;
  tumbalo::StartStage(1);
  SendMessageW(tumbalo::g.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, static_cast<LPARAM>((270 << 16) | 200));
  // A stage lasts 36 s: keep the countdown away from the end for the whole measurement.
  tumbalo::g.timeLeft = 99;

  const auto start = Clock::now();
  const double cpuStart = bench::ProcessCpuSeconds();
  RunLoop(seconds);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double share = 100.0 * (bench::ProcessCpuSeconds() - cpuStart) / wall;

  constexpr int kPaints = 200;
  const auto paintStart = Clock::now();
  for (int i = 0; i < kPaints; ++i) tumbalo::RepaintNow();
  const double paintMs = std::chrono::duration<double, std::milli>(Clock::now() - paintStart).count() / kPaints;

  DestroyWindow(tumbalo::g.mainWindow);
  handheld::Device::Stop();
  const bool cpuMet = share < kGoalPercent;
  const bool paintMet = paintMs < kPaintGoalMs;
  std::printf("tumbalo stage 1: %.2f%% of one core over %.0f s; goal below %.0f%%: %s\n", share, seconds,
              kGoalPercent, cpuMet ? "met" : "MISSED");
  std::printf("tumbalo stage 1 repaint: %.3f ms; goal below %.0f ms: %s\n", paintMs, kPaintGoalMs,
              paintMet ? "met" : "MISSED");
  return cpuMet && paintMet ? 0 : 1;
}
