// The mixer: module channels by nearest sample through the volume table, effects at full
// level, summed to 8-bit unsigned mono with clamping.
#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// (sum >> 8) + 128, clamped to 0 .. 255: eight at a time where SSE2 is there, whose
// saturating packs clamp exactly so.
void ToOutputBytes(const std::int32_t* music, std::uint8_t* out, int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i half = _mm_set1_epi32(128);
  for (; k + 8 <= count; k += 8) {
    const __m128i low = _mm_add_epi32(_mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(music + k)), 8), half);
    const __m128i high =
        _mm_add_epi32(_mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(music + k + 4)), 8), half);
    const __m128i words = _mm_packs_epi32(low, high);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(words, words));
  }
#endif
  for (; k < count; ++k) out[k] = std::uint8_t(std::clamp((music[k] >> 8) + 128, 0, 255));
}

}  // namespace

void SoundEngine::RenderBuffer(std::span<std::uint8_t> out) {
  const int count = int(out.size());
  music_.resize(out.size());
  std::int32_t* music = music_.data();

  if (const int master = masterVolume_.load(); master != tableMaster_) BuildVolumeTable(master);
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
      MixChannels(music + offset, mixed);
      sequencer_.samplesLeft -= mixed;
      offset += mixed;
    }
  } else {
    std::fill_n(music, count, 0);
  }

  // Effects go in at full level: 256 times their value comes out of the shift exactly
  // as the value itself.
  MixEffects(music, count);
  ToOutputBytes(music, out.data(), count);
}

namespace {

// A module channel while one call mixes it: its bytes, its row of the volume table and
// where it is. `end` is where it wraps (looping) or stops (one-shot).
struct Voice {
  const std::int8_t* data;
  const std::int32_t* row;
  std::int32_t pos, step;
  std::int32_t end, loopStart, loopLength;  // loopLength 0: plays once
  std::int32_t* storedPos;
  int left = -1;  // samples before it wraps or stops; -1 until worked out
  bool done = false;
};

// Samples until the voice reaches its end, after wrapping a looping voice that is there.
int Fit(Voice& v) {
  if (v.pos >= v.end) {
    if (v.loopLength == 0) return 0;
    v.pos = v.loopStart + (v.pos - v.loopStart) % v.loopLength;
  }
  return (v.end - v.pos - 1) / v.step + 1;
}

// The kernels copy what they read into locals (stores to the sums could otherwise alias
// the voices' fields), and step unsigned positions, which index without widening.
// The first kernel of a segment stores its sums, the others add to them.
template <bool kAdd>
void Put(std::int32_t& sum, std::int32_t value) {
  sum = kAdd ? sum + value : value;
}

template <bool kAdd>
void MixOne(std::int32_t* target, Voice& v, int from, int samples) {
  const std::int8_t* data = v.data;
  const std::int32_t* row = v.row;
  const std::uint32_t step = std::uint32_t(v.step);
  std::uint32_t pos = std::uint32_t(v.pos);
  for (int i = from; i < from + samples; ++i) {
    Put<kAdd>(target[i], row[std::uint8_t(data[pos >> 10])]);
    pos += step;
  }
  v.pos = std::int32_t(pos);
}

// Several voices in one pass over the sums: fewer loads and stores of them.
template <bool kAdd>
void MixTwo(std::int32_t* target, Voice& v, Voice& w, int from, int samples) {
  const std::int8_t *vd = v.data, *wd = w.data;
  const std::int32_t *vr = v.row, *wr = w.row;
  const std::uint32_t vs = std::uint32_t(v.step), ws = std::uint32_t(w.step);
  std::uint32_t p = std::uint32_t(v.pos), q = std::uint32_t(w.pos);
  for (int i = from; i < from + samples; ++i) {
    Put<kAdd>(target[i], vr[std::uint8_t(vd[p >> 10])] + wr[std::uint8_t(wd[q >> 10])]);
    p += vs;
    q += ws;
  }
  v.pos = std::int32_t(p);
  w.pos = std::int32_t(q);
}

template <bool kAdd>
void MixFour(std::int32_t* target, Voice& v, Voice& w, Voice& x, Voice& y, int from, int samples) {
  const std::int8_t *vd = v.data, *wd = w.data, *xd = x.data, *yd = y.data;
  const std::int32_t *vr = v.row, *wr = w.row, *xr = x.row, *yr = y.row;
  const std::uint32_t vs = std::uint32_t(v.step), ws = std::uint32_t(w.step), xs = std::uint32_t(x.step),
                      ys = std::uint32_t(y.step);
  std::uint32_t p = std::uint32_t(v.pos), q = std::uint32_t(w.pos), r = std::uint32_t(x.pos), u = std::uint32_t(y.pos);
  for (int i = from; i < from + samples; ++i) {
    Put<kAdd>(target[i], vr[std::uint8_t(vd[p >> 10])] + wr[std::uint8_t(wd[q >> 10])] +
                             xr[std::uint8_t(xd[r >> 10])] + yr[std::uint8_t(yd[u >> 10])]);
    p += vs;
    q += ws;
    r += xs;
    u += ys;
  }
  v.pos = std::int32_t(p);
  w.pos = std::int32_t(q);
  x.pos = std::int32_t(r);
  y.pos = std::int32_t(u);
}

}  // namespace

