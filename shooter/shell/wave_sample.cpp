/*
 * Takes a sound from a resource or straight from memory, accepts it only as a RIFF WAVE image, and
 * stores its samples repeated to suit the mix rate. The resource path only locates the bytes and
 * hands them to the image path, which does all the checking. New data is built aside and put in
 * place last, so a refused image leaves the old sample as it was.
 */
#include "shooter/shell/wave_sample.h"

#include <algorithm>
#include <cstring>

#include "handheld/resources.h"

namespace korvane {

namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kFormatOffset = 20;
constexpr std::size_t kDataLengthOffset = 40;

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

// Each stored byte is played once per output sample, so faster mix rates store it more
// often.
int RepeatsForMixRate(int mixRate) {
  switch (mixRate) {
    case 44100: return 4;
    case 22050: return 2;
    default: return 1;
  }
}

}  // namespace

bool WaveSample::LoadWaveImage(std::span<const std::uint8_t> image, int mixRate) {
  // The size test must come first: the tag and length reads, and the subtraction of the header
  // size below, rely on it.
  if (image.size() < kHeaderBytes || std::memcmp(image.data(), "RIFF", 4) != 0 ||
      std::memcmp(image.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  // The stored length is only believed as far as the image goes.
  const std::size_t length =
      std::min<std::size_t>(LittleEndian32(image.data() + kDataLengthOffset), image.size() - kHeaderBytes);
  std::copy_n(image.data() + kFormatOffset, format_.size(), format_.begin());

  const std::size_t repeats = std::size_t(RepeatsForMixRate(mixRate));
  // At 22050, 1000 stored bytes become 2000, byte i filling places 2i and 2i + 1.
  auto bytes = std::make_shared<EffectSound>(length * repeats);
  for (std::size_t i = 0; i < length; ++i) {
    std::fill_n(bytes->begin() + std::ptrdiff_t(i * repeats), repeats, image[kHeaderBytes + i]);
  }
  data_ = std::move(bytes);
  return true;
}

int WaveSample::LoadWaveResource(HINSTANCE instance, int id, int mixRate) {
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), u"WAVE");
  if (resource == nullptr) return 0;
  HGLOBAL loaded = LoadResource(instance, resource);
  if (loaded == nullptr) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
  return LoadWaveImage({bytes, SizeofResource(instance, resource)}, mixRate) ? 1 : 0;
}

}  // namespace korvane
