// What mixing costs the layer per second of sound output. One iteration is one second of
// output, mixed in device-sized slices the way the output thread asks for it: the shooter's
// stream (8-bit mono, buffers of 1/8 s) and the one voice playing a 22050 Hz sound. The goal is
// below 0.2% of one core at 22050 Hz, i.e. under 2 ms per iteration there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/audio/voice.h"
#include "core/audio/wave_out_stream.h"

namespace handheld {
namespace {

constexpr std::size_t kSlice = 512;

std::vector<std::uint8_t> Tone(std::uint32_t rate, std::size_t frames) {
  std::vector<std::uint8_t> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::uint8_t>(128 + std::lround(60 * std::sin(6.2831853 * 440.0 * static_cast<double>(i) / rate)));
  }
  return samples;
}

void MixOneSecond(benchmark::State& state, std::uint32_t outputRate, int channels) {
  const std::uint32_t streamRate = 22050;
  const PcmFormat format{streamRate, 1, 8};
  const std::size_t bufferFrames = streamRate / 8;
  auto samples = Tone(streamRate, bufferFrames);
  std::vector<WAVEHDR> headers(8);
  for (auto& header : headers) {
    header.lpData = reinterpret_cast<LPSTR>(samples.data());
    header.dwBufferLength = static_cast<DWORD>(samples.size());
  }
  WaveOutStream stream(1, format, nullptr, 0);

  auto voiceImage = Tone(22050, 22050);
  Voice voice;

  std::vector<std::int32_t> mix(kSlice * static_cast<std::size_t>(channels));
  std::vector<std::int16_t> out(mix.size());
  std::vector<WAVEHDR*> finished;
  finished.reserve(16);
  for (auto _ : state) {
    // A second's worth of buffers and a second-long sound, as the game would keep them coming.
    for (auto& header : headers) stream.Queue(&header, 0);
    auto sound = std::make_unique<VoiceSound>();
    sound->image = WaveImage{format, voiceImage.data(), voiceImage.size()};
    voice.Start(std::move(sound), 0);
    for (std::size_t done = 0; done < outputRate; done += kSlice) {
      std::fill(mix.begin(), mix.end(), 0);
      finished.clear();
      stream.MixInto(mix.data(), kSlice, outputRate, channels, finished);
      voice.MixInto(mix.data(), kSlice, outputRate, channels);
      ClipToPcm16(mix.data(), out.data(), mix.size());
      benchmark::DoNotOptimize(out.data());
    }
    stream.TakeAll();
  }
  state.SetLabel("one iteration = 1 s of output");
}

void BM_MixSecondAt22050Mono(benchmark::State& state) { MixOneSecond(state, 22050, 1); }
void BM_MixSecondAt44100Stereo(benchmark::State& state) { MixOneSecond(state, 44100, 2); }
void BM_MixSecondAt48000Stereo(benchmark::State& state) { MixOneSecond(state, 48000, 2); }

BENCHMARK(BM_MixSecondAt22050Mono)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixSecondAt44100Stereo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixSecondAt48000Stereo)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace handheld

BENCHMARK_MAIN();
