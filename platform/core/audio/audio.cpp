#include "core/audio/audio.h"

#include <algorithm>
#include <cstdio>

#include "core/audio/sound_request.h"
#include "core/device.h"

namespace handheld {

namespace {

// The mix of a silent stand-in costs least in mono at a low rate.
constexpr OutputFormat kSilentFormat{22050, 1, 220};
// A headless run's recording: the rate of the games' own sounds, in mono as they are.
constexpr OutputFormat kCaptureFormat{22050, 1};
// Real time: how long nothing plays before the output rests. Long enough that a menu's
// sounds, a moment apart, keep it awake.
constexpr std::int64_t kRestAfterNs = 2'000'000'000;

HWAVEOUT HandleOf(std::uint32_t id) { return reinterpret_cast<HWAVEOUT>(static_cast<std::uintptr_t>(id)); }

std::uint32_t IdOf(HWAVEOUT handle) {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  return value > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(value);
}

void Call(WAVEOUTPROC callback, HWAVEOUT handle, UINT message, DWORD_PTR instance, DWORD_PTR param) {
  if (callback != nullptr) callback(handle, message, instance, param, 0);
}

}  // namespace

Audio::Audio(Device& device)
    : device_(device), virtualTime_(device.backend().Headless()), openOutput_([&device](RenderFunction render, std::string& whyNot) {
        return device.backend().OpenAudioOutput(std::move(render), whyNot);
      }) {
  if (virtualTime_) {
    virtualNow_ = device_.backend().NowMs();
    timeListener_ = device_.AddTimeListener([this](std::uint64_t now) { ClockMoved(now); });
    const std::string& soundFile = device_.options().soundFile;
    if (!soundFile.empty()) {
      recorder_ = std::make_unique<WaveRecorder>(soundFile, kCaptureFormat);
      capture_ = std::make_unique<MixCapture>(
          kCaptureFormat, [this](const std::int16_t* samples, std::size_t frames) { recorder_->Write(samples, frames); });
      capture_->AdvanceTo(VirtualNow());
    }
  }
}

Audio::~Audio() { Shutdown(); }

void Audio::Shutdown() {
  {
    // Threads still waiting for a synchronous sound (a program's sound threads at exit) are
    // woken and let out; from now on every sound is refused.
    Lock lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    CaptureUpTo(VirtualNow());
    CutVoice();
    changed_.notify_all();
    changed_.wait(lock, [this] { return syncCallers_ == 0; });
    // The recording ends with the run, its last sound eased out.
    CaptureUpTo(VirtualNow() + CutTail::kRampMicroseconds / 1000 + 1);
    capture_.reset();
    if (recorder_ != nullptr && !recorder_->Finish()) recordingFailed_ = true;
    recorder_.reset();
  }
  if (virtualTime_) device_.RemoveTimeListener(timeListener_);
  std::unique_ptr<AudioOutput> output;
  {
    std::lock_guard guard(outputMutex_);
    outputStarted_ = true;  // never opened after this
    output = std::move(output_);
  }
  // The output's thread may be inside Render, which takes the lock: not held here.
  output.reset();
  if (driver_.joinable()) {
    changed_.notify_all();
    driver_.join();
  }
}

void Audio::LogSound(std::uint64_t virtualMs, const std::string& detail) {
  if (virtualTime_) {
    // The virtual clock belongs to the thread that moves it; other threads (a program's sound
    // threads) take the time the audio side last heard. The caller says which: the time the
    // event happened at, in the recording of the mix too.
    const auto ms = static_cast<std::uint32_t>(device_.options().tickBase + virtualMs);
    device_.log().Write(ms, "sound", detail);
  } else {
    device_.Log("sound", detail);
  }
}

WaveOutStream* Audio::Find(std::uint32_t id) {
  auto it = streams_.find(id);
  return it == streams_.end() ? nullptr : it->second.get();
}

WaveOutStream* Audio::Find(HWAVEOUT handle) { return Find(IdOf(handle)); }

// ---- Real-time plumbing ---------------------------------------------------------------------

void Audio::EnsureOutput() {
  if (virtualTime_) return;
  std::lock_guard guard(outputMutex_);
  if (outputStarted_) return;
  outputStarted_ = true;
  render_ = [this](std::int16_t* out, std::size_t frames, const OutputFormat& format) { Render(out, frames, format); };
  const RenderFunction& render = render_;
  std::string whyNot;
  const std::int64_t asked = GameNowNs();
  output_ = openOutput_(render, whyNot);
  if (output_ == nullptr) {
    std::fprintf(stderr, "handheld: no audio device (%s); the game runs without sound\n", whyNot.c_str());
    output_ = StartSilentOutput(render, kSilentFormat);
  }
  {
    // Sounds asked for from now on start a latency after their request.
    Lock lock(mutex_);
    outputFormat_ = output_->Format();
    clock_.Restart(asked, outputFormat_);
  }
  driver_ = std::thread([this] { DriverLoop(); });
}

void Audio::SetOutputFactory(OutputFactory factory) {
  std::lock_guard guard(outputMutex_);
  openOutput_ = std::move(factory);
}

void Audio::DriverLoop() {
  Lock lock(mutex_);
  driverId_ = std::this_thread::get_id();
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty() || wakeWanted_ || restWanted_; });
    // Completions left at shutdown are dropped: the program is gone.
    if (stopping_) return;
    if (wakeWanted_ || restWanted_) {
      RestOrWakeOutput(lock, wakeWanted_);
      continue;
    }
    DeliverPending(lock, 0);
  }
}

