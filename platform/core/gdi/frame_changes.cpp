/*
 * Finds the band of rows that changed since the last frame by comparing from the top and then from
 * the bottom. The kept copy is packed at `width_` pixels a row, whatever the stride of the
 * incoming frame.
 */
#include "core/gdi/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace handheld::gdi {

bool FrameChanges::RowDiffers(const std::uint32_t* pixels, std::ptrdiff_t stride, int y) const {
  return std::memcmp(pixels + y * stride, &kept_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)],
                     static_cast<std::size_t>(width_) * sizeof(std::uint32_t)) != 0;
}

// An empty frame reports no rows and leaves the kept one alone.
FrameChanges::Rows FrameChanges::Take(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
  Rows rows;
  if (width <= 0 || height <= 0) return rows;
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    kept_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    rows = Rows{0, height, true};
  } else {
    int first = 0;
    while (first < height && !RowDiffers(pixels, stride, first)) ++first;
    if (first == height) return rows;
    // Row `first` is known to differ, so the upward scan stops there. If rows 3 and 7 changed, the
    // result is [3, 8), unchanged rows between included.
    int end = height;
    while (end > first + 1 && !RowDiffers(pixels, stride, end - 1)) --end;
    rows = Rows{first, end, false};
  }
  for (int y = rows.first; y < rows.end; ++y) {
    std::copy_n(pixels + y * stride, width, kept_.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return rows;
}

}  // namespace handheld::gdi
