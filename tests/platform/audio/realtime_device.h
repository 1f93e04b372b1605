// A device whose audio runs in real time, as under SDL, for the audio tests: either a
// backend with a real clock and SDL's own output (the test presets pick its dummy driver),
// or a clock the test moves by hand and a hand-pulled output, with which a test decides
// exactly when which frames are mixed and what the time is then.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/audio/audio.h"
#include "core/device.h"
#include "sdl/desktop_backend.h"
#include "support/headless_device.h"

namespace handheld::testing {

class RealClockBackend : public Backend {
 public:
  bool Headless() const override { return false; }
  std::uint64_t NowMs() override {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
  }
  void WaitUntil(std::uint64_t deadlineMs) override {
    const std::uint64_t now = NowMs();
    if (deadlineMs > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
  }
  void PollInput(std::vector<InputEvent>&) override {}
  void SetWindowArea(int, int) override {}
  void Present(const std::uint32_t*, int, int, std::ptrdiff_t) override {}
  void SetTextInput(bool) override {}
  void OpenMessageBox(std::u16string_view, std::u16string_view, unsigned) override {}
  int MessageBoxAnswer() override { return 1; }
  void CloseMessageBox() override {}
  void Raise() override {}
  // Sound goes to SDL's device as in the desktop program (the test presets choose SDL's
  // dummy driver).
  std::unique_ptr<AudioOutput> OpenAudioOutput(RenderFunction render, std::string& whyNot) override {
    return OpenDesktopAudioOutput(std::move(render), whyNot);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A real-time backend whose clock stands still until the test moves it.
class HandClockBackend : public RealClockBackend {
 public:
  explicit HandClockBackend(std::atomic<std::uint64_t>& nowMs) : nowMs_(nowMs) {}
  std::uint64_t NowMs() override { return nowMs_.load(); }
  void WaitUntil(std::uint64_t deadlineMs) override {
    std::uint64_t now = nowMs_.load();
    while (now < deadlineMs && !nowMs_.compare_exchange_weak(now, deadlineMs)) {
    }
  }

 private:
  std::atomic<std::uint64_t>& nowMs_;
};

// The output a test pulls by hand.
class ManualOutput : public AudioOutput {
 public:
  ManualOutput(RenderFunction render, OutputFormat format) : render_(std::move(render)), format_(format) {}
  std::vector<std::int16_t> Pull(std::size_t frames) {
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(format_.channels));
    render_(out.data(), frames, format_);
    return out;
  }
  OutputFormat Format() const override { return format_; }
  void Rest() override { ++rests; }
  bool Wake() override {
    ++wakes;
    return true;
  }
  // How often the layer let it rest and woke it.
  std::atomic<int> rests{0};
  std::atomic<int> wakes{0};

 private:
  RenderFunction render_;
  OutputFormat format_;
};

// Starts a real-time device for a scope; with `manual`, its output is a ManualOutput of
// that format, created on the first sound, and its clock stands at 0 until SetNowMs.
class RealTimeDevice {
 public:
  explicit RealTimeDevice(std::optional<OutputFormat> manual = std::nullopt, const ResourceTable* resources = nullptr) {
    Options options;
    options.gameName = "test";
    options.dataDir = dataDir_.path().string();
    options.resources = resources;
    device_ = &Device::Start(options, manual ? std::make_unique<HandClockBackend>(nowMs_)
                                             : std::make_unique<RealClockBackend>());
    if (manual) {
      const OutputFormat format = *manual;
      device_->audio().SetOutputFactory([this, format](RenderFunction render, std::string&) {
        auto output = std::make_unique<ManualOutput>(std::move(render), format);
        std::lock_guard lock(mutex_);
        manual_ = output.get();
        return std::unique_ptr<AudioOutput>(std::move(output));
      });
    }
  }
  ~RealTimeDevice() { Device::Stop(); }
  RealTimeDevice(const RealTimeDevice&) = delete;
  RealTimeDevice& operator=(const RealTimeDevice&) = delete;

  Device& device() { return *device_; }
  // Hand clock: moves it to `ms` (never back).
  void SetNowMs(std::uint64_t ms) { nowMs_ = ms; }
  // Hand clock: the frames between a sound's request and its start, at `rate`, when the
  // output was pulled last at the time of the request.
  static std::size_t LatencyFrames(std::uint32_t rate) {
    return static_cast<std::size_t>(OutputClock::kLatencyNs * rate / 1'000'000'000);
  }
  // Pulls frames through the hand-pulled output (which exists once a sound was used).
  std::vector<std::int16_t> Pull(std::size_t frames) {
    ManualOutput* output = nullptr;
    {
      std::lock_guard lock(mutex_);
      output = manual_;
    }
    return output == nullptr ? std::vector<std::int16_t>{} : output->Pull(frames);
  }
  // The hand-pulled output's rests and wakes so far.
  int Rests() {
    std::lock_guard lock(mutex_);
    return manual_ == nullptr ? 0 : manual_->rests.load();
  }
  int Wakes() {
    std::lock_guard lock(mutex_);
    return manual_ == nullptr ? 0 : manual_->wakes.load();
  }

 private:
  std::atomic<std::uint64_t> nowMs_{0};
  TempDir dataDir_;
  Device* device_ = nullptr;
  std::mutex mutex_;
  ManualOutput* manual_ = nullptr;
};

}  // namespace handheld::testing
