// The stand-in for a missing audio device: pulls the mix in small slices at real-time pace.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/audio/audio_output.h"

namespace handheld {

namespace {

// One thread wakes about every 10 ms and renders the frames that have fallen due; mutex_ guards
// the two flags through which other threads steer it.
class SilentOutput final : public AudioOutput {
 public:
  SilentOutput(RenderFunction render, OutputFormat format) : render_(std::move(render)), format_(format) {
    // Started in the body, once the members that Run uses are all initialised.
    thread_ = std::thread([this] { Run(); });
  }

  OutputFormat Format() const override { return format_; }

  // Does not wait for the thread: a render already under way still finishes.
  void Rest() override {
    std::lock_guard lock(mutex_);
    resting_ = true;
  }

  bool Wake() override {
    {
      std::lock_guard lock(mutex_);
      resting_ = false;
    }
    wake_.notify_all();
    return true;
  }

  ~SilentOutput() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    // Waits out a render in progress, which is why none comes after destruction; the render
    // function itself must therefore not destroy the output.
    thread_.join();
  }

 private:
  void Run() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSlice = std::chrono::milliseconds(10);
    auto start = Clock::now();
    std::uint64_t framesDone = 0;
    std::vector<std::int16_t> scratch;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kSlice, [this] { return stop_; })) {
      if (resting_) {
        // Sleeps until woken, then keeps the pace from then on.
        wake_.wait(lock, [this] { return stop_ || !resting_; });
        // Without a new start the time slept would fall due at once: 5 s at 44100 Hz is 220500
        // frames.
        start = Clock::now();
        framesDone = 0;
        continue;
      }
      const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      // Measured from `start`, so a late slice is made up: 10.5 ms at 44100 Hz gives 463 frames.
      const std::uint64_t due = static_cast<std::uint64_t>(elapsed) * format_.rate / 1000000;
      if (due <= framesDone) continue;
      const auto frames = static_cast<std::size_t>(due - framesDone);
      scratch.resize(frames * static_cast<std::size_t>(format_.channels));
      // Rendering without the lock lets Rest and Wake return meanwhile, even when called from the
      // render function.
      lock.unlock();
      render_(scratch.data(), frames, format_);
      lock.lock();
      framesDone = due;
    }
  }

  RenderFunction render_;
  OutputFormat format_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool resting_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<AudioOutput> StartSilentOutput(RenderFunction render, OutputFormat format) {
  return std::make_unique<SilentOutput>(std::move(render), format);
}

}  // namespace handheld
