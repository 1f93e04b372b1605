// Makes the sound and the tune of the sample resource set: sample_sound.wav and
// sample_tune.mod.
#include "sample_audio.h"
#include "toolkit/audio/composer.h"
#include "toolkit/audio/module_writer.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  using namespace toolkit::audio;
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    toolkit::WriteFileIfChanged(out / "sample_sound.wav", EffectWave(sample_resources::SampleSound()));
    toolkit::WriteFileIfChanged(out / "sample_tune.mod", WriteModule(Compose(sample_resources::kSampleTune)));
  });
}
