// The engine's life and the game thread's calls: construction with its module, effect
// channels, and the master volume table.
#include "shooter/shell/sound_engine.h"

#include <algorithm>
#include <string>

#include "handheld/run_log.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/wave_sample.h"

namespace korvane {

SoundEngine::SoundEngine() { SetMasterVolume(kNormalMasterVolume); }

SoundEngine::SoundEngine(std::span<const std::uint8_t> moduleBytes) : SoundEngine() {
  if (moduleBytes.empty()) return;
  module_ = ParseModule(moduleBytes);
  channels_.resize(std::size_t(module_.channelCount));
  moduleLoaded_ = true;
}

SoundEngine::~SoundEngine() { Stop(); }

void SoundEngine::PrepareToPlay(int mixRate) {
  mixRate_ = mixRate;
  std::fill(channels_.begin(), channels_.end(), ModuleChannel{});
  sequencer_ = SequencerState{};
  currentRow_ = nullptr;
  // The scratch space of one buffer, so that mixing on the audio thread allocates nothing.
  const std::size_t bufferSamples = std::size_t(std::max(mixRate / 8, 1));
  music_.reserve(bufferSamples);
}

int SoundEngine::BindEffect(const WaveSample& sample, int channel) {
  if (channel < 0 || channel >= kEffectChannelCount) return 0;
  EffectChannel& effect = effects_[std::size_t(channel)];
  effect.cursor.store(-1);
  const std::shared_ptr<const EffectSound>& sound = sample.data();
  if (!sound) return 0;
  if (std::find(heldSounds_.begin(), heldSounds_.end(), sound) == heldSounds_.end()) heldSounds_.push_back(sound);
  effect.sound.store(sound.get(), std::memory_order_release);
  return 1;
}

int SoundEngine::PlayEffect(int channel) {
  if (channel < 0 || channel >= kEffectChannelCount) return 0;
  EffectChannel& effect = effects_[std::size_t(channel)];
  if (effect.sound.load(std::memory_order_relaxed) == nullptr) return 0;
  effect.cursor.store(0);
  handheld::LogEvent("sound", "effect channel " + std::to_string(channel));
  return 1;
}

void SoundEngine::StopEffect(int channel) {
  if (channel < 0 || channel >= kEffectChannelCount) return;
  EffectChannel& effect = effects_[std::size_t(channel)];
  if (effect.sound.load(std::memory_order_relaxed) != nullptr) effect.cursor.store(-1);
}

int SoundEngine::PlaySample(const WaveSample& sample) {
  const int channel = nextEffectChannel_;
  nextEffectChannel_ = (nextEffectChannel_ + 1) % kEffectChannelCount;
  BindEffect(sample, channel);
  return PlayEffect(channel);
}

void SoundEngine::SetMasterVolume(int master) {
  masterVolume_.store(master);
  // While the stream runs the mixer rebuilds the table before its next buffer; stopped,
  // nothing else touches it.
  if (!Playing()) BuildVolumeTable(master);
}

void SoundEngine::BuildVolumeTable(int master) {
  // Module bytes are signed: a loud channel gives about +-127 * 64 * master / 64.
  for (int volume = 0; volume <= kMaxVolume; ++volume) {
    VolumeRow& row = volumeTable_[std::size_t(volume)];
    for (int byte = 0; byte < 256; ++byte) {
      const int sample = std::int8_t(std::uint8_t(byte));
      row[std::size_t(byte)] = sample * volume * master / 64;
    }
  }
  tableMaster_ = master;
}

}  // namespace korvane
