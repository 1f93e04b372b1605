// Sound output of the device: the wave-output streams and the one voice of PlaySoundW.
//
// Two ways of running, chosen by the backend:
// - Real time (SDL): the output device (or a silent stand-in when there is none) pulls the
//   mix from its own thread; buffers used up there are handed to the driver thread, which
//   calls the games' callbacks with WOM_DONE, in order, holding no lock.
// - Virtual time (headless): no thread and no device. A buffer completes when the virtual
//   clock passes its end, on the thread that moves the clock; a sound lasts its length on the
//   clock; a synchronous PlaySoundW returns at once. Every run is the same.
// In real time a sound starts a fixed latency after it is asked for, on the output's own
// timeline (VoiceTimeline), so that sounds asked for back to back play back to back.
// The output rests (its thread sleeps) once nothing has played for a while, and wakes on the
// next sound or buffer.
// A sound cut off while it plays (a new sound on the voice, a stop, a wave-output reset) eases
// out over a moment instead of stepping to silence. A headless run can record what a device
// would have played (Options::soundFile), through a MixCapture that follows the clock.
// Either way every sound started, cut, stopped or refused, and every wave-output open, reset
// and close, is written to the run log as a "sound" line.
#pragma once

#include <condition_variable>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/audio/audio_output.h"
#include "core/audio/cut_tail.h"
#include "core/audio/mix_capture.h"
#include "core/audio/output_clock.h"
#include "core/audio/voice.h"
#include "core/audio/voice_timeline.h"
#include "core/audio/wave_out_stream.h"
#include "core/audio/wave_recorder.h"
#include "handheld/mmsystem.h"

namespace handheld {

class Device;

class Audio {
 public:
  explicit Audio(Device& device);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Lets out every caller waiting for a sound, stops the output and the driver thread and
  // refuses all later sounds (waveOutOpen: MMSYSERR_NODRIVER, PlaySoundW: FALSE). The device
  // calls it before it joins the program's threads, which may still be calling in.
  void Shutdown();
  // Whether the recording of a run's sound (Options::soundFile) failed: it could not be
  // made or written. Known for sure once Shutdown has finished it.
  bool RecordingFailed() const { return recordingFailed_; }

