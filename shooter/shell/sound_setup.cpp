/*
 * Chooses the mix rate, loads the effect samples at it, and replaces the engine whenever the music
 * changes. SetUpSound has to come first, since a sample that has no data cannot be bound. The
 * bindings live in the engine, so each new one is bound afresh, and effects have no engine once
 * the music stops.
 */
#include "shooter/shell/sound_setup.h"

#include "handheld/resources.h"

namespace korvane {

std::int32_t gMixRate = 11025;
std::array<WaveSample, kWaveSampleCount> gWaveSamples;
std::unique_ptr<SoundEngine> gSoundEngine;

namespace {
constexpr std::array<std::int32_t, 3> kMixRateOfQuality = {11025, 22050, 0};
}

void SetUpSound(HINSTANCE instance, int soundQuality) {
  if (soundQuality >= 0 && soundQuality < int(kMixRateOfQuality.size())) {
    gMixRate = kMixRateOfQuality[std::size_t(soundQuality)];
  }
  if (gMixRate == 0) return;
  for (int i = 0; i < kWaveSampleCount; ++i) {
    gWaveSamples[std::size_t(i)].LoadWaveResource(instance, kWaveSampleIds[std::size_t(i)], gMixRate);
  }
}

void PlayModuleResource(int id) {
  StopMusic();
  if (gMixRate != 0) gSoundEngine = SoundEngine::LoadModuleResource(GetModuleHandleW(nullptr), id);
  BindEffectSamples();
}

void PlayModuleFile(LPCWSTR path) {
  StopMusic();
  if (gMixRate != 0) gSoundEngine = SoundEngine::LoadModuleFile(path);
  BindEffectSamples();
}

void StopMusic() {
  if (!gSoundEngine) return;
  // Stop comes before the reset because queued buffers hold a bare pointer to the engine, which
  // their completions use.
  gSoundEngine->Stop();
  gSoundEngine.reset();
}

void BindEffectSamples() {
  if (!gSoundEngine) return;
  for (std::size_t channel = 0; channel < kEffectChannelSamples.size(); ++channel) {
    gSoundEngine->BindEffect(gWaveSamples[std::size_t(kEffectChannelSamples[channel])], int(channel));
  }
}

}  // namespace korvane
