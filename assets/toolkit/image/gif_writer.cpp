#include "toolkit/image/gif_writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "gif/gif_decoder.h"

namespace toolkit {
namespace {

constexpr unsigned kMinimumCodeSize = 8;  // 256 literals
constexpr unsigned kClearCode = 1u << kMinimumCodeSize;
constexpr unsigned kEndCode = kClearCode + 1;
constexpr unsigned kFirstFreeCode = kClearCode + 2;
// The decoder's limits: the writer never makes a code it would not take.
constexpr unsigned kMaxCodes = gif::GifDecoder::kMaxCodes;
constexpr unsigned kMaxCodeSize = gif::GifDecoder::kMaxCodeSize;

void PutLe16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Packs codes least significant bit first and cuts the bytes into sub-blocks of up to
// 255. The code size follows the decoder: after each code but the first after a clear,
// the decoder makes an entry, and widens its codes when its next free code reaches the
// current limit.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Put(unsigned code) {
    bits_ |= static_cast<std::uint32_t>(code) << bitCount_;
    bitCount_ += codeSize_;
    while (bitCount_ >= 8) {
      PutByte(static_cast<std::uint8_t>(bits_ & 0xFF));
      bits_ >>= 8;
      bitCount_ -= 8;
    }
    if (code == kClearCode) {
      codeSize_ = kMinimumCodeSize + 1;
      decoderNextCode_ = kFirstFreeCode;
      firstAfterClear_ = true;
      return;
    }
    if (!firstAfterClear_ && decoderNextCode_ < kMaxCodes) {
      ++decoderNextCode_;
      if (decoderNextCode_ >= (1u << codeSize_) && codeSize_ < kMaxCodeSize) ++codeSize_;
    }
    firstAfterClear_ = false;
  }

  void Finish() {
    if (bitCount_ > 0) PutByte(static_cast<std::uint8_t>(bits_ & 0xFF));
    FlushBlock();
    out_.push_back(0);  // terminating block
  }

 private:
  void PutByte(std::uint8_t byte) {
    block_[blockSize_++] = byte;
    if (blockSize_ == 255) FlushBlock();
  }
  void FlushBlock() {
    if (blockSize_ == 0) return;
    out_.push_back(static_cast<std::uint8_t>(blockSize_));
    out_.insert(out_.end(), block_, block_ + blockSize_);
    blockSize_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  std::uint32_t bits_ = 0;
  unsigned bitCount_ = 0;
  unsigned codeSize_ = kMinimumCodeSize + 1;
  unsigned decoderNextCode_ = kFirstFreeCode;
  bool firstAfterClear_ = true;
  std::uint8_t block_[255] = {};
  unsigned blockSize_ = 0;
};

// LZW: the longest string already in the table is sent as its code, and the table
// learns that string plus the next pixel. When the table is full a clear code starts a
// new one.
void CompressPixels(const std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t>& out) {
  // child[code * 256 + pixel]: the code of string `code` + `pixel`, 0 when not yet made.
  std::vector<std::uint16_t> child(std::size_t{kMaxCodes} * 256, 0);
  unsigned nextCode = kFirstFreeCode;
  CodeWriter writer(out);
  writer.Put(kClearCode);

  unsigned prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const std::uint8_t pixel = pixels[i];
    const std::size_t slot = std::size_t{prefix} * 256 + pixel;
    if (child[slot] != 0) {
      prefix = child[slot];
      continue;
    }
    writer.Put(prefix);
    if (nextCode < kMaxCodes) {
      child[slot] = static_cast<std::uint16_t>(nextCode++);
    } else {
      writer.Put(kClearCode);
      std::fill(child.begin(), child.end(), 0);
      nextCode = kFirstFreeCode;
    }
    prefix = pixel;
  }
  writer.Put(prefix);
  writer.Put(kEndCode);
  writer.Finish();
}

void Verify(const std::vector<std::uint8_t>& bytes, const IndexedImage& image, const Palette& palette) {
  auto decoder = std::make_unique<gif::GifDecoder>();
  std::vector<std::uint8_t> decoded(image.pixels.size());
  if (decoder->Decode(bytes, decoded) != gif::DecodeStatus::kOk || decoded != image.pixels ||
      decoder->size() != gif::PictureSize{image.width, image.height}) {
    throw std::runtime_error("GIF writer: the picture does not decode to what was written");
  }
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const gif::PaletteEntry& entry = decoder->palette()[i];
    if (entry.red != palette[i].r || entry.green != palette[i].g || entry.blue != palette[i].b) {
      throw std::runtime_error("GIF writer: the colour table does not decode to what was written");
    }
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const Palette& palette) {
  if (image.width < 1 || image.height < 1 || image.width > 0xFFFF || image.height > 0xFFFF) {
    throw std::runtime_error("GIF writer: picture size " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + " outside 1..65535");
  }
  if (palette.size() > 256) throw std::runtime_error("GIF writer: more than 256 colours");
  const auto highest = *std::max_element(image.pixels.begin(), image.pixels.end());
  if (highest >= palette.size()) throw std::runtime_error("GIF writer: pixel index outside the palette");

  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '7', 'a'};
  PutLe16(out, static_cast<unsigned>(image.width));
  PutLe16(out, static_cast<unsigned>(image.height));
  out.push_back(0xF7);  // global table, 8-bit colour resolution, 2^(7+1) entries
  out.push_back(0);     // background index
  out.push_back(0);     // no aspect ratio
  for (std::size_t i = 0; i < 256; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.insert(out.end(), {c.r, c.g, c.b});
  }
  out.push_back(0x2C);  // image descriptor at (0, 0), the screen's size, no local table
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, static_cast<unsigned>(image.width));
  PutLe16(out, static_cast<unsigned>(image.height));
  out.push_back(0);
  out.push_back(kMinimumCodeSize);
  CompressPixels(image.pixels, out);
  out.push_back(0x3B);  // trailer

  Verify(out, image, palette);
  return out;
}

}  // namespace toolkit
