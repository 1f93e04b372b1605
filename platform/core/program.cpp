// Program entry: reads the command line, starts the device over SDL2 or headless, makes
// this the one running copy of the game, calls WinMain and stops the device again.
#include "handheld/program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "core/device.h"
#include "core/program_options.h"
#include "core/system/file_system.h"
#include "core/windows/single_instance.h"
#include "core/windows/window_manager.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "headless/headless_backend.h"
#include "headless/script.h"
#include "sdl/desktop_backend.h"

namespace handheld {

namespace {

// Exit statuses of the layer's own: a bad command line, script or output file, no desktop
// window, no home for the saves, a data folder whose lock cannot be taken, a headless run
// on a folder another copy holds, a headless run that cannot go on, memory exhausted (as
// the handheld's run time did), a run whose log, sound file or a screenshot was lost.
constexpr int kExitUsage = 2;
constexpr int kExitNoWindow = 1;
constexpr int kExitNoHome = 1;
constexpr int kExitNoLock = 1;
constexpr int kExitAnotherCopy = 1;
constexpr int kExitStalled = 3;
constexpr int kExitOutOfMemory = 3;
// The game ended as usual, but the run's log, sound file or screenshots could not all be
// written.
constexpr int kExitOutputLost = 4;

void OutOfMemory() {
  std::fputs("handheld: out of memory\n", stderr);
  std::_Exit(kExitOutOfMemory);
}

// The headless backend with the run's script, close time and screenshots; nothing (with
// the reason printed) when the script cannot be read or is malformed. `shotLost` is set
// when a screenshot cannot be written, whenever in the run that is.
std::unique_ptr<HeadlessBackend> MakeHeadless(const Options& options, const char* program, bool& shotLost) {
  auto backend = std::make_unique<HeadlessBackend>();
  std::uint64_t lastMs = 0;  // the last scripted event or screenshot
  if (!options.scriptFile.empty()) {
    std::string error;
    std::optional<std::string> text = ReadScriptFile(options.scriptFile, error);
    std::optional<std::vector<ScriptEvent>> events;
    if (text) events = ParseScript(*text, options.scriptFile, error);
    if (!events) {
      std::fprintf(stderr, "%s: %s\n", program, error.c_str());
      return nullptr;
    }
    for (ScriptEvent& event : *events) {
      lastMs = std::max(lastMs, event.atMs);
      if (event.input) {
        backend->Schedule(event.atMs, std::move(*event.input));
      } else {
        backend->ScheduleAnswer(event.atMs, event.answer);
      }
    }
  }
  for (std::int64_t shotMs : options.shotAtMs) lastMs = std::max(lastMs, static_cast<std::uint64_t>(shotMs));
  // Without --until (the command line then asked for a script) the run ends once the
  // script has been played out and a quiet while has passed.
  backend->CloseAt(options.untilMs >= 0 ? static_cast<std::uint64_t>(options.untilMs) : lastMs + kScriptQuietMs);
  if (!options.shotAtMs.empty()) {
    std::vector<std::uint64_t> times(options.shotAtMs.begin(), options.shotAtMs.end());
    backend->ShootAt(std::move(times), options.shotDir, options.gameName);
    backend->WhenShotLost([&shotLost] { shotLost = true; });
  }
  return backend;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& program) {
  std::set_new_handler(OutOfMemory);
  const char* name = program.name;
  Options options;
  options.gameName = name;
  options.resources = program.resources;

  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  switch (ParseCommandLine(arguments, options, error)) {
    case CommandLine::Help:
      std::fputs(UsageText(name).c_str(), stdout);
      return 0;
    case CommandLine::Error:
      std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), UsageText(name).c_str());
      return kExitUsage;
    case CommandLine::Refused:
      std::fprintf(stderr, "%s: %s\n", name, error.c_str());
      return kExitUsage;
    case CommandLine::Run:
      break;
  }

  if (!CheckOutputFiles(options, error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return kExitUsage;
  }
  if (!ChooseDataFolder(options, ProcessHomeSources(), error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return kExitNoHome;
  }

  // One copy per data folder however it is spelled: the folder is made first, so that
  // links and relative spellings resolve to the one place, and the lock is taken before
  // any window opens. (A folder that cannot be made is told by the device's files.)
  std::error_code ignored;
  std::filesystem::create_directories(options.dataDir, ignored);
  const std::filesystem::path folder = FileSystem::CanonicalSpelling(options.dataDir);
  auto instance = std::make_unique<SingleInstance>(folder, options.gameName);
  const bool another = instance->AnotherIsRunning();
  if (instance->outcome() == SingleInstance::Outcome::Refused) {
    std::fprintf(stderr, "%s: cannot lock the data folder: %s %s; remove it or use another --data-dir\n", name,
                 instance->lockFile().c_str(), instance->refusal().c_str());
    return kExitNoLock;
  }
  if (another) {
    std::fprintf(stderr, "%s: a copy is already running on this data folder (%s)\n", name, folder.c_str());
    // A headless run would only have spoilt the running copy's saves.
    if (options.headless) return kExitAnotherCopy;
  }

  std::unique_ptr<Backend> backend;
  bool shotLost = false;
  if (options.headless) {
    backend = MakeHeadless(options, name, shotLost);
    if (backend == nullptr) return kExitUsage;
  } else if (another) {
    // The game finds the running copy and brings it to the front; no window of its own
    // opens meanwhile. It keeps no log: the running copy's own, when both name one file,
    // is left whole.
    options.logFile.clear();
    auto windowless = std::make_unique<HeadlessBackend>();
    windowless->CloseAt(0);
    backend = std::move(windowless);
  } else {
    try {
      backend = MakeDesktopBackend(name, options.fullscreen);
    } catch (const std::runtime_error& failure) {
      std::fprintf(stderr, "%s: %s (--headless runs without a window)\n", name, failure.what());
      return kExitNoWindow;
    }
  }

  Device& device = Device::Start(options, std::move(backend));
  device.files().EnsureDataFolder();
  device.windows().UseSingleInstance(std::move(instance));
  std::u16string commandLine;
  int result = 0;
  try {
    result = program.winMain(ProgramInstance(), nullptr, commandLine.data(), SW_SHOW);
  } catch (const HeadlessStall& stall) {
    std::fprintf(stderr, "%s: %s\n", name, stall.what());
    result = kExitStalled;
  }
  const bool outputsWritten = Device::Stop() && !shotLost;
  if (!outputsWritten && result == 0) result = kExitOutputLost;
  return result;
}

}  // namespace handheld
