// The module loader and the player on any bytes: loading, then a second of sequencing
// and mixing at either mix rate, must neither crash, hang nor read outside the data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "shooter/shell/sound_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::SoundEngine engine(std::span<const std::uint8_t>(data, size));
  engine.PrepareToPlay(size % 2 ? 22050 : 11025);
  std::vector<std::uint8_t> buffer(std::size_t(engine.mixRate() / 8));
  for (int i = 0; i < 8; ++i) engine.RenderBuffer(buffer);
  return 0;
}
