// The one object that stands for the handheld: its clock, its desktop backend, its run
// log and the platform's components (windows and messages, files, registry, resources,
// drawing, sound). Everything the game-facing API needs is reached through
// Device::Get(); there is no other global state in the layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/backend.h"
#include "core/event_log.h"

namespace handheld {

struct ResourceTable;

class WindowManager;  // core/windows: windows, messages, timers, modal loops
class FileSystem;     // core/system: the data folder and file handles
class RegistryStore;  // core/system: the registry text file
class ResourceStore;  // core/system: the program's resource table
class CrtState;       // core/system: rand/srand and Random, thread handles
class Graphics;       // core/gdi: surfaces, device contexts, GAPI, presenting
class Audio;          // core/audio: wave output and the one voice

// How a program was started (see the README's "Headless runs").
struct Options {
  std::string gameName;          // names the data folder and the single-instance lock
  const ResourceTable* resources = nullptr;  // the program's resources (none: empty)
  bool headless = false;
  bool fullscreen = false;       // the window starts in the desktop's full screen
  std::string dataDir;           // empty: the per-user default for gameName
  std::string scriptFile;        // headless input script
  std::int64_t untilMs = -1;     // headless: close the window at this time (-1: never)
  std::vector<std::int64_t> shotAtMs;
  std::string shotDir;           // where headless screenshots go
  std::string logFile;           // where the run log goes (empty: memory only)
  std::string soundFile;         // headless: where the run's sound is recorded as a WAVE file
  // GetTickCount() = tickBase + milliseconds since start, wrapping at 2^32. Not zero, so
  // that "never happened" timestamps of 0 look old.
  std::uint32_t tickBase = 1000000;
  // Seed-independent start of the wall clock that GetSystemTime reports when headless
  // (seconds since 1970).
  std::int64_t headlessEpochSeconds = 1767225600;  // 2026-01-01 00:00:00 UTC
  // How long Stop waits for the program's threads to end before it ends the process
  // (core/thread_grace.h).
  std::uint32_t threadGraceMs = 5000;
};

class Device {
 public:
  // Starts the device with a backend; the components are created in dependency order.
  static Device& Start(const Options& options, std::unique_ptr<Backend> backend);
  // Destroys the components in reverse order and the backend. Safe to call twice. False
  // when the run's own outputs (the log file, the sound file) could not all be written;
  // each such failure was told on stderr when it happened.
  static bool Stop();
  static bool Running();
  static Device& Get();

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  const Options& options() const { return options_; }
  Backend& backend() { return *backend_; }
  EventLog& log() { return log_; }

  // GetTickCount: the device clock in milliseconds, wrapping at 2^32.
  std::uint32_t TickCount();
  // Writes a run-log line stamped with the device clock.
  void Log(std::string_view kind, std::string_view detail);

  // Called when the clock moves (headless: every virtual-time step). Components that
  // keep time of their own (sound buffers) listen here.
  int AddTimeListener(std::function<void(std::uint64_t nowMs)> listener);
  void RemoveTimeListener(int id);

  WindowManager& windows() { return *windows_; }
  FileSystem& files() { return *files_; }
  RegistryStore& registry() { return *registry_; }
  ResourceStore& resources() { return *resources_; }
  CrtState& crt() { return *crt_; }
  Graphics& graphics() { return *graphics_; }
  Audio& audio() { return *audio_; }

 private:
  Device(const Options& options, std::unique_ptr<Backend> backend);
  ~Device();
  void TimeAdvanced(std::uint64_t nowMs);

  Options options_;
  std::unique_ptr<Backend> backend_;
  EventLog log_;
  std::vector<std::pair<int, std::function<void(std::uint64_t)>>> timeListeners_;
  int nextListenerId_ = 1;

  std::unique_ptr<FileSystem> files_;
  std::unique_ptr<RegistryStore> registry_;
  std::unique_ptr<ResourceStore> resources_;
  std::unique_ptr<CrtState> crt_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<WindowManager> windows_;
  std::unique_ptr<Audio> audio_;
};

}  // namespace handheld
