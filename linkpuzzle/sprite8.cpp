/*
 * Holds an 8-bit picture and writes its non-zero pixels into a target buffer, either as they are
 * or by remapping what lies beneath them. Resize comes before LoadPixels, because loading fills
 * only the size already set. Both blits share one clipping loop, and the Draw methods wrap them in
 * a copy from the device context to the target and back.
 */
#include "linkpuzzle/sprite8.h"

#include <algorithm>

namespace conduo {

void Sprite8::Resize(std::int32_t newWidth, std::int32_t newHeight, const PixelTarget& newTarget) {
  // A negative size becomes 0, which leaves `pixels` empty and makes the blits return early.
  width = std::max(newWidth, 0);
  height = std::max(newHeight, 0);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  target = newTarget;
}

void Sprite8::LoadPixels(std::span<const std::uint8_t> source, std::int32_t sourceWidth, bool fromStrip,
                         std::int32_t column, std::int32_t row) {
  std::fill(pixels.begin(), pixels.end(), 0);
  if (!fromStrip) {
    std::copy_n(source.begin(), std::min(source.size(), pixels.size()), pixels.begin());
    return;
  }
  if (sourceWidth <= 0 || column < 0 || row < 0) return;
  std::int64_t sourceRows = static_cast<std::int64_t>(source.size()) / sourceWidth;
  // A block that runs past the strip's right edge is cut: width 16 at column 56 of a 64-wide strip
  // copies 8 columns and leaves the other 8 at 0. A column beyond the strip gives a negative
  // count, so nothing is copied.
  std::int32_t columns = std::min(width, sourceWidth - column);
  for (std::int32_t i = 0; i < height && row + i < sourceRows; ++i) {
    for (std::int32_t j = 0; j < columns; ++j) {
      pixels[static_cast<std::size_t>(i * width + j)] =
          source[static_cast<std::size_t>(static_cast<std::int64_t>(row + i) * sourceWidth + column + j)];
    }
  }
}

template <typename Write>
void Sprite8::ForEachVisible(Write write) const {
  if (target.pixels == nullptr || pixels.empty()) return;
  // Clips to the target: with width 8, x = -3 starts at column 3, and x = 236 on a 240-wide target
  // stops before column 4. A sprite wholly outside gets an empty range.
  std::int32_t firstRow = std::max(0, -y);
  std::int32_t lastRow = std::min(height, target.height - y);
  std::int32_t firstColumn = std::max(0, -x);
  std::int32_t lastColumn = std::min(width, target.width - x);
  for (std::int32_t i = firstRow; i < lastRow; ++i) {
    const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    std::uint8_t* to = target.pixels + static_cast<std::size_t>(y + i) * static_cast<std::size_t>(target.width);
    for (std::int32_t j = firstColumn; j < lastColumn; ++j) {
      if (from[j] != 0) write(to[x + j], from[j]);
    }
  }
}

void Sprite8::Blit() const {
  ForEachVisible([](std::uint8_t& to, std::uint8_t from) { to = from; });
}

void Sprite8::BlitShaded(const ShadeTable& table) const {
  // The sprite is only a mask here; the index looked up is the one already in the target.
  ForEachVisible([&table](std::uint8_t& to, std::uint8_t) { to = table[to]; });
}

void Sprite8::CopyThrough(HDC dc, bool shaded, const ShadeTable* table) const {
  if (target.pixels == nullptr || target.dc == nullptr) return;
  // Fetches the background first; without it, the copy back would put old target pixels on `dc`
  // wherever the sprite is transparent.
  BitBlt(target.dc, x, y, width, height, dc, x, y, SRCCOPY);
  if (shaded) {
    BlitShaded(*table);
  } else {
    Blit();
  }
  BitBlt(dc, x, y, width, height, target.dc, x, y, SRCCOPY);
}

void Sprite8::Draw(HDC dc) const { CopyThrough(dc, false, nullptr); }

void Sprite8::DrawShaded(HDC dc, const ShadeTable& table) const { CopyThrough(dc, true, &table); }

}  // namespace conduo
