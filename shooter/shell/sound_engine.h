// The shooter's one sound object: a software mixer that plays a tracker module on up to
// eight channels together with sixteen effect channels, streamed as 8-bit mono PCM in
// eighth-of-a-second buffers through the wave output.
//
// Threads: the game thread creates the engine, starts and stops it, starts and stops
// effects and sets the master volume; the wave output's completion callback mixes every
// further buffer on the audio driver's thread. The two share only atomics: the playing
// flag, the effect channels and the master volume. The sequencer, the module channels
// and the volume table belong to whichever thread mixes, and only one ever does (the game
// thread while the engine is stopped, the callback while it plays), so a new master
// volume reaches the table whole at the start of the next buffer.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "handheld/types.h"
#include "shooter/shell/module_data.h"

namespace korvane {

class WaveSample;

inline constexpr int kEffectChannelCount = 16;
inline constexpr int kMaxVolume = 64;
// The master volume while the game has the focus; without it the music falls silent.
inline constexpr int kNormalMasterVolume = 60;

// One channel of the module as the sequencer drives it.
struct ModuleChannel {
  std::int32_t instrument = 0;
  std::int32_t position = 0;  // 22.10 fixed point, in sample bytes
  std::int32_t note = 0;
  std::int32_t period = 0;
  float frequency = 0.0f;     // sample bytes a second
  std::int32_t volume = 0;    // 0 .. 64
  std::int32_t mixVolume = 0;  // 0 .. 64: what the mixer plays; tremolo moves it off volume
  std::int32_t portamentoTarget = 0;
  std::int32_t portamentoSpeed = 0;
  std::int32_t vibratoSpeed = 0;
  std::int32_t vibratoDepth = 0;
  std::int32_t tremoloSpeed = 0;
  std::int32_t tremoloDepth = 0;
  std::int32_t panning = 0;       // kept, never mixed: the output is mono
  std::int32_t wavePosition = 0;  // 0 .. 31, shared by vibrato and tremolo
  std::int32_t waveSign = 0;      // 0, or all bits set on the wave's negative half
};

// Where the song is. `tick` counts the ticks of the row (0 runs the row itself).
struct SequencerState {
  std::int32_t speed = 6;  // ticks a row
  std::int32_t orderPos = 0;
  std::int32_t row = 0;    // the next row to fetch
  std::int32_t tick = 0;
  std::int32_t tempo = 125;
  std::int32_t samplesLeft = 0;  // output samples left in the current tick
  std::int32_t playedOrder = 0;  // the order position of the row being played
  std::int32_t playedRow = 0;
};

// A sound an effect channel plays: unsigned 8-bit bytes at the mix rate, 128 = silence.
using EffectSound = std::vector<std::uint8_t>;

class SoundEngine {
 public:
  // An engine that mixes effects only.
  SoundEngine();
  // An engine with the module in these bytes (none when empty).
  explicit SoundEngine(std::span<const std::uint8_t> moduleBytes);
  virtual ~SoundEngine();
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  // The engine with the module of "MOD" resource `id`, or with none (id 0 or missing).
  static std::unique_ptr<SoundEngine> LoadModuleResource(HINSTANCE instance, int id);
  // The engine with the module in a file of the data folder, or with none when the file
  // is missing, cannot be read or is far too large to be a module.
  static std::unique_ptr<SoundEngine> LoadModuleFile(LPCWSTR path);

  // Opens the output at the program's mix rate and queues two buffers; 1 when it plays.
  int Start();
  // Stops the stream: the callback sees the cleared flag, the output returns every
  // buffer, and afterwards no callback refers to the engine. Returns 1.
  int Stop();
  bool Playing() const { return playing_.load() != 0; }

  // Binds a sample to an effect channel 0-15 (stopping it); 1 when bound, 0 for a sample
  // without data, which leaves the old binding.
  int BindEffect(const WaveSample& sample, int channel);
  // Plays a bound channel from its start (restarting it if it sounds); 1 when started.
  int PlayEffect(int channel);
  void StopEffect(int channel);
  // Binds the sample to the next channel in turn and plays it.
  int PlaySample(const WaveSample& sample);
  // Music level: 60 normally, 0 while the window has no focus, lower while fading out.
  // Heard from the next buffer on.
  void SetMasterVolume(int master);
  int masterVolume() const { return masterVolume_.load(); }

  // Without the output, for tests and tools: what Start does to the sequencer before
  // the first buffer, then one buffer's worth of samples (its length as FillBuffer
  // would take it), or one sequencer tick.
  void PrepareToPlay(int mixRate);
  void RenderBuffer(std::span<std::uint8_t> out);
  void StepSequencer();

  bool ModuleLoaded() const { return moduleLoaded_; }
  const ModuleData& module() const { return module_; }
  const SequencerState& sequencer() const { return sequencer_; }
  const ModuleChannel& channel(int index) const { return channels_[std::size_t(index)]; }
  // The volume table as the next buffer mixes with it (while the engine is stopped).
  std::int32_t VolumeAt(int volume, int sampleByte) const {
    return volumeTable_[std::size_t(volume)][std::size_t(sampleByte)];
  }
  int mixRate() const { return mixRate_; }

 private:
  struct EffectChannel {
    std::atomic<const EffectSound*> sound{nullptr};
    std::atomic<std::int32_t> cursor{-1};  // byte position while playing, -1 while stopped
  };
  // A module channel's contribution for each sample byte at one channel volume.
  using VolumeRow = std::array<std::int32_t, 256>;

  // Output (sound_output.cpp).
  int FillBuffer();
  void CloseOutput();
  static void CALLBACK WaveOutDone(HWAVEOUT output, UINT message, DWORD_PTR instance,
                                   DWORD_PTR param1, DWORD_PTR param2);

  // Mixing (sound_mixer.cpp).
  // Adds the module channels into `sum`. (The channels fall into two halves, 0 and 3 of
  // each four and 1 and 2, which the output always adds together; so one sum serves.)
  void MixChannels(std::int32_t* sum, int count);
  // Adds the playing effects into the module's sum, scaled to come out at full level.
  void MixEffects(std::int32_t* music, int count);
  void BuildVolumeTable(int master);

  // Sequencer (module_sequencer.cpp).
  void ProcessRow();
  void ProcessTick();
  static void SlideVolume(ModuleChannel& channel, int amount);
  static void TonePortamento(ModuleChannel& channel);
  static void Vibrato(ModuleChannel& channel);
  static void Tremolo(ModuleChannel& channel);
  const ModuleInstrument& Instrument(int number) const;

  std::atomic<std::int32_t> masterVolume_{0};
  std::array<VolumeRow, kMaxVolume + 1> volumeTable_{};
  std::int32_t tableMaster_ = 0;  // the master volume the table was built for
  std::array<EffectChannel, kEffectChannelCount> effects_;
  int nextEffectChannel_ = 0;
  // Every sound an effect channel was ever given, so that bytes a buffer in flight may
  // still read stay valid until the engine is deleted (game thread only).
  std::vector<std::shared_ptr<const EffectSound>> heldSounds_;

  ModuleData module_;
  HWAVEOUT output_ = nullptr;
  std::vector<ModuleChannel> channels_;
  SequencerState sequencer_;
  const ModuleNote* currentRow_ = nullptr;
  int mixRate_ = 11025;
  std::vector<std::int32_t> music_;

  std::atomic<std::int32_t> playing_{0};
  bool moduleLoaded_ = false;
  std::string source_ = "none";  // where the module came from, for the run log
};

}  // namespace korvane
