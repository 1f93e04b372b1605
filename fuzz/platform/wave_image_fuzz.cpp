// WAVE images are outside input (resources, and memory handed to PlaySoundW): reading one must
// never touch a byte outside it, and whatever it accepts must play to the end safely.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "core/audio/voice.h"
#include "core/audio/wave_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size copy, so that the sanitizer sees any read past the end.
  std::vector<std::uint8_t> image(data, data + size);
  auto parsed = handheld::ParseWaveImage(std::span<const std::uint8_t>(image.data(), image.size()));
  if (!parsed) return 0;
  const std::uint8_t* end = image.data() + image.size();
  if (parsed->samples < image.data() || parsed->samples + parsed->Bytes() > end) std::abort();

  // Play it through the voice at two output formats; cap the work for long images. The
  // second time it is cut early on, and what is left of it eases out.
  for (int channels : {1, 2}) {
    handheld::Voice voice;
    auto sound = std::make_unique<handheld::VoiceSound>();
    sound->image = *parsed;
    voice.Start(std::move(sound), 0);
    std::vector<std::int32_t> acc(512 * 2);
    const int chunks = channels == 1 ? 64 : 2;
    for (int chunk = 0; chunk < chunks; ++chunk) {
      if (voice.MixInto(acc.data(), 512, 44100, channels)) break;
    }
    handheld::CutTails fading;
    voice.Cut(fading);
    for (int chunk = 0; chunk < 4 && !fading.Empty(); ++chunk) fading.MixInto(acc.data(), 37, 44100, channels);
  }
  return 0;
}
