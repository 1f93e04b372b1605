// Plays a generated tone through both sound paths, the way the games use them: a wave-output
// stream of 22050 Hz 8-bit mono in 1/8 s buffers, two in flight and each completion writing
// the next from inside the callback (the shooter), then the one voice with a WAVE image in
// memory, synchronous and then asynchronous with SND_NOSTOP (the other games).
//
//   audio_tone_program [the games' options: --headless, --log FILE, --data-dir DIR, ...]
//
// It starts like a game (RunProgram). Headless, the clock is virtual and the run log shows
// every step; otherwise the sound goes to the desktop's audio device (or, without one, nowhere
// at the same pace). Prints the run log's lines and exits 0 when every call did what it should.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/device.h"
#include "handheld/clock.h"
#include "handheld/mmsystem.h"
#include "handheld/program.h"
#include "support/wave_builder.h"

namespace {

using handheld::Device;

constexpr DWORD kRate = 22050;
constexpr std::size_t kBufferFrames = kRate / 8;

int failures = 0;
void Check(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what);
    ++failures;
  }
}

// The stream: two buffers taking turns, refilled by the callback while `playing` is set.
struct ToneStream {
  std::vector<std::uint8_t> tone = handheld::testing::Tone8(kRate, kBufferFrames, 440.0);
  WAVEHDR headers[2] = {};
  HWAVEOUT output = nullptr;
  std::atomic<bool> playing{false};
  std::atomic<int> completed{0};

  static void CALLBACK Done(HWAVEOUT output, UINT message, DWORD_PTR instance, DWORD_PTR param, DWORD_PTR) {
    if (message != WOM_DONE) return;
    auto* self = reinterpret_cast<ToneStream*>(instance);
    ++self->completed;
    if (!self->playing) return;
    auto* header = reinterpret_cast<WAVEHDR*>(param);
    if (waveOutWrite(output, header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) self->playing = false;
  }

  void Start() {
    const WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, kRate, kRate, 1, 8, 0};
    Check(waveOutOpen(&output, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&Done),
                      reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) == MMSYSERR_NOERROR,
          "waveOutOpen");
    playing = true;
    for (auto& header : headers) {
      header.lpData = reinterpret_cast<LPSTR>(tone.data());
      header.dwBufferLength = static_cast<DWORD>(tone.size());
      waveOutPrepareHeader(output, &header, sizeof(WAVEHDR));
      Check(waveOutWrite(output, &header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR, "waveOutWrite");
    }
  }

  void Stop() {
    playing = false;
    Check(waveOutReset(output) == MMSYSERR_NOERROR, "waveOutReset");
    for (auto& header : headers) {
      Check(header.dwFlags & WHDR_DONE, "every buffer returned by the reset");
      waveOutUnprepareHeader(output, &header, sizeof(WAVEHDR));
    }
    Check(waveOutClose(output) == MMSYSERR_NOERROR, "waveOutClose");
  }
};

int WINAPI ToneMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  const bool headless = Device::Get().backend().Headless();
  ToneStream stream;
  stream.Start();
  Sleep(1000);
  stream.Stop();
  Check(stream.completed >= 6, "the stream kept playing for a second");

  const auto image = handheld::testing::ToneImage(kRate, 250);
  const auto sound = reinterpret_cast<LPCWSTR>(image.data());
  Check(PlaySoundW(sound, nullptr, SND_MEMORY) == TRUE, "synchronous PlaySoundW");
  Check(PlaySoundW(sound, nullptr, SND_MEMORY | SND_ASYNC) == TRUE, "asynchronous PlaySoundW");
  if (headless) {
    Check(PlaySoundW(sound, nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP) == FALSE, "SND_NOSTOP while playing");
  }
  Sleep(300);
  Check(PlaySoundW(sound, nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP) == TRUE, "SND_NOSTOP once the voice is free");
  PlaySoundW(nullptr, nullptr, 0);

  for (const auto& line : Device::Get().log().Lines()) std::printf("%s\n", line.c_str());
  std::printf("%s\n", failures == 0 ? "tone program: ok" : "tone program: FAILED");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return handheld::RunProgram(argc, argv, {"audio-tone", nullptr, &ToneMain});
}