void SoundEngine::MixChannels(std::int32_t* sum, int count) {
  std::array<Voice, 8> voices;
  int n = 0;
  for (ModuleChannel& channel : channels_) {
    if (channel.instrument < 1) continue;
    const ModuleInstrument& instrument = Instrument(channel.instrument);
    if (instrument.samples.empty()) continue;
    const int step = StepOf(channel.frequency, mixRate_);
    if (step <= 0) continue;
    const bool loops = instrument.Loops();
    Voice v{instrument.samples.data(),
            volumeTable_[std::size_t(std::clamp(channel.mixVolume, 0, kMaxVolume))].data(),
            channel.position,
            step,
            (loops ? instrument.loopEnd : instrument.length) << 10,
            instrument.loopStart << 10,
            loops ? instrument.loopLength << 10 : 0,
            &channel.position};
    if (channel.mixVolume <= 0) {
      // Silent: only the position moves on, run by run as it would while sounding.
      for (int done = 0; done < count;) {
        const int fit = Fit(v);
        if (fit == 0) break;
        const int samples = std::min(fit, count - done);
        v.pos += v.step * samples;
        done += samples;
      }
      channel.position = v.pos;
      continue;
    }
    voices[std::size_t(n++)] = v;
  }

  // Segments in which no voice wraps or stops. A voice's run is worked out (a division)
  // only when it starts and after each wrap.
  for (int done = 0; done < count;) {
    int segment = count - done;
    std::array<Voice*, 8> live;
    int m = 0;
    for (int k = 0; k < n; ++k) {
      Voice& v = voices[std::size_t(k)];
      if (v.done) continue;
      if (v.left <= 0) v.left = Fit(v);
      if (v.left == 0) {
        v.done = true;
        continue;
      }
      segment = std::min(segment, v.left);
      live[std::size_t(m++)] = &v;
    }
    for (int j = 0; j < m; ++j) live[std::size_t(j)]->left -= segment;
    const auto voice = [&live](int k) -> Voice& { return *live[std::size_t(k)]; };
    int k = 0;
    for (; k + 4 <= m; k += 4) {
      (k == 0 ? MixFour<false> : MixFour<true>)(sum, voice(k), voice(k + 1), voice(k + 2), voice(k + 3), done,
                                                segment);
    }
    for (; k + 2 <= m; k += 2) (k == 0 ? MixTwo<false> : MixTwo<true>)(sum, voice(k), voice(k + 1), done, segment);
    if (k < m) (k == 0 ? MixOne<false> : MixOne<true>)(sum, voice(k), done, segment);
    if (m == 0) std::fill_n(sum + done, segment, 0);
    done += segment;
  }
  for (int k = 0; k < n; ++k) *voices[std::size_t(k)].storedPos = voices[std::size_t(k)].pos;
}

void SoundEngine::MixEffects(std::int32_t* music, int count) {
  for (EffectChannel& channel : effects_) {
    std::int32_t started = channel.cursor.load(std::memory_order_relaxed);
    if (started < 0) continue;
    const EffectSound* sound = channel.sound.load(std::memory_order_acquire);
    if (sound == nullptr) continue;
    const std::int32_t length = std::int32_t(sound->size());
    std::int32_t pos = started;
    const std::uint8_t* bytes = sound->data();
    for (int k = 0; k < count && pos < length; ++k, ++pos) music[k] += (int(bytes[pos]) - 128) * 256;
    // A start or stop from the game thread meanwhile wins over this buffer's progress.
    channel.cursor.compare_exchange_strong(started, pos < length ? pos : -1, std::memory_order_relaxed);
  }
}

}  // namespace korvane
