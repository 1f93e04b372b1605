#include "core/device.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "core/audio/audio.h"
#include "core/gdi/graphics.h"
#include "core/system/crt_state.h"
#include "core/system/file_system.h"
#include "core/system/registry_store.h"
#include "core/system/resource_store.h"
#include "core/thread_grace.h"
#include "core/windows/window_manager.h"

namespace handheld {

namespace {
Device* g_device = nullptr;
}

Device& Device::Start(const Options& options, std::unique_ptr<Backend> backend) {
  Stop();
  g_device = new Device(options, std::move(backend));
  // Components are made after the device is reachable, since they may look each other up.
  Device& d = *g_device;
  d.files_ = std::make_unique<FileSystem>(d);
  d.registry_ = std::make_unique<RegistryStore>(d);
  d.resources_ = std::make_unique<ResourceStore>(d);
  d.crt_ = std::make_unique<CrtState>(d);
  d.graphics_ = std::make_unique<Graphics>(d);
  d.windows_ = std::make_unique<WindowManager>(d);
  d.audio_ = std::make_unique<Audio>(d);
  return d;
}

bool Device::Stop() {
  if (g_device == nullptr) return true;
  Device* d = g_device;
  // Sound first: its waiting callers are let out and it takes no more work. Then the
  // program's threads run to their ends and are joined while everything they may call
  // (sleeps, windows, drawing, sound, files) still stands. Then windows, then what they
  // draw on. A thread that does not end ends the process after a grace period.
  {
    ThreadGrace grace{std::chrono::milliseconds(d->options_.threadGraceMs)};
    d->audio_->Shutdown();
    d->crt_->StopThreads();
  }
  d->windows_.reset();
  d->graphics_.reset();
  d->crt_.reset();
  const bool recorded = !d->audio_->RecordingFailed();
  d->audio_.reset();
  d->resources_.reset();
  d->registry_.reset();
  d->files_.reset();
  const bool logged = !d->log_.FileFailed();
  g_device = nullptr;
  delete d;
  return recorded && logged;
}

bool Device::Running() { return g_device != nullptr; }

Device& Device::Get() {
  if (g_device == nullptr) {
    std::fprintf(stderr, "handheld: the device is used before it was started\n");
    std::abort();
  }
  return *g_device;
}

Device::Device(const Options& options, std::unique_ptr<Backend> backend)
    : options_(options), backend_(std::move(backend)) {
  backend_->SetTimeListener([this](std::uint64_t now) { TimeAdvanced(now); });
  backend_->SetWakeQuery([this]() -> std::optional<std::uint64_t> {
    ThreadTurns* turns = crt_ ? crt_->Turns() : nullptr;
    return turns != nullptr ? turns->NextWake() : std::nullopt;
  });
  if (!options_.logFile.empty()) log_.OpenFile(options_.logFile);
}

Device::~Device() {
  backend_->SetTimeListener(nullptr);
  backend_->SetWakeQuery(nullptr);
}

std::uint32_t Device::TickCount() {
  return static_cast<std::uint32_t>(options_.tickBase + backend_->NowMs());
}

void Device::Log(std::string_view kind, std::string_view detail) { log_.Write(TickCount(), kind, detail); }

int Device::AddTimeListener(std::function<void(std::uint64_t)> listener) {
  int id = nextListenerId_++;
  timeListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveTimeListener(int id) {
  std::erase_if(timeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Device::TimeAdvanced(std::uint64_t nowMs) {
  // Copy: a listener may add or remove listeners.
  auto listeners = timeListeners_;
  for (auto& entry : listeners) entry.second(nowMs);
}

}  // namespace handheld