bool Audio::OutputBusy() const {
  if (!timeline_.Idle() || !fading_.Empty()) return true;
  return std::any_of(streams_.begin(), streams_.end(), [](const auto& entry) { return !entry.second->Empty(); });
}

void Audio::NeedOutput(std::int64_t gameNs) {
  idleSinceNs_.reset();
  restWanted_ = false;
  if (!resting_ || wakeWanted_) return;
  wakeWanted_ = true;
  clock_.Restart(gameNs, outputFormat_);
  changed_.notify_all();
}

void Audio::RestOrWakeOutput(Lock& lock, bool wake) {
  wakeWanted_ = false;
  restWanted_ = false;
  // Until it has rested, the output only plays silence (see Render).
  resting_ = !wake;
  lock.unlock();
  {
    std::lock_guard guard(outputMutex_);
    if (output_ != nullptr && wake && !output_->Wake()) {
      std::fprintf(stderr, "handheld: the audio device is gone; the game goes on without sound\n");
      output_.reset();
      output_ = StartSilentOutput(render_, kSilentFormat);
      lock.lock();
      outputFormat_ = kSilentFormat;
      lock.unlock();
    } else if (output_ != nullptr && !wake) {
      output_->Rest();
    }
  }
  lock.lock();
}

std::unique_lock<std::recursive_mutex> Audio::InlineDelivery() {
  return virtualTime_ ? std::unique_lock(inlineDelivery_) : std::unique_lock<std::recursive_mutex>();
}

bool Audio::OnDeliveringThread() const {
  // Virtual time: whoever holds inlineDelivery_ (taken by every caller that delivers).
  return virtualTime_ || std::this_thread::get_id() == driverId_;
}

std::int64_t Audio::GameNowNs() const { return static_cast<std::int64_t>(device_.backend().NowMs()) * 1'000'000; }

void Audio::Render(std::int16_t* out, std::size_t frames, const OutputFormat& format) {
  const std::size_t samples = frames * static_cast<std::size_t>(format.channels);
  const std::int64_t now = GameNowNs();
  bool wake = false;
  {
    Lock lock(mutex_);
    if (resting_) {
      // On its way to rest: silence, and the timeline stands still.
      std::fill(out, out + samples, std::int16_t{0});
      return;
    }
    clock_.BeginPull(now, format.rate, frames);
    mix_.assign(samples, 0);
    for (auto& [id, stream] : streams_) {
      finished_.clear();
      stream->MixInto(mix_.data(), frames, format.rate, format.channels, finished_);
      if (!finished_.empty()) {
        AddCompletions(*stream, finished_);
        wake = true;
      }
    }
    // Sounds cut before this pull first: the voice adds those it cuts here, from their cut.
    fading_.MixInto(mix_.data(), frames, format.rate, format.channels);
    if (timeline_.MixInto(mix_.data(), frames, format.rate, format.channels, clock_, fading_)) wake = true;
    clock_.EndPull();
    ClipToPcm16(mix_.data(), out, samples);
    if (!OutputBusy()) {
      if (!idleSinceNs_) idleSinceNs_ = now;
      if (now - *idleSinceNs_ >= kRestAfterNs && !restWanted_ && !wakeWanted_) {
        restWanted_ = true;
        wake = true;
      }
    } else {
      idleSinceNs_.reset();
    }
  }
  if (wake) changed_.notify_all();
}

