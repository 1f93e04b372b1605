/*
 * Finds the format and samples of a RIFF WAVE image by walking its chunks in memory.
 * ParseWaveImage bounds the walk by the smaller of the real size and what DeclaredRiffLength reads
 * from the header, and checks the format once the walk is over. The result points into the image
 * instead of copying it, so those bytes must outlive it.
 */
#include "core/audio/wave_image.h"

#include <algorithm>
#include <cstring>

#include "core/little_endian.h"

namespace handheld {

namespace {

bool TagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
constexpr std::uint16_t kFormatPcm = 1;

std::optional<WaveImage> Refuse(std::string* whyNot, const char* reason) {
  if (whyNot != nullptr) *whyNot = reason;
  return std::nullopt;
}

}  // namespace

// The caller must provide eight readable bytes, as no length is passed; a size field of 36 gives
// 44.
std::size_t DeclaredRiffLength(const std::uint8_t* header) {
  if (!TagIs(header, "RIFF")) return 0;
  return kChunkHeaderBytes + static_cast<std::size_t>(ReadLe32(header + 4));
}

std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> image, std::string* whyNot) {
  if (image.size() < kRiffHeaderBytes) return Refuse(whyNot, "too short");
  const std::uint8_t* base = image.data();
  if (!TagIs(base, "RIFF") || !TagIs(base + 8, "WAVE")) return Refuse(whyNot, "not RIFF WAVE");
  // The header may declare less than there is (trailing bytes are not ours) or more (the
  // image is truncated; what is there may still be whole).
  const std::size_t end = std::min(image.size(), DeclaredRiffLength(base));
  if (end < kRiffHeaderBytes) return Refuse(whyNot, "RIFF size too small");

  const std::uint8_t* format = nullptr;
  const std::uint8_t* data = nullptr;
  std::size_t dataBytes = 0;
  std::size_t pos = kRiffHeaderBytes;
  // `pos` never exceeds `end` here, so the unsigned subtraction cannot wrap.
  while (end - pos >= kChunkHeaderBytes && (format == nullptr || data == nullptr)) {
    const std::uint8_t* chunk = base + pos;
    const std::size_t body = pos + kChunkHeaderBytes;
    const std::size_t size = ReadLe32(chunk + 4);
    // Compared with the room left, because `body + size` could overflow where std::size_t is 32
    // bits.
    if (size > end - body) break;
    if (TagIs(chunk, "fmt ") && format == nullptr) {
      if (size < kPcmFormatBytes) return Refuse(whyNot, "format chunk too short");
      format = base + body;
    } else if (TagIs(chunk, "data") && data == nullptr) {
      data = base + body;
      dataBytes = size;
    }
    // Chunks start on even offsets; an odd size is followed by a pad byte (which a final
    // chunk may lack).
    pos = body + size + (size & 1);
    // A final chunk of 5 bytes with its body at 20 ends at 25, but `pos` becomes 26; going on
    // would wrap `end - pos`.
    if (pos > end) break;
  }
  if (format == nullptr) return Refuse(whyNot, "no complete format chunk");
  if (data == nullptr) return Refuse(whyNot, "no complete data chunk");
  if (ReadLe16(format) != kFormatPcm) return Refuse(whyNot, "not PCM");

  WaveImage result;
  result.format.channels = ReadLe16(format + 2);
  result.format.rate = ReadLe32(format + 4);
  result.format.bits = ReadLe16(format + 14);
  if (!IsPlayable(result.format)) return Refuse(whyNot, "unsupported PCM format");
  result.samples = data;
  result.frames = result.format.FramesIn(dataBytes);
  return result;
}

}  // namespace handheld
