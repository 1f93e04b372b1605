// A small 8-bit picture written straight into the frame buffer's pixels, index 0
// transparent: the cursor and arrow markers, the Game Over letters and the pictures
// drawn as sprites.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "linkpuzzle/frame_buffer.h"

namespace conduo {

class Sprite8 {
 public:
  // New blank pixels of the given size, written into `target`.
  void Resize(std::int32_t width, std::int32_t height, const PixelTarget& target);
  // The same; the target's device context is the one Draw copies through.
  void Attach(std::int32_t width, std::int32_t height, const PixelTarget& target) { Resize(width, height, target); }
  // Takes the sprite's pixels from `source`: with `fromStrip`, the block at (column, row)
  // of a strip `sourceWidth` wide; otherwise width x height bytes as they stand. What the
  // source does not hold stays blank.
  void LoadPixels(std::span<const std::uint8_t> source, std::int32_t sourceWidth, bool fromStrip, std::int32_t column,
                  std::int32_t row);
  // Writes the non-zero pixels at (x, y) of the target, clipped to it.
  void Blit() const;
  // Remaps the target's pixels under the non-zero ones through `table`.
  void BlitShaded(const ShadeTable& table) const;
  // Brings the sprite's rectangle of `dc` into the target, blits there and copies the
  // rectangle back to `dc`.
  void Draw(HDC dc) const;
  void DrawShaded(HDC dc, const ShadeTable& table) const;

  void MoveTo(std::int32_t newX, std::int32_t newY) {
    x = newX;
    y = newY;
  }

  std::vector<std::uint8_t> pixels;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  PixelTarget target;

 private:
  template <typename Write>
  void ForEachVisible(Write write) const;
  void CopyThrough(HDC dc, bool shaded, const ShadeTable* table) const;
};

}  // namespace conduo
