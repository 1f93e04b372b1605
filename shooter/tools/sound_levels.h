// Figures for judging the soundtrack's mix, rendered through the game's own module
// player and mixer: how loud a tune plays, how much of it sits in the low end, how long
// it runs before it repeats, and how much of what the player hears is still music while
// the fire button is held.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shooter/shell/sound_engine.h"

namespace korvane {

inline constexpr int kLevelsRate = 11025;

// Seconds from the first row the song comes back to until it comes back there (0 when it
// never does within an hour of play). Resets the engine's sequencer.
double LoopSeconds(SoundEngine& engine);

// The engine's output for `seconds` from the song's start at the master volume of play,
// as signed values (the output bytes less their 128 centre).
std::vector<int> RenderMusic(SoundEngine& engine, double seconds);

class WaveSample;

// The effect alone through the mixer, restarted on one effect channel every `everyMs`
// milliseconds for `samples` output samples: a held fire button.
std::vector<int> RenderHeldEffect(const WaveSample& sample, int everyMs, std::size_t samples);

// Root mean square against full scale (128), in dB; -inf-like -120 for silence.
double RmsDbfs(std::span<const int> signal);
// The share (0 .. 1) of the signal's energy, its mean removed, below 200 Hz.
double LowEndShare(std::span<const int> signal);
// The music's share (0 .. 1) of the energy of music and effect together.
double MusicShare(std::span<const int> music, std::span<const int> effect);

}  // namespace korvane
