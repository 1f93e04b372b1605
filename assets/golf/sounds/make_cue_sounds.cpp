// Synthesises Teevale2's nine sound cues into the output folder as cue_210.wav to
// cue_218.wav: 16-bit mono PCM at 22050 Hz.
#include <filesystem>
#include <string>

#include "cue_sounds.h"
#include "toolkit/audio/wave_file.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    for (int cue = 0; cue < teevale2_sounds::kCueCount; ++cue) {
      const auto wave = toolkit::audio::EffectWaveFile(teevale2_sounds::CueSound(cue), toolkit::audio::SampleBits::Sixteen);
      toolkit::WriteFileIfChanged(out / ("cue_" + std::to_string(teevale2_sounds::kFirstCue + cue) + ".wav"), wave);
    }
  });
}
