// WAVE files as the handheld programs load them: mono PCM with the plain 44-byte header
// (RIFF, a 16-byte fmt chunk, data), so that a loader may take the data length from
// byte 40 and the samples from byte 44.
#pragma once

#include <cstdint>
#include <vector>

#include "signal.h"

namespace toolkit::audio {

enum class SampleBits { Eight = 8, Sixteen = 16 };

// The signal's samples at its own rate. 8-bit samples are unsigned (128 = silence),
// 16-bit ones signed little-endian. Odd-length data is followed by the pad byte RIFF
// requires, counted in the RIFF size but not in the data size.
std::vector<std::uint8_t> WaveFile(const Signal& signal, SampleBits bits, Dither dither = Dither::None);

// How long an effect takes to ease in from silence and out to it.
inline constexpr double kEffectEdgeSeconds = 0.003;

// A sound effect's WAVE file: the signal eased in and out over its first and last 3 ms
// (FadeEdges), so that it starts from silence and ends there whatever its waveform does at
// those points, then written as WaveFile writes it. Every game's effects are written here.
std::vector<std::uint8_t> EffectWaveFile(Signal signal, SampleBits bits, Dither dither = Dither::None);

}  // namespace toolkit::audio
