// Any bytes into the GIF decoder: the whole picture at once, and again a row at a time
// so that strings running past a row's end are carried over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gif/gif_decoder.h"

namespace {
// Pictures beyond 2^18 pixels (the largest sheet the games load is 480 x 430) are refused
// as not fitting, which keeps each run quick; the work per pixel is the same at any size.
constexpr std::size_t kMaxPixels = std::size_t{1} << 18;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto decoder = std::make_unique<gif::GifDecoder>();
  const std::span<const std::uint8_t> bytes(data, size);
  const auto picture = gif::GifDecoder::ReadPictureSize(bytes);
  if (!picture) return 0;  // not "GIF" or shorter than a header: nothing the decoder reads
  std::vector<std::uint8_t> output(std::min(picture->PixelCount(), kMaxPixels));
  if (decoder->Decode(bytes, output) != gif::DecodeStatus::kOk || picture->width == 0) return 0;
  if (decoder->BeginDecode(bytes) == gif::DecodeStatus::kOk) {
    const auto width = static_cast<std::size_t>(picture->width);
    for (std::size_t at = 0; at + width <= output.size(); at += width) decoder->DecodeLine(&output[at], width);
  }
  return 0;
}
