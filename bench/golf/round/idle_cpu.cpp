// How much of one core Teevale2 costs while nobody plays: on the title, and in a round at
// the tee with the turn's message gone and nothing moving. The game's own loop (polling,
// and a tick every 19 ms) runs in real time under the SDL backend (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise). The share is that of the game's thread (the
// whole process's, SDL's own threads with it, is printed beside it). Goal at the tee:
// below 3% of one core.
//   teevale2_idle_cpu [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/resource.h>

#include "core/device.h"
#include "golf/engine/golf_app.h"
#include "golf/engine/golf_window.h"
#include "golf/front/course_select_screen.h"
#include "golf/round/round_start.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"
#include "golf/screen_set.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "sdl/sdl_backend.h"
#include "support/cpu_time.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace {

constexpr double kGoalPercent = 3.0;
using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Share {
  double thread = 0, process = 0;
};

// The program's loop (as WinMain runs it) for `seconds` of wall-clock time; the share of
// one core it used.
Share RunLoop(double seconds) {
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  const double cpuStart = bench::ProcessCpuSeconds(), threadStart = ThreadCpuSeconds();
  MSG message;
  while (Clock::now() < end) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    teevale2::GolfTick();
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return {100.0 * (ThreadCpuSeconds() - threadStart) / wall, 100.0 * (bench::ProcessCpuSeconds() - cpuStart) / wall};
}

// A round for one person on the program's course, as the setup screen's play starts it.
bool StartRound(teevale2::GolfApp& app) {
  using namespace teevale2;
  RoundChoices& choices = *TheRoundChoices();
  GameData& data = *app.gameData;
  data.ClearRoundPlayers();
  data.seats[0].active = 1;
  choices.currentSlot = 0;
  choices.gameMode = 0;
  for (int hole = 0; hole < kHoleCount; ++hole) choices.holeSkip[hole] = 0;
  PutCourseInPlay(choices);
  app.holeIndex = 0;
  return BeginRound(app);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) seconds = 10.0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "teevale2-idle-bench";
  std::filesystem::create_directories(data);

  teevale2::AddRoundLinks(teevale2::roundLinks);
  teevale2::AddScreenSetLinks(teevale2::roundLinks);
  handheld::Options options;
  options.gameName = "teevale2-benchmark";
  options.resources = &teevale2::kResources;
  options.dataDir = data.string();
  handheld::Device::Start(options, std::make_unique<handheld::SdlBackend>("teevale2 benchmark"));
  if (!teevale2::InitGolfInstance(handheld::ProgramInstance(), SW_SHOW)) {
    std::fputs("teevale2_idle_cpu: the game did not start\n", stderr);
    handheld::Device::Stop();
    return 2;
  }
  teevale2::GolfApp& app = *teevale2::theApp;
  const Share title = RunLoop(seconds);
  if (!StartRound(app)) {
    std::fputs("teevale2_idle_cpu: the round did not start\n", stderr);
    handheld::Device::Stop();
    return 2;
  }
  // The turn's message closes by itself after a few seconds; the tee is measured after it.
  RunLoop(4);
  const bool messageGone = app.message.shown == 0;
  const Share tee = RunLoop(seconds);

  DestroyWindow(teevale2::golfWindow);
  handheld::Device::Stop();
  const bool met = tee.thread < kGoalPercent && messageGone;
  std::printf("teevale2 title: %.2f%% of one core on the game's thread (%.2f%% the process) over %.0f s\n",
              title.thread, title.process, seconds);
  std::printf("teevale2 round at the tee%s: %.2f%% of one core on the game's thread (%.2f%% the process) over %.0f s; "
              "goal below %.0f%%: %s\n",
              messageGone ? "" : " (the turn's message still up)", tee.thread, tee.process, seconds, kGoalPercent,
              met ? "met" : "MISSED");
  return met ? 0 : 1;
}
