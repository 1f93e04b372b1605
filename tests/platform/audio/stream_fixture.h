// A small wave-output client for the tests: buffers with their samples, and a callback that
// records what it is told (thread-safe) and can be given more work to do.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "handheld/mmsystem.h"

namespace handheld::testing {

struct CallbackRecord {
  UINT message;
  WAVEHDR* header;
  std::thread::id thread;
};

class StreamClient {
 public:
  // `buffers` buffers of `bytes` bytes each, filled with `fill`.
  StreamClient(int buffers, std::size_t bytes, std::uint8_t fill = 128)
      : samples_(static_cast<std::size_t>(buffers), std::vector<std::uint8_t>(bytes, fill)),
        headers_(static_cast<std::size_t>(buffers)) {
    for (std::size_t i = 0; i < headers_.size(); ++i) {
      headers_[i].lpData = reinterpret_cast<LPSTR>(samples_[i].data());
      headers_[i].dwBufferLength = static_cast<DWORD>(bytes);
      headers_[i].dwUser = i;
    }
  }

  static WAVEFORMATEX Format(DWORD rate, WORD channels = 1, WORD bits = 8) {
    const auto align = static_cast<WORD>(channels * bits / 8);
    return WAVEFORMATEX{WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
  }

  MMRESULT Open(const WAVEFORMATEX& format) {
    return waveOutOpen(&handle_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&Callback),
                       reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION);
  }
  MMRESULT Write(std::size_t i) {
    waveOutPrepareHeader(handle_, &headers_[i], sizeof(WAVEHDR));
    return waveOutWrite(handle_, &headers_[i], sizeof(WAVEHDR));
  }
  HWAVEOUT handle() const { return handle_; }
  WAVEHDR& header(std::size_t i) { return headers_[i]; }
  // Replaces buffer i's samples (and length); only while it is not queued.
  void SetSamples(std::size_t i, std::vector<std::uint8_t> samples) {
    samples_[i] = std::move(samples);
    headers_[i].lpData = reinterpret_cast<LPSTR>(samples_[i].data());
    headers_[i].dwBufferLength = static_cast<DWORD>(samples_[i].size());
  }

  // Runs inside the callback, after the message is recorded, for WOM_DONE.
  void OnDone(std::function<void(WAVEHDR*)> action) { onDone_ = std::move(action); }

  std::vector<CallbackRecord> Records() {
    std::lock_guard lock(mutex_);
    return records_;
  }
  // The dwUser of every WOM_DONE so far, in order.
  std::vector<DWORD_PTR> DoneOrder() {
    std::vector<DWORD_PTR> order;
    for (const auto& r : Records()) {
      if (r.message == WOM_DONE) order.push_back(r.header->dwUser);
    }
    return order;
  }
  // Waits (real threads only) until `count` WOM_DONE have arrived; false after 10 s.
  bool WaitForDone(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return done_ >= count; });
  }

 private:
  static void Callback(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
    auto* self = reinterpret_cast<StreamClient*>(instance);
    auto* header = reinterpret_cast<WAVEHDR*>(param1);
    {
      std::lock_guard lock(self->mutex_);
      self->records_.push_back({message, header, std::this_thread::get_id()});
    }
    if (message == WOM_DONE && self->onDone_) self->onDone_(header);
    {
      std::lock_guard lock(self->mutex_);
      if (message == WOM_DONE) ++self->done_;
    }
    self->changed_.notify_all();
  }

  std::vector<std::vector<std::uint8_t>> samples_;
  std::vector<WAVEHDR> headers_;
  HWAVEOUT handle_ = nullptr;
  std::function<void(WAVEHDR*)> onDone_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<CallbackRecord> records_;
  std::size_t done_ = 0;
};

}  // namespace handheld::testing