// ---- Virtual-time plumbing ------------------------------------------------------------------

void Audio::ClockMoved(std::uint64_t nowMs) {
  virtualNow_.store(nowMs, std::memory_order_release);
  std::lock_guard delivery(inlineDelivery_);
  Lock lock(mutex_);
  // A callback that makes the clock move again (it should not) finds the outer loop at work.
  if (completingByClock_) return;
  completingByClock_ = true;
  for (;;) {
    // The buffer that ends first, of any stream (the older stream first on a tie).
    WaveOutStream* next = nullptr;
    std::uint64_t nextEnd = 0;
    for (auto& [id, stream] : streams_) {
      auto end = stream->HeadEndMs();
      if (end && *end <= nowMs && (next == nullptr || *end < nextEnd)) {
        next = stream.get();
        nextEnd = *end;
      }
    }
    if (next == nullptr) break;
    // The recording plays the buffer to its end before the program hears it is done.
    CaptureUpTo(nextEnd);
    // Buffers that the callback writes now follow on from this moment.
    notionalNowMs_ = nextEnd;
    AddCompletions(*next, {next->PopHead()});
    DeliverPending(lock, 0);
  }
  completingByClock_ = false;
  CaptureUpTo(nowMs);
}

void Audio::CaptureUpTo(std::uint64_t ms) {
  if (capture_ != nullptr) capture_->AdvanceTo(ms);
}

void Audio::CutVoice() {
  if (!virtualTime_) {
    timeline_.CutNow(fading_);
    return;
  }
  voice_.Cut(fading_);
  if (capture_ != nullptr) capture_->VoiceCut();
}

void Audio::StopVoice(std::int64_t gameNs) {
  if (virtualTime_) {
    CutVoice();
  } else {
    timeline_.Stop(gameNs, clock_);
  }
}

// ---- Completions ----------------------------------------------------------------------------

void Audio::AddCompletions(WaveOutStream& stream, const std::vector<WAVEHDR*>& headers) {
  for (WAVEHDR* header : headers) {
    pending_.push_back(Completion{stream.id(), header});
    ++stream.pendingCompletions;
  }
}

void Audio::DeliverPending(Lock& lock, std::uint32_t onlyStream) {
  for (;;) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [onlyStream](const Completion& c) { return onlyStream == 0 || c.stream == onlyStream; });
    if (it == pending_.end()) return;
    const Completion completion = *it;
    pending_.erase(it);
    WaveOutStream* stream = Find(completion.stream);
    // A stream is closed only once its completions are delivered, so it is still here.
    --stream->pendingCompletions;
    ++stream->runningCallbacks;
    completion.header->dwFlags = (completion.header->dwFlags & ~static_cast<DWORD>(WHDR_INQUEUE)) | WHDR_DONE;
    const WAVEOUTPROC callback = stream->callback();
    const DWORD_PTR instance = stream->instance();
    lock.unlock();
    Call(callback, HandleOf(completion.stream), WOM_DONE, instance, reinterpret_cast<DWORD_PTR>(completion.header));
    lock.lock();
    // The callback may have closed its own output.
    if (WaveOutStream* still = Find(completion.stream)) --still->runningCallbacks;
    changed_.notify_all();
  }
}

