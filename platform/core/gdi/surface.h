// A block of pixels in one of the four formats the games draw on: what a bitmap, a DIB
// section, the screen and a dialog are made of.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/gdi/colour.h"

namespace handheld::gdi {

enum class PixelFormat : std::uint8_t {
  Indexed8,  // one byte a pixel, a 256-entry colour table
  Rgb555,    // 16 bits: x rrrrr ggggg bbbbb
  Rgb565,    // 16 bits: rrrrr gggggg bbbbb
  Xrgb8888,  // 32 bits: 0x00RRGGBB, the same value as Rgb
};

int BytesPerPixel(PixelFormat format);

class Surface {
 public:
  // Rows are padded to 4 bytes as DIB rows are. A bottom-up surface stores its last row
  // first, as a DIB with a positive height does; Bits() is then the bottom row. The pixels
  // start zeroed (index 0, or black).
  static std::shared_ptr<Surface> Create(PixelFormat format, int width, int height, bool bottomUp = false);

  PixelFormat format() const { return format_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::ptrdiff_t stride() const { return stride_; }  // bytes per stored row, positive

  // The pixel memory as stored (what CreateDIBSection hands out).
  std::uint8_t* Bits() { return storage_.data(); }
  std::size_t SizeBytes() const { return storage_.size(); }
  // Row y counted from the top, whatever the storage order.
  std::uint8_t* Row(int y) { return firstRow_ + y * pitch_; }
  const std::uint8_t* Row(int y) const { return firstRow_ + y * pitch_; }

  // The colour table of an indexed surface (entries past `count` are black).
  const std::array<Rgb, 256>& Table() const { return table_; }
  void SetTable(const Rgb* colours, int count);
  bool SameTable(const Surface& other) const { return table_ == other.table_; }

  // The table entry a colour becomes: the first entry of exactly that colour, otherwise
  // the nearest (the first of equally near ones).
  std::uint8_t IndexFor(Rgb colour) const;

  // The raw pixel value of a colour in this format, and the colour of a raw pixel value.
  std::uint32_t PixelFor(Rgb colour) const;
  Rgb ColourOf(std::uint32_t pixel) const;

  Rgb GetPixel(int x, int y) const;
  void SetPixelRaw(int x, int y, std::uint32_t pixel);

  // The table that turns this indexed surface's pixels into pixels of a direct-colour
  // format: entry i is colour i in that format, with bit 31 set when colour i is the key.
  // Kept for the next copies (a sheet is drawn keyed and plain, onto one or two formats).
  const std::array<std::uint32_t, 256>& DirectTable(PixelFormat to, const std::optional<Rgb>& key) const;

  // Counts changes made through the layer's drawing operations (not writes into Bits()).
  std::uint64_t version() const { return version_; }
  void Touch() { ++version_; }

 private:
  Surface(PixelFormat format, int width, int height, bool bottomUp);

  PixelFormat format_;
  int width_;
  int height_;
  std::ptrdiff_t stride_;
  std::ptrdiff_t pitch_;  // signed step from one row to the next one down
  std::vector<std::uint8_t> storage_;
  std::uint8_t* firstRow_;
  std::array<Rgb, 256> table_{};
  mutable std::unordered_map<Rgb, std::uint8_t> indexCache_;
  struct DirectTableEntry {
    PixelFormat to;
    std::optional<Rgb> key;
    std::array<std::uint32_t, 256> table;
  };
  mutable std::vector<DirectTableEntry> directTables_;  // the last few used
  std::uint64_t version_ = 0;
};

}  // namespace handheld::gdi
