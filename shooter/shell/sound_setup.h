// The program's sound: the mix rate chosen by the Sound Quality setting, the seven effect
// samples, and the one engine that plays the current music with the effects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "handheld/types.h"
#include "shooter/shell/sound_engine.h"
#include "shooter/shell/wave_sample.h"

namespace korvane {

inline constexpr int kWaveSampleCount = 7;

// Output samples a second; 0 means no sound, and then no engine is ever made.
extern std::int32_t gMixRate;
extern std::array<WaveSample, kWaveSampleCount> gWaveSamples;
// The current engine, or none. Only the game thread touches this pointer.
extern std::unique_ptr<SoundEngine> gSoundEngine;

// The "WAVE" resource of each sample: 0 player volley, 1 explosion, 2 hit, 3 item picked
// up, 4 craft damaged, 5 enemy fire, 6 extra life and craft choice.
inline constexpr std::array<int, kWaveSampleCount> kWaveSampleIds = {107, 121, 117, 226, 422, 421, 454};
// The sample each effect channel 0-7 plays (channel 6 is a second explosion voice).
inline constexpr std::array<int, 8> kEffectChannelSamples = {0, 1, 2, 3, 4, 5, 1, 6};

// Sound Quality 0 mixes at 11025 Hz, 1 at 22050 Hz, 2 turns sound off; other values leave
// the rate as it was. With sound on, loads the seven samples at the new rate.
void SetUpSound(HINSTANCE instance, int soundQuality);

// Stop the music, then (with sound on) make an engine for the module of a "MOD" resource
// or a module file, with the effect samples bound. The caller starts it.
void PlayModuleResource(int id);
void PlayModuleFile(LPCWSTR path);
void StopMusic();
void BindEffectSamples();

}  // namespace korvane
