// Synthesises every WAVE of Conduo into the output folder: 16-bit mono PCM.
#include <filesystem>
#include <string>

#include "art_catalog.h"
#include "sound_recipes.h"
#include "toolkit/audio/wave_file.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    for (const conduo_art::SoundSpec& spec : conduo_art::kSounds) {
      constexpr auto kBits = toolkit::audio::SampleBits::Sixteen;
      // The loops flag picks the writer: looping sounds go through WaveFile, the others through
      // EffectWaveFile. Both take what SoundFor makes for the id, at the same sixteen bits, so the
      // flag in kSounds alone decides between them.
      const auto wave = spec.loops ? toolkit::audio::WaveFile(conduo_art::SoundFor(spec.id), kBits)
                                   : toolkit::audio::EffectWaveFile(conduo_art::SoundFor(spec.id), kBits);
      toolkit::WriteFileIfChanged(out / std::string(spec.file), wave);
    }
  });
}
