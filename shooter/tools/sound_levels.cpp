/*
 * Runs the sound engine offline and turns what it plays into figures. The render functions return
 * the output bytes as signed values around zero, and the measuring functions work on such signals
 * alone, needing no engine. The loop search mixes nothing: it steps the sequencer and adds up tick
 * times. Whichever way the engine is driven, it is prepared at the levels rate first.
 */
#include "shooter/tools/sound_levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "shooter/shell/wave_sample.h"

namespace korvane {

namespace {

double Energy(std::span<const int> signal) {
  double sum = 0;
  for (int x : signal) sum += double(x) * double(x);
  return sum;
}

// One low-pass section of a Butterworth cascade (the bilinear transform's biquad).
class LowPass {
 public:
  LowPass(double cutoff, double q, double rate) {
    const double w = 2.0 * std::numbers::pi * cutoff / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // Everything is divided by a0 once here, so filtering needs no division. The weights of x, x1_
    // and x2_ are b0, 2 b0 and b0, which is why no b2 is kept.
    b0_ = (1.0 - std::cos(w)) / 2.0 / a0;
    b1_ = 2.0 * b0_;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value is overwritten first; the other order would lose the previous sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

double LoopSeconds(SoundEngine& engine) {
  engine.PrepareToPlay(kLevelsRate);
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<std::pair<int, int>, double>> when;
  double now = 0;
  // The tick limit ends the search even when a high tempo makes each step of time tiny.
  for (int tick = 0; now < 3600.0 && tick < 2000000; ++tick) {
    engine.StepSequencer();
    const SequencerState& s = engine.sequencer();
    // Positions are noted only at tick 0, so the later ticks of a row don't count as its return.
    if (s.tick == 0) {
      const std::pair<int, int> at{s.playedOrder, s.playedRow};
      if (!seen.insert(at).second) {
        for (const auto& [row, t] : when) {
          // If the orders run 0, 1, 2 and back to 1, this is the time since order 1 was first
          // reached, so an intro is left out.
          if (row == at) return now - t;
        }
      }
      when.push_back({at, now});
    }
    // At tempo 125 a tick lasts 20 ms.
    now += 2.5 / s.tempo;
  }
  return 0;
}

std::vector<int> RenderMusic(SoundEngine& engine, double seconds) {
  engine.SetMasterVolume(kNormalMasterVolume);
  engine.PrepareToPlay(kLevelsRate);
  std::vector<std::uint8_t> bytes(std::size_t(seconds * kLevelsRate));
  // In the output's eighth-of-a-second buffers, as the game mixes them.
  const std::size_t buffer = kLevelsRate / 8;
  for (std::size_t at = 0; at < bytes.size(); at += buffer) {
    engine.RenderBuffer(std::span(bytes).subspan(at, std::min(buffer, bytes.size() - at)));
  }
  std::vector<int> music(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) music[i] = int(bytes[i]) - 128;
  return music;
}

std::vector<int> RenderHeldEffect(const WaveSample& sample, int everyMs, std::size_t samples) {
  SoundEngine engine;
  engine.PrepareToPlay(kLevelsRate);
  engine.BindEffect(sample, 0);
  std::vector<std::uint8_t> bytes(samples);
  // 120 ms is 1323 samples; 60 ms is 661, the half dropped. The minimum of 1 keeps the loop below
  // advancing when everyMs is 0.
  const std::size_t every = std::max<std::size_t>(1, std::size_t(kLevelsRate) * std::size_t(everyMs) / 1000);
  for (std::size_t at = 0; at < samples; at += every) {
    engine.PlayEffect(0);
    engine.RenderBuffer(std::span(bytes).subspan(at, std::min(every, samples - at)));
  }
  std::vector<int> out(samples);
  for (std::size_t i = 0; i < samples; ++i) out[i] = int(bytes[i]) - 128;
  return out;
}

double RmsDbfs(std::span<const int> signal) {
  if (signal.empty()) return -120.0;
  const double rms = std::sqrt(Energy(signal) / double(signal.size()));
  // An RMS of 64 gives about -6 dB. Silence is caught first because its logarithm is not finite.
  return rms > 0 ? 20.0 * std::log10(rms / 128.0) : -120.0;
}

double LowEndShare(std::span<const int> signal) {
  if (signal.empty()) return 0;
  double mean = 0;
  for (int x : signal) mean += x;
  mean /= double(signal.size());
  // Fourth-order Butterworth at 200 Hz: two sections.
  LowPass first(200.0, 0.5412, kLevelsRate), second(200.0, 1.3066, kLevelsRate);
  double low = 0, all = 0;
  for (int x : signal) {
    const double centred = double(x) - mean;
    // Both sections remember earlier samples, so each sample must pass through once and in order.
    const double y = second(first(centred));
    low += y * y;
    all += centred * centred;
  }
  // A constant signal has no energy once its mean is removed and gives 0.
  return all > 0 ? std::min(1.0, low / all) : 0.0;
}

double MusicShare(std::span<const int> music, std::span<const int> effect) {
  const double m = Energy(music), e = Energy(effect);
  return m + e > 0 ? m / (m + e) : 0.0;
}

}  // namespace korvane
