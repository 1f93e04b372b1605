// Starting points for the sounds every game needs. Each returns a recipe that a
// generator renders as it is or changes first (a longer tail, another seed):
//
//   const auto wave = EffectWave(Laser(2400, 300));                 // 8-bit, 11025 Hz
//   const auto boom = EffectWave(Explosion(1.2, 7), 22050, SampleBits::Sixteen);
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"
#include "wave_file.h"

namespace toolkit::audio {

// A pulse falling in pitch: shots and lasers.
Sound Laser(double fromHz = 1800.0, double toHz = 220.0, double seconds = 0.22);

// Rumbling noise that darkens as it dies, over a low thump.
Sound Explosion(double seconds = 0.8, std::uint32_t seed = 1);

// Two quick rising notes: items, coins, bonuses. pitch is the first note (76 = E5).
Sound Pickup(double pitch = 76.0, double seconds = 0.2);

// A short bright tick: buttons and menus.
Sound Click(double hz = 1500.0);

// A dull knock: something struck or damaged.
Sound Hit(double seconds = 0.16, std::uint32_t seed = 3);

// A run of notes climbing by the given semitone steps: extra lives, level-ups.
Sound Fanfare(double pitch = 72.0, std::vector<int> steps = {0, 4, 7, 12}, double noteSeconds = 0.07);

// The recipe rendered, normalised to `peak` of full scale (by default just under it) and
// written as an effect's WAVE file (eased in and out as EffectWaveFile does: 8-bit with
// dither, or 16-bit).
std::vector<std::uint8_t> EffectWave(const Sound& sound, int rate = 11025, SampleBits bits = SampleBits::Eight,
                                     double peak = 0.97);

}  // namespace toolkit::audio
