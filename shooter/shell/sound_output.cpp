// The engine's stream through the wave output: two eighth-of-a-second buffers in flight,
// each completion mixing and queueing the next on the audio driver's thread.
#include <memory>
#include <vector>

#include "handheld/mmsystem.h"
#include "handheld/run_log.h"
#include "shooter/shell/sound_engine.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

namespace {

// One queued buffer: the header the output holds, the engine that mixed it, and the
// samples. Owned by the output from waveOutWrite until its completion hands it back.
struct OutputBuffer {
  WAVEHDR header{};
  SoundEngine* engine = nullptr;
  std::vector<std::uint8_t> samples;
};

constexpr int kBuffersInFlight = 2;

}  // namespace

int SoundEngine::Start() {
  if (Playing()) return 1;
  CloseOutput();

  PrepareToPlay(gMixRate);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = DWORD(mixRate_);
  format.nAvgBytesPerSec = DWORD(mixRate_);
  format.nBlockAlign = 1;
  format.wBitsPerSample = 8;
  format.cbSize = 0;
  // A failed open leaves no handle; the first submissions then fail and Start reports it.
  waveOutOpen(&output_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&SoundEngine::WaveOutDone),
              reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION);

  bool queued = true;
  for (int i = 0; i < kBuffersInFlight && queued; ++i) queued = FillBuffer() != 0;
  handheld::LogEvent("sound", "music start " + source_ + (queued ? "" : " failed"));
  if (!queued) return 0;
  playing_.store(1);
  return 1;
}

int SoundEngine::Stop() {
  // Cleared first: a completion running now no longer refills, and the reset below
  // returns every buffer and waits for it.
  playing_.store(0);
  if (output_ != nullptr) {
    CloseOutput();
    handheld::LogEvent("sound", "music stop " + source_);
  }
  return 1;
}

void SoundEngine::CloseOutput() {
  if (output_ == nullptr) return;
  waveOutReset(output_);
  waveOutClose(output_);
  output_ = nullptr;
}

int SoundEngine::FillBuffer() {
  // An empty buffer would complete at once and be refilled for ever.
  if (output_ == nullptr || mixRate_ / 8 < 1) return 0;
  auto buffer = std::make_unique<OutputBuffer>();
  buffer->engine = this;
  buffer->samples.resize(std::size_t(mixRate_ / 8));
  RenderBuffer(buffer->samples);

  WAVEHDR& header = buffer->header;
  header.lpData = reinterpret_cast<LPSTR>(buffer->samples.data());
  header.dwBufferLength = DWORD(buffer->samples.size());
  header.dwUser = reinterpret_cast<DWORD_PTR>(buffer.get());
  waveOutPrepareHeader(output_, &header, sizeof header);
  if (waveOutWrite(output_, &header, sizeof header) != MMSYSERR_NOERROR) {
    waveOutUnprepareHeader(output_, &header, sizeof header);
    return 0;
  }
  buffer.release();  // the output holds it until its completion
  return 1;
}

void CALLBACK SoundEngine::WaveOutDone(HWAVEOUT output, UINT message, DWORD_PTR, DWORD_PTR param1, DWORD_PTR) {
  if (message != WOM_DONE) return;
  auto* header = reinterpret_cast<WAVEHDR*>(param1);
  std::unique_ptr<OutputBuffer> buffer(reinterpret_cast<OutputBuffer*>(header->dwUser));
  SoundEngine* engine = buffer->engine;
  waveOutUnprepareHeader(output, header, sizeof *header);
  buffer.reset();
  // Only ever cleared here, on a failed submission: the game thread alone sets the flag.
  if (engine->Playing() && !engine->FillBuffer()) engine->playing_.store(0);
}

}  // namespace korvane
