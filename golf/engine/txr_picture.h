// The golf program's picture record and the picture pack that holds them by name.
//
// A picture in the pack (and in a course's FILE resources) is stored, little-endian, as
// five int32 (x, y, width, height, stride), a 256-entry RGB555 palette and then its
// pixels: stride x height palette indices, or a run-length code stream for the pictures
// drawn with DrawPictureRle. The palette value 0x7C1F marks a transparent entry.
//
// The pack is a 610-entry directory of 64 bytes each (a 60-byte NUL-padded name, then the
// int32 offset of the picture counted from the end of the directory) followed by the
// pictures. Unused entries are filled with 0xCD.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace teevale2 {

inline constexpr std::uint16_t kTransparent555 = 0x7C1F;
inline constexpr int kTxrHeaderBytes = 532;  // five int32 and the palette
inline constexpr int kPackEntries = 610;
inline constexpr int kPackNameBytes = 60;
inline constexpr int kPackEntryBytes = 64;
inline constexpr int kPackDirectoryBytes = kPackEntries * kPackEntryBytes;  // 39040
inline constexpr std::uint8_t kPackUnusedByte = 0xCD;
// Run-length streams: this byte and a count byte skip count pixels.
inline constexpr std::uint8_t kRleSkip = 255;

// A picture as the drawers use it: the record's header, its palette copied out, and a view
// of its pixels (or code stream) in the resource that holds it.
struct TxrPicture {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
  std::array<std::uint16_t, 256> palette{};
  const std::uint8_t* pixels = nullptr;
  // Bytes readable from `pixels` to the end of the resource: bounds the run-length
  // decoder, and a plain picture whose rows would run past it draws nothing.
  std::size_t pixelBytes = 0;

  // True when stride x height indices are there to be read.
  bool HasPlainPixels() const;
};

// Reads a record at the start of `bytes`: nothing when the header is cut short or its
// sizes are unusable (width or height 0 or less, stride below width, rows too large).
std::optional<TxrPicture> ReadTxrPicture(std::span<const std::uint8_t> bytes);

// Little-endian int32 at `p`.
std::int32_t ReadLe32(const std::uint8_t* p);

}  // namespace teevale2