void Audio::FlushStream(Lock& lock, std::uint32_t id) {
  if (OnDeliveringThread()) {
    DeliverPending(lock, id);
    return;
  }
  changed_.notify_all();
  // At shutdown the driver stops delivering: nothing more to wait for.
  changed_.wait(lock, [&] {
    WaveOutStream* stream = Find(id);
    return stopping_ || stream == nullptr || (stream->pendingCompletions == 0 && stream->runningCallbacks == 0);
  });
}

// ---- Wave output ----------------------------------------------------------------------------

MMRESULT Audio::Open(HWAVEOUT* handle, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags) {
  const bool query = (flags & WAVE_FORMAT_QUERY) != 0;
  if (format == nullptr || (handle == nullptr && !query)) return MMSYSERR_INVALPARAM;
  if (deviceId != WAVE_MAPPER && deviceId != 0) return MMSYSERR_BADDEVICEID;
  const DWORD callbackType = flags & CALLBACK_TYPEMASK;
  if (callbackType != CALLBACK_NULL && callbackType != CALLBACK_FUNCTION) return MMSYSERR_INVALFLAG;
  PcmFormat pcm;
  pcm.rate = format->nSamplesPerSec;
  pcm.channels = format->nChannels;
  pcm.bits = format->wBitsPerSample;
  if (format->wFormatTag != WAVE_FORMAT_PCM || !IsPlayable(pcm) || format->nBlockAlign != pcm.FrameBytes()) {
    return WAVERR_BADFORMAT;
  }
  if (query) return MMSYSERR_NOERROR;

  EnsureOutput();
  const WAVEOUTPROC proc = callbackType == CALLBACK_FUNCTION ? reinterpret_cast<WAVEOUTPROC>(callback) : nullptr;
  std::uint32_t id = 0;
  {
    Lock lock(mutex_);
    if (stopping_) return MMSYSERR_NODRIVER;
    id = nextStreamId_++;
    streams_.emplace(id, std::make_unique<WaveOutStream>(id, pcm, proc, instance));
    if (capture_ != nullptr) capture_->StreamOpened(id, pcm);
    LogSound(EventTime(), "waveout open " + pcm.Describe());
  }
  *handle = HandleOf(id);
  Call(proc, *handle, WOM_OPEN, instance, 0);
  return MMSYSERR_NOERROR;
}

