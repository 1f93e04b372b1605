// Which rows of a frame differ from the frame shown before it. The presenter keeps a copy of
// what it last handed to the backend, so that an unchanged picture is not shown again and a
// backend that can update part of its picture is given only the rows that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace handheld::gdi {

class FrameChanges {
 public:
  // Rows [first, end) changed; `whole` when there is no earlier frame of this size to
  // compare with (the first frame, or a new size).
  struct Rows {
    int first = 0;
    int end = 0;
    bool whole = false;
    bool none() const { return first >= end; }
  };

  // Compares the frame with the one kept and keeps it in its place.
  Rows Take(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride);

 private:
  bool RowDiffers(const std::uint32_t* pixels, std::ptrdiff_t stride, int y) const;

  std::vector<std::uint32_t> kept_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace handheld::gdi
