// The current screen's pictures: RGB565 buffers that the screen fills from "GIF"
// resources on its first frame and that are all freed together when the screen changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "gif/gif_decoder.h"
#include "handheld/types.h"

namespace korvane {

class PictureBufferPool {
 public:
  static constexpr int kMaxBuffers = 50;

  // A buffer of `pixelCount` pixels, all 0 (black), so a picture that fails to load shows
  // black rather than old memory; null when kMaxBuffers are live.
  std::uint16_t* Alloc(std::size_t pixelCount);
  // Frees every buffer; the pool can then hand out kMaxBuffers again.
  void FreeAll();
  int count() const { return count_; }
  // The size in pixels of a live buffer of this pool; nothing for any other pointer.
  std::optional<std::size_t> CapacityOf(const std::uint16_t* buffer) const;

 private:
  std::array<std::unique_ptr<std::uint16_t[]>, kMaxBuffers> buffers_;
  std::array<std::size_t, kMaxBuffers> sizes_{};
  int count_ = 0;
};

// The pool of the current screen and the decoder shared by every picture load.
extern PictureBufferPool gPictureBuffers;
extern gif::GifDecoder gGifDecoder;

std::uint16_t* AllocPictureBuffer(std::size_t pixelCount);
void FreePictureBuffers();

// Decodes "GIF" resource `resourceId` into `destination`, which holds `width` x `height`
// pixels. A missing or undecodable resource, a picture of another size, or a pool buffer
// smaller than width x height leaves the destination as it was and returns false; a null
// destination does nothing.
bool LoadPictureResource(HINSTANCE instance, int resourceId, std::uint16_t* destination, int width, int height);

}  // namespace korvane