MMRESULT Audio::Prepare(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
  if (header == nullptr || headerSize < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  Lock lock(mutex_);
  if (Find(handle) == nullptr) return MMSYSERR_INVALHANDLE;
  header->dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT Audio::Unprepare(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
  if (header == nullptr || headerSize < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  Lock lock(mutex_);
  if (Find(handle) == nullptr) return MMSYSERR_INVALHANDLE;
  if ((header->dwFlags & WHDR_INQUEUE) != 0) return WAVERR_STILLPLAYING;
  header->dwFlags &= ~static_cast<DWORD>(WHDR_PREPARED);
  return MMSYSERR_NOERROR;
}

MMRESULT Audio::Write(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
  if (header == nullptr || headerSize < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  Lock lock(mutex_);
  WaveOutStream* stream = Find(handle);
  if (stream == nullptr) return MMSYSERR_INVALHANDLE;
  if ((header->dwFlags & WHDR_PREPARED) == 0) return WAVERR_UNPREPARED;
  if ((header->dwFlags & WHDR_INQUEUE) != 0) return WAVERR_STILLPLAYING;
  if (header->lpData == nullptr && header->dwBufferLength != 0) return MMSYSERR_INVALPARAM;
  // A reset must end with nothing queued, even if a callback it runs writes again.
  if (stream->resetting) return MMSYSERR_ERROR;
  header->dwFlags = (header->dwFlags & ~static_cast<DWORD>(WHDR_DONE)) | WHDR_INQUEUE;
  if (!virtualTime_) NeedOutput(GameNowNs());
  stream->Queue(header, EventTime());
  if (capture_ != nullptr) {
    CaptureUpTo(EventTime());
    capture_->StreamWritten(stream->id(), *header);
  }
  return MMSYSERR_NOERROR;
}

MMRESULT Audio::Reset(HWAVEOUT handle) {
  const auto delivery = InlineDelivery();
  Lock lock(mutex_);
  WaveOutStream* stream = Find(handle);
  if (stream == nullptr) return MMSYSERR_INVALHANDLE;
  const std::uint32_t id = stream->id();
  const std::vector<WAVEHDR*> queued = stream->TakeAll(fading_);
  if (capture_ != nullptr) {
    CaptureUpTo(EventTime());
    capture_->StreamReset(id);
  }
  LogSound(EventTime(), "waveout reset " + std::to_string(queued.size()) + " returned");
  stream->resetting = true;
  AddCompletions(*stream, queued);
  FlushStream(lock, id);
  if (WaveOutStream* still = Find(id)) still->resetting = false;
  return MMSYSERR_NOERROR;
}

MMRESULT Audio::Close(HWAVEOUT handle) {
  const auto delivery = InlineDelivery();
  Lock lock(mutex_);
  WaveOutStream* stream = Find(handle);
  if (stream == nullptr) return MMSYSERR_INVALHANDLE;
  if (!stream->Empty()) return WAVERR_STILLPLAYING;
  const std::uint32_t id = stream->id();
  // Completions already taken off the queue still reach the callback first.
  FlushStream(lock, id);
  stream = Find(id);
  if (stream == nullptr) return MMSYSERR_INVALHANDLE;  // closed by its own callback meanwhile
  const WAVEOUTPROC callback = stream->callback();
  const DWORD_PTR instance = stream->instance();
  streams_.erase(id);
  if (capture_ != nullptr) {
    CaptureUpTo(EventTime());
    capture_->StreamClosed(id);
  }
  LogSound(EventTime(), "waveout close");
  lock.unlock();
  Call(callback, HandleOf(id), WOM_CLOSE, instance, 0);
  return MMSYSERR_NOERROR;
}

// ---- The one voice --------------------------------------------------------------------------

BOOL Audio::PlaySound(LPCWSTR sound, HMODULE module, DWORD flags) {
  SoundRequest request;
  if (sound != nullptr) {
    request = ResolveSound(device_, sound, module, flags);
    if (request.sound != nullptr) EnsureOutput();
  }
  const bool nostop = (flags & SND_NOSTOP) != 0;
  const bool wait = (flags & SND_ASYNC) == 0 && !virtualTime_;

  Lock lock(mutex_);
  if (stopping_) return FALSE;
  // Virtual time: the clock of the log and of the recording. Real time: the game's clock.
  const std::uint64_t now = VirtualNow();
  const std::int64_t gameNs = virtualTime_ ? 0 : GameNowNs();
  CaptureUpTo(now);
  const bool busy = virtualTime_ ? voice_.Playing(now) : timeline_.Busy(gameNs);
  const std::string playing = virtualTime_ ? voice_.Label() : timeline_.Label();
  if (sound == nullptr) {
    LogSound(now, busy ? "stop " + playing : "stop");
    StopVoice(gameNs);
    changed_.notify_all();
    return TRUE;
  }
  if (nostop && busy) {
    LogSound(now, "refused nostop " + request.label);
    return FALSE;
  }
  // A new sound cuts the old one, even one that turns out not to play.
  if (busy) LogSound(now, "cut " + playing);
  if (request.sound == nullptr) {
    StopVoice(gameNs);
    changed_.notify_all();
    LogSound(now, "refused " + request.label + ": " + request.error);
    return FALSE;
  }
  LogSound(now, "play " + request.label + (wait ? " (waits)" : ""));
  const std::shared_ptr<const VoiceSound> started = std::move(request.sound);
  std::uint64_t mine = 0;
  if (virtualTime_) {
    CutVoice();
    voice_.Start(started, now);
    if (capture_ != nullptr) capture_->VoiceStarted(started);
  } else {
    // It cuts the old one where it starts, on the output's timeline.
    NeedOutput(gameNs);
    mine = timeline_.Play(started, gameNs, clock_);
  }
  changed_.notify_all();
  if (!wait) return TRUE;

  ++syncCallers_;
  changed_.wait(lock, [&] { return stopping_ || !timeline_.Holds(mine); });
  --syncCallers_;
  changed_.notify_all();
  return TRUE;
}

}  // namespace handheld
