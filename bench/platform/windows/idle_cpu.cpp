// How much of one core a game costs when it polls with nothing to do: the shooter's loop
// (PeekMessageW, and a tick whenever 60 ms of GetTickCount have passed) runs for a while
// of real time under the SDL backend, and the process's CPU time is compared with it.
// Goal: below 2% of one core. Runs without a display (SDL's offscreen driver unless
// SDL_VIDEODRIVER says otherwise).
//   idle_cpu [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/device.h"
#include "handheld/clock.h"
#include "handheld/window.h"
#include "sdl/sdl_backend.h"
#include "support/cpu_time.h"

namespace {

constexpr double kGoalPercent = 2.0;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) seconds = 10.0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  handheld::Options options;
  options.gameName = "idle-benchmark";
  handheld::Device::Start(options, std::make_unique<handheld::SdlBackend>("idle benchmark"));
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.lpszClassName = u"Idle";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, u"Idle", u"Idle", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  UpdateWindow(window);

  auto start = std::chrono::steady_clock::now();
  auto end = start + std::chrono::duration<double>(seconds);
  double cpuStart = bench::ProcessCpuSeconds();
  DWORD last = GetTickCount();
  long ticks = 0;
  long polls = 0;
  MSG message;
  while (std::chrono::steady_clock::now() < end) {
    ++polls;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else if (GetTickCount() - last >= 60) {
      last = GetTickCount();
      ++ticks;
    }
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double share = 100.0 * (bench::ProcessCpuSeconds() - cpuStart) / wall;
  handheld::Device::Stop();

  std::printf("idle poll loop: %.2f%% of one core over %.1f s (%ld polls, %ld ticks); goal below %.0f%%: %s\n",
              share, wall, polls, ticks, kGoalPercent, share < kGoalPercent ? "met" : "MISSED");
  return share < kGoalPercent ? 0 : 1;
}
