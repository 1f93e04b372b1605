/*
 * Stores pixels in one of four formats and converts between colours and raw pixel values. Drawing
 * code turns a colour into a raw value once with PixelFor, writes it with SetPixelRaw as often as
 * needed, then calls Touch once. Pixel access does no range check, so callers clip first. Two
 * caches derived from the colour table speed up indexed surfaces; they are filled even by const
 * methods and must be dropped when the table changes.
 */
#include "core/gdi/surface.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace handheld::gdi {

namespace {
// The nearest-colour cache is a convenience; drawing arbitrary true colour into an indexed
// surface must not let it grow without bound.
constexpr std::size_t kIndexCacheLimit = 1 << 16;
}  // namespace

int BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::Indexed8: return 1;
    case PixelFormat::Rgb555:
    case PixelFormat::Rgb565: return 2;
    case PixelFormat::Xrgb8888: return 4;
  }
  return 4;
}

std::shared_ptr<Surface> Surface::Create(PixelFormat format, int width, int height, bool bottomUp) {
  return std::shared_ptr<Surface>(new Surface(format, width, height, bottomUp));
}

Surface::Surface(PixelFormat format, int width, int height, bool bottomUp)
    : format_(format), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width_) * BytesPerPixel(format_);
  // Rounds up to a multiple of 4: three Rgb565 pixels take 6 bytes and get a stride of 8.
  stride_ = (rowBytes + 3) & ~static_cast<std::ptrdiff_t>(3);
  storage_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
  if (bottomUp && height_ > 0) {
    // Row 0 is the last one stored and the pitch runs backwards. With 3 rows of stride 8, row 0
    // starts at byte 16 and row 2 at byte 0. The pointer aims into storage_, which must therefore
    // never be resized.
    firstRow_ = storage_.data() + (height_ - 1) * stride_;
    pitch_ = -stride_;
  } else {
    firstRow_ = storage_.data();
    pitch_ = stride_;
  }
}

void Surface::SetTable(const Rgb* colours, int count) {
  table_.fill(0);
  count = std::clamp(count, 0, 256);
  std::copy(colours, colours + count, table_.begin());
  // Both caches hold results worked out from the old table and would give wrong pixels if kept.
  indexCache_.clear();
  directTables_.clear();
}

const std::array<std::uint32_t, 256>& Surface::DirectTable(PixelFormat to, const std::optional<Rgb>& key) const {
  for (const auto& entry : directTables_) {
    if (entry.to == to && entry.key == key) return entry.table;
  }
  constexpr std::size_t kKept = 4;
  // Drops the entry added first; a hit does not renew an entry. The returned reference points into
  // this vector, so use it before the next DirectTable or SetTable call.
  if (directTables_.size() >= kKept) directTables_.erase(directTables_.begin());
  DirectTableEntry entry{to, key, {}};
  for (std::size_t i = 0; i < 256; ++i) {
    Rgb c = table_[i];
    std::uint32_t pixel = to == PixelFormat::Rgb565 ? To565(c) : to == PixelFormat::Rgb555 ? To555(c) : c;
    // Bit 31 is free to mark the key because 16-bit pixels and 0x00RRGGBB colours both stay below
    // it.
    entry.table[i] = pixel | (key && c == *key ? 0x80000000u : 0);
  }
  directTables_.push_back(entry);
  return directTables_.back().table;
}

std::uint8_t Surface::IndexFor(Rgb colour) const {
  auto found = indexCache_.find(colour);
  if (found != indexCache_.end()) return found->second;
  // One pass finds both: an exact match has distance 0, which no later entry can beat.
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  std::uint8_t bestIndex = 0;
  for (int i = 0; i < 256; ++i) {
    std::uint32_t d = ColourDistance(colour, table_[static_cast<std::size_t>(i)]);
    // The strict comparison keeps the lowest index among equally near entries.
    if (d < best) {
      best = d;
      bestIndex = static_cast<std::uint8_t>(i);
      if (d == 0) break;
    }
  }
  // Emptying the cache only costs new searches, as each answer can be worked out again from the
  // table.
  if (indexCache_.size() >= kIndexCacheLimit) indexCache_.clear();
  indexCache_.emplace(colour, bestIndex);
  return bestIndex;
}

std::uint32_t Surface::PixelFor(Rgb colour) const {
  switch (format_) {
    case PixelFormat::Indexed8: return IndexFor(colour);
    case PixelFormat::Rgb555: return To555(colour);
    case PixelFormat::Rgb565: return To565(colour);
    case PixelFormat::Xrgb8888: return colour & 0xFFFFFF;
  }
  return 0;
}

// Undoes PixelFor only as far as the format allows: 16-bit formats lose low bits, and an indexed
// pixel gives its table colour.
Rgb Surface::ColourOf(std::uint32_t pixel) const {
  switch (format_) {
    case PixelFormat::Indexed8: return table_[pixel & 0xFF];
    case PixelFormat::Rgb555: return From555(static_cast<std::uint16_t>(pixel));
    case PixelFormat::Rgb565: return From565(static_cast<std::uint16_t>(pixel));
    case PixelFormat::Xrgb8888: return pixel & 0xFFFFFF;
  }
  return 0;
}

Rgb Surface::GetPixel(int x, int y) const {
  const std::uint8_t* row = Row(y);
  switch (format_) {
    case PixelFormat::Indexed8: return table_[row[x]];
    case PixelFormat::Rgb555:
    case PixelFormat::Rgb565: {
      std::uint16_t p;
      // Copied bytewise because the storage is a byte array, not an array of 16-bit values.
      std::memcpy(&p, row + 2 * x, 2);
      return ColourOf(p);
    }
    case PixelFormat::Xrgb8888: {
      std::uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      return p & 0xFFFFFF;
    }
  }
  return 0;
}

// Expects a value already in this surface's format, as PixelFor returns, and leaves the version
// alone so that loops can call Touch once at the end.
void Surface::SetPixelRaw(int x, int y, std::uint32_t pixel) {
  std::uint8_t* row = Row(y);
  switch (format_) {
    case PixelFormat::Indexed8: row[x] = static_cast<std::uint8_t>(pixel); break;
    case PixelFormat::Rgb555:
    case PixelFormat::Rgb565: {
      auto p = static_cast<std::uint16_t>(pixel);
      std::memcpy(row + 2 * x, &p, 2);
      break;
    }
    case PixelFormat::Xrgb8888: std::memcpy(row + 4 * x, &pixel, 4); break;
  }
}

}  // namespace handheld::gdi
