// Reading GIF bytes: the header, the colour table and the LZW image data.
#include "gif/gif_decoder.h"

#include <algorithm>
#include <cstring>

namespace gif {
namespace {

// Sizes of the fixed parts of the stream.
constexpr std::size_t kHeaderSize = 13;         // signature, version, logical screen descriptor
constexpr std::size_t kDescriptorSize = 10;     // image separator, position, size, flags
constexpr std::uint8_t kImageSeparator = 0x2C;  // ','
constexpr std::uint8_t kLocalTableFlag = 0x80;

std::uint16_t ReadLe16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint64_t ReadLe64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

GifDecoder::GifDecoder(BitmapForm bitmapForm) : bitmapForm_(bitmapForm) {}

GifDecoder::~GifDecoder() {
  if (keptBitmap_ != nullptr && deleteKeptBitmap_ != nullptr) deleteKeptBitmap_(keptBitmap_);
}

std::optional<PictureSize> GifDecoder::ReadPictureSize(std::span<const std::uint8_t> data) {
  if (data.size() < kHeaderSize || std::memcmp(data.data(), "GIF", 3) != 0) return std::nullopt;
  return PictureSize{ReadLe16(&data[6]), ReadLe16(&data[8])};
}

std::array<std::uint16_t, 256> GifDecoder::Rgb565Table() const {
  std::array<std::uint16_t, 256> table{};
  std::transform(palette_.begin(), palette_.end(), table.begin(),
                 [](const PaletteEntry& entry) { return ToRgb565(entry); });
  return table;
}

DecodeStatus GifDecoder::Decode(std::span<const std::uint8_t> data, std::span<std::uint8_t> output) {
  // Check the size first so that a refused picture leaves the decoder's state alone too.
  const auto size = ReadPictureSize(data);
  if (size && size->PixelCount() > output.size()) return DecodeStatus::kDoesNotFit;
  const DecodeStatus status = BeginDecode(data);
  if (status != DecodeStatus::kOk) return status;
  const auto width = static_cast<std::size_t>(size_.width);
  for (int row = 0; row < size_.height; ++row) DecodeLine(output.data() + row * width, width);
  return DecodeStatus::kOk;
}

DecodeStatus GifDecoder::BeginDecode(std::span<const std::uint8_t> data) {
  finished_ = true;
  dataEnded_ = true;
  blockLeft_ = 0;
  bits_ = 0;
  bitCount_ = 0;
  pendingBegin_ = pendingEnd_ = 0;
  size_ = {};

  if (data.size() >= 3 && std::memcmp(data.data(), "GIF", 3) != 0) return DecodeStatus::kNotGif;
  if (data.size() < kHeaderSize) return DecodeStatus::kTruncated;
  const std::uint8_t flags = data[10];
  const std::size_t tableEntries = std::size_t{2} << (flags & 7);
  const std::size_t tableEnd = kHeaderSize + 3 * tableEntries;
  // The image descriptor and the LZW code size byte follow the table.
  if (data.size() < tableEnd + kDescriptorSize + 1) return DecodeStatus::kTruncated;

  // The global-table flag is not looked at: the games' pictures always have one.
  palette_ = {};
  for (std::size_t i = 0; i < tableEntries; ++i) {
    const std::uint8_t* rgb = &data[kHeaderSize + 3 * i];
    palette_[i] = PaletteEntry{rgb[2], rgb[1], rgb[0], 0};
  }

  const std::uint8_t* descriptor = &data[tableEnd];
  const unsigned minimumCodeSize = descriptor[kDescriptorSize];
  // Extension blocks are not skipped, a local table is not read, and codes must be able
  // to hold every literal and the two control codes within 12 bits.
  if (descriptor[0] != kImageSeparator || (descriptor[9] & kLocalTableFlag) != 0 || minimumCodeSize < 1 ||
      minimumCodeSize > 8) {
    return DecodeStatus::kUnsupported;
  }
  // The image's own position, size and interlace flag are not used: the picture is the
  // logical screen, rows in stream order.
  size_ = PictureSize{ReadLe16(&data[6]), ReadLe16(&data[8])};

  clearCode_ = 1u << minimumCodeSize;
  endCode_ = clearCode_ + 1;
  firstFreeCode_ = clearCode_ + 2;
  initialCodeSize_ = minimumCodeSize + 1;
  for (unsigned code = 0; code < clearCode_; ++code) {
    suffix_[code] = static_cast<std::uint8_t>(code);
    length_[code] = 1;
  }
  ResetCodeTable();

  cursor_ = descriptor + kDescriptorSize + 1;
  dataEnd_ = data.data() + data.size();
  dataEnded_ = false;
  finished_ = false;
  return DecodeStatus::kOk;
}

void GifDecoder::ResetCodeTable() {
  codeSize_ = initialCodeSize_;
  codeLimit_ = 1u << codeSize_;
  codeMask_ = codeLimit_ - 1;
  nextFreeCode_ = firstFreeCode_;
  oldCode_ = kNoCode;
}

bool GifDecoder::NextSubBlock() {
  if (dataEnded_ || cursor_ >= dataEnd_) {
    dataEnded_ = true;
    return false;
  }
  // A sub-block cut short by the end of the data gives the bytes that are there.
  const std::size_t stated = *cursor_++;
  const std::size_t length = std::min(stated, static_cast<std::size_t>(dataEnd_ - cursor_));
  if (length == 0) {
    dataEnded_ = true;
    return false;
  }
  blockBytes_ = cursor_;
  blockLeft_ = length;
  cursor_ += length;
  return true;
}

void GifDecoder::RefillBits() {
  // Whole sub-blocks of the stream are only ever read up to their stated length and the
  // data's end; past them the codes read as zeros (index 0).
  while (bitCount_ <= 48) {
    if (blockLeft_ == 0 && !NextSubBlock()) {
      bitCount_ = 64;
      return;
    }
    if (blockLeft_ >= 8) {
      // Eight bytes at once; the bytes above the ones counted are read again, at the same
      // place, by the next refill.
      bits_ |= ReadLe64(blockBytes_) << bitCount_;
      const unsigned taken = (63 - bitCount_) >> 3;
      blockBytes_ += taken;
      blockLeft_ -= taken;
      bitCount_ += taken * 8;
    } else {
      bits_ |= static_cast<std::uint64_t>(*blockBytes_++) << bitCount_;
      --blockLeft_;
      bitCount_ += 8;
    }
  }
}

unsigned GifDecoder::ReadCode() {
  if (bitCount_ < codeSize_) RefillBits();
  const auto code = static_cast<unsigned>(bits_) & codeMask_;
  bits_ >>= codeSize_;
  bitCount_ -= codeSize_;
  return code;
}

std::size_t GifDecoder::TakePendingPixels(std::uint8_t* row, std::size_t count) {
  const std::size_t taken = std::min(count, pendingEnd_ - pendingBegin_);
  std::memcpy(row, pending_.data() + pendingBegin_, taken);
  pendingBegin_ += taken;
  return taken;
}

void GifDecoder::DecodeLine(std::uint8_t* row, std::size_t count) {
  if (count == 0) return;  // an empty row may have no storage at all
  std::size_t i = TakePendingPixels(row, count);
  while (i < count) {
    if (finished_) {
      std::memset(row + i, 0, count - i);
      return;
    }
    const unsigned code = ReadCode();
    if (code == clearCode_) {
      ResetCodeTable();
      continue;
    }
    if (code == endCode_) {
      finished_ = true;
      continue;
    }
    if (oldCode_ == kNoCode) {
      // The first code of the stream or after a clear: a literal, with no string before
      // it to make an entry from. Anything else refers to nothing.
      if (code >= clearCode_) {
        finished_ = true;
        continue;
      }
      row[i++] = static_cast<std::uint8_t>(code);
      oldCode_ = static_cast<std::uint16_t>(code);
      firstPixel_ = static_cast<std::uint8_t>(code);
      continue;
    }

    // The string of the code: its table entry, or for the code about to be made (the
    // previous string plus its own first pixel) the previous string and firstPixel_.
    // Codes further beyond the table are corrupt data.
    unsigned work = code;
    std::size_t length = 0;
    const bool isNextCode = code >= nextFreeCode_;
    if (isNextCode) {
      if (code != nextFreeCode_) {
        finished_ = true;
        continue;
      }
      work = oldCode_;
      length = length_[oldCode_] + 1u;
    } else {
      length = length_[code];
    }

    // Each prefix is an older entry or a literal, so walking `length` steps ends at the
    // string's first pixel. A string longer than what is left of the row goes through
    // pending_ and continues in the next row.
    const std::size_t room = count - i;
    std::uint8_t* const target = length <= room ? row + i : pending_.data();
    std::uint8_t* last = target + length - 1;
    if (isNextCode) *last-- = firstPixel_;
    for (; last > target; --last) {
      *last = suffix_[work];
      work = prefix_[work];
    }
    *target = static_cast<std::uint8_t>(work);
    firstPixel_ = static_cast<std::uint8_t>(work);

    // Once the table holds every 12-bit code, entries stop until the next clear code.
    if (nextFreeCode_ < kMaxCodes) {
      prefix_[nextFreeCode_] = oldCode_;
      suffix_[nextFreeCode_] = firstPixel_;
      length_[nextFreeCode_] = static_cast<std::uint16_t>(length_[oldCode_] + 1);
      ++nextFreeCode_;
      if (nextFreeCode_ >= codeLimit_ && codeSize_ < kMaxCodeSize) {
        ++codeSize_;
        codeLimit_ <<= 1;
        codeMask_ = codeLimit_ - 1;
      }
    }
    oldCode_ = static_cast<std::uint16_t>(code);

    if (length <= room) {
      i += length;
    } else {
      std::memcpy(row + i, pending_.data(), room);
      pendingBegin_ = room;
      pendingEnd_ = length;
      i = count;
    }
  }
}

}  // namespace gif