  // The waveOut* calls, with their meaning as documented in handheld/mmsystem.h.
  MMRESULT Open(HWAVEOUT* handle, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback, DWORD_PTR instance,
                DWORD flags);
  MMRESULT Prepare(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
  MMRESULT Unprepare(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
  MMRESULT Write(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
  MMRESULT Reset(HWAVEOUT handle);
  MMRESULT Close(HWAVEOUT handle);

  // PlaySoundW and sndPlaySoundW.
  BOOL PlaySound(LPCWSTR sound, HMODULE module, DWORD flags);

  // Real time: replaces how the output is opened (by default the desktop's audio device).
  // Takes effect only before the first sound; tests use it to pull the mix by hand.
  void SetOutputFactory(OutputFactory factory);

  // Real time: mixes every stream and the voice into `frames` frames of `format`. Called by
  // the output's thread (in tests, by the test's own output).
  void Render(std::int16_t* out, std::size_t frames, const OutputFormat& format);

 private:
  struct Completion {
    std::uint32_t stream;
    WAVEHDR* header;
  };
  using Lock = std::unique_lock<std::mutex>;

  bool VirtualTime() const { return virtualTime_; }
  std::uint64_t VirtualNow() const { return virtualNow_.load(std::memory_order_acquire); }
  // Real time: the game's clock, in nanoseconds.
  std::int64_t GameNowNs() const;
  // Virtual time: stamped `virtualMs` (ignored in real time, where the device clock stamps it).
  void LogSound(std::uint64_t virtualMs, const std::string& detail);
  WaveOutStream* Find(HWAVEOUT handle);
  WaveOutStream* Find(std::uint32_t id);

  // Real time: opens the output and starts the driver thread on first use.
  void EnsureOutput();
  void DriverLoop();
  // Real time, under the lock: whether anything plays or is due (a sound, a cut one easing
  // out, a buffer).
  bool OutputBusy() const;
  // Real time, under the lock: something is about to play, at game time `gameNs`; a resting
  // output is woken (by the driver thread), its timeline starting again from then.
  void NeedOutput(std::int64_t gameNs);
  // Real time, on the driver thread, the lock released around it: the output rests or wakes.
  void RestOrWakeOutput(Lock& lock, bool wake);
  // Virtual time: completes every buffer whose end the clock has passed.
  void ClockMoved(std::uint64_t nowMs);
  // Virtual time: when what happens now happens (inside a completion, that buffer's end).
  std::uint64_t EventTime() const { return completingByClock_ ? notionalNowMs_ : VirtualNow(); }
  // Virtual time: brings the recording of the mix, if one is kept, up to `ms`.
  void CaptureUpTo(std::uint64_t ms);
  // Stops the voice's sound at once, easing it out.
  void CutVoice();
  // A stop asked for at `gameNs` (real time: it comes at its place on the timeline).
  void StopVoice(std::int64_t gameNs);

  // Hands buffers taken off a stream's queue to delivery, in order.
  void AddCompletions(WaveOutStream& stream, const std::vector<WAVEHDR*>& headers);
  // Calls the callbacks of pending completions (of one stream, or of all when `onlyStream` is
  // 0) on this thread, releasing the lock around each call.
  void DeliverPending(Lock& lock, std::uint32_t onlyStream);
  // Waits until no completion of the stream is pending or running elsewhere, delivering them
  // itself when this thread is the one that delivers.
  void FlushStream(Lock& lock, std::uint32_t id);
  bool OnDeliveringThread() const;
  // Virtual time: takes the right to deliver callbacks on this thread (nothing in real time).
  std::unique_lock<std::recursive_mutex> InlineDelivery();

  Device& device_;
  const bool virtualTime_;
  std::atomic<std::uint64_t> virtualNow_{0};
  int timeListener_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;  // completions delivered, the voice changed, work for the driver
  std::map<std::uint32_t, std::unique_ptr<WaveOutStream>> streams_;
  std::uint32_t nextStreamId_ = 1;
  std::deque<Completion> pending_;
  Voice voice_;            // virtual time
  VoiceTimeline timeline_;  // real time
  OutputClock clock_;       // real time
  // Real time: resting output. The output's thread asks for a rest once nothing has played
  // for kRestAfterNs; the driver thread carries out rests and wakes.
  std::optional<std::int64_t> idleSinceNs_;
  bool restWanted_ = false;
  bool wakeWanted_ = false;
  bool resting_ = false;
  OutputFormat outputFormat_;  // as the output said when it opened
  int syncCallers_ = 0;  // threads waiting in a synchronous PlaySoundW
  bool stopping_ = false;
  std::vector<std::int32_t> mix_;         // Render's accumulator
  std::vector<WAVEHDR*> finished_;        // Render's used-up buffers
  CutTails fading_;                       // real time: sounds cut off, easing out
  std::uint64_t notionalNowMs_ = 0;       // virtual time: the end of the buffer being completed
  bool completingByClock_ = false;

  // Virtual time, with Options::soundFile: the recording and where it goes.
  std::unique_ptr<WaveRecorder> recorder_;
  std::unique_ptr<MixCapture> capture_;
  bool recordingFailed_ = false;

  // Virtual time: one thread at a time delivers callbacks; re-entered by a callback that
  // resets or closes its own output.
  std::recursive_mutex inlineDelivery_;

  // Real time.
  std::mutex outputMutex_;
  bool outputStarted_ = false;
  OutputFactory openOutput_;
  RenderFunction render_;
  std::unique_ptr<AudioOutput> output_;
  std::thread driver_;
  std::thread::id driverId_;
};

}  // namespace handheld
