// The golf game's picture records ("TXR") and the picture pack that holds them by name.
//
// A record is five little-endian int32 (x, y, width, height, stride), a 256-entry RGB555
// palette in which the value 0x7C1F means transparent, and the pixels: stride x height
// palette indices, or, for pictures the game draws run-length coded, a code stream in
// which the byte 255 and a count byte skip that many pixels and any other byte is one
// pixel (so index 255 is not a colour there). Rows of run-length pictures end when their
// width is covered; a skip never runs past a row's end.
//
// The pack: a directory of 610 entries of 64 bytes (a 60-byte NUL-padded name ending in
// ".txr", then the int32 offset of the record counted from the end of the directory;
// unused entries are all 0xCD), then the records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/image/image.h"

namespace toolkit {

inline constexpr std::uint16_t kTxrTransparent = 0x7C1F;
inline constexpr int kTxrHeaderBytes = 532;
inline constexpr int kPackEntries = 610;
inline constexpr int kPackNameBytes = 60;
inline constexpr int kPackDirectoryBytes = kPackEntries * 64;

// RGB555 of a colour: the high 5 bits of each channel.
constexpr std::uint16_t ToRgb555(Rgb c) {
  return static_cast<std::uint16_t>(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
}

struct TxrImage {
  int x = 0;  // screen position, or a sprite's anchor offset
  int y = 0;
  IndexedImage image;
  std::array<std::uint16_t, 256> palette{};
};

struct TxrOptions {
  bool runLength = false;  // the game draws it with the run-length drawer: index 255 stays unused
  bool dither = false;
  std::uint8_t alphaThreshold = 128;
};

// Quantises a drawing to a palette of its own. Transparent pixels (alpha below the
// threshold) take index 0, whose palette value is then 0x7C1F; no opaque colour is ever
// written as 0x7C1F.
TxrImage MakeTxr(const RgbaImage& drawing, int x, int y, const TxrOptions& options = {});

// The record with stride = width.
std::vector<std::uint8_t> EncodeTxr(const TxrImage& picture);
// The run-length record (stride = width): transparent pixels become skips. Throws
// std::runtime_error when an opaque pixel uses index 255.
std::vector<std::uint8_t> EncodeTxrRle(const TxrImage& picture);

// Reads a record back (plain, or run-length when `runLength`); nothing when it is not one.
std::optional<TxrImage> DecodeTxr(std::span<const std::uint8_t> bytes, bool runLength = false);

struct PackItem {
  std::string name;
  std::vector<std::uint8_t> record;
};

// The pack of the items in their order, records aligned to 4 bytes. Throws
// std::runtime_error for a name that is empty, longer than 59 characters, not ending in
// ".txr" or given twice (without regard to case), or for more than 610 items.
std::vector<std::uint8_t> BuildPicturePack(const std::vector<PackItem>& items);
// The items of a pack, each record from its offset to the next record (or the end).
std::optional<std::vector<PackItem>> ReadPicturePack(std::span<const std::uint8_t> bytes);

}  // namespace toolkit
