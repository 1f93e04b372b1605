// The mixer: module channels by nearest sample through the volume table, effects at full
// level, summed to 8-bit unsigned mono with clamping.
#include <algorithm>

#include "shooter/shell/sound_engine.h"

namespace korvane {

namespace {

// The fastest a sample may step through its bytes per output sample (22.10 fixed point).
// Periods of 1 stay below it at every mix rate the game uses; it only keeps a strange rate
// or a hostile module from overflowing the position.
constexpr float kMaxStep = float(1 << 19);

int StepOf(float frequency, int mixRate) {
  const float step = frequency * 1024.0f / float(mixRate);
  return step >= 1.0f ? int(std::min(step, kMaxStep)) : 0;
}

}  // namespace

void SoundEngine::RenderBuffer(std::span<std::uint8_t> out) {
  const int count = int(out.size());
  accumulatorA_.resize(out.size());
  accumulatorB_.resize(out.size());
  effectSum_.assign(out.size(), 0);
  std::int32_t* a = accumulatorA_.data();
  std::int32_t* b = accumulatorB_.data();

  if (moduleLoaded_) {
    // Fixed for the whole buffer: a tempo change takes effect at the next one.
    const int samplesPerTick = std::max(1, mixRate_ / ((sequencer_.tempo * 2) / 5));
    int offset = 0;
    while (offset < count) {
      if (sequencer_.samplesLeft == 0) {
        StepSequencer();
        sequencer_.samplesLeft = samplesPerTick;
      }
      const int mixed = std::min(count - offset, sequencer_.samplesLeft);
      MixChannels(a + offset, b + offset, mixed);
      sequencer_.samplesLeft -= mixed;
      offset += mixed;
    }
  } else {
    std::fill_n(a, count, 0);
    std::fill_n(b, count, 0);
  }

  std::int32_t* effects = effectSum_.data();
  MixEffects(effects, count);
  for (int k = 0; k < count; ++k) {
    const int sum = effects[k] + ((a[k] + b[k]) >> 8) + 128;
    out[std::size_t(k)] = std::uint8_t(std::clamp(sum, 0, 255));
  }
}

void SoundEngine::MixChannels(std::int32_t* a, std::int32_t* b, int count) {
  std::fill_n(a, count, 0);
  std::fill_n(b, count, 0);
  for (std::size_t j = 0; j < channels_.size(); ++j) {
    ModuleChannel& channel = channels_[j];
    if (channel.instrument < 1) continue;
    const ModuleInstrument& instrument = Instrument(channel.instrument);
    if (instrument.samples.empty()) continue;
    const int step = StepOf(channel.frequency, mixRate_);
    if (step <= 0) continue;

    // Channels 0 and 3 of each four go to one side, 1 and 2 to the other; the output
    // sums both.
    std::int32_t* target = (j % 4 == 0 || j % 4 == 3) ? a : b;
    const VolumeRow& row = volumeTable_[std::size_t(std::clamp(channel.mixVolume, 0, kMaxVolume))];
    const std::int8_t* data = instrument.samples.data();
    std::int32_t pos = channel.position;
    const auto mix = [&](int from, int samples) {
      for (int i = from; i < from + samples; ++i) {
        target[i] += row[std::uint8_t(data[pos >> 10])].load(std::memory_order_relaxed);
        pos += step;
      }
    };

    if (instrument.Loops()) {
      const std::int32_t end = instrument.loopEnd << 10;
      const std::int32_t length = instrument.loopLength << 10;
      const std::int32_t start = end - length;
      int done = 0;
      while (done < count) {
        if (pos >= end) pos = start + (pos - start) % length;
        const int fit = (end - pos - 1) / step + 1;
        const int samples = std::min(fit, count - done);
        mix(done, samples);
        done += samples;
      }
    } else {
      const std::int32_t end = instrument.length << 10;
      if (pos < end) mix(0, std::min(count, (end - pos - 1) / step + 1));
    }
    channel.position = pos;
  }
}

void SoundEngine::MixEffects(std::int32_t* sum, int count) {
  for (EffectChannel& channel : effects_) {
    std::int32_t started = channel.cursor.load(std::memory_order_relaxed);
    if (started < 0) continue;
    const EffectSound* sound = channel.sound.load(std::memory_order_acquire);
    if (sound == nullptr) continue;
    const std::int32_t length = std::int32_t(sound->size());
    std::int32_t pos = started;
    for (int k = 0; k < count && pos < length; ++k, ++pos) sum[k] += int((*sound)[std::size_t(pos)]) - 128;
    // A start or stop from the game thread meanwhile wins over this buffer's progress.
    channel.cursor.compare_exchange_strong(started, pos < length ? pos : -1, std::memory_order_relaxed);
  }
}

}  // namespace korvane
