/*
 * Keeps the 16-bit pixel buffers that pictures are decoded into. The pool owns its buffers and
 * hands out plain pointers, valid until FreeAll releases them together. LoadPictureResource asks
 * the pool for a buffer's size before decoding a GIF resource into it.
 */
#include "shooter/shell/picture_buffers.h"

namespace korvane {

PictureBufferPool gPictureBuffers;
gif::GifDecoder gGifDecoder;

std::uint16_t* PictureBufferPool::Alloc(std::size_t pixelCount) {
  // A full pool gives null, which LoadPictureResource then refuses.
  if (count_ >= kMaxBuffers) return nullptr;
  buffers_[count_] = std::make_unique<std::uint16_t[]>(pixelCount);  // value-initialised: zeros
  sizes_[count_] = pixelCount;
  return buffers_[count_++].get();
}

void PictureBufferPool::FreeAll() {
  for (int i = 0; i < count_; ++i) {
    buffers_[i].reset();
    sizes_[i] = 0;
  }
  count_ = 0;
}

// Matches only the pointer Alloc gave out, not one into the middle of a buffer.
std::optional<std::size_t> PictureBufferPool::CapacityOf(const std::uint16_t* buffer) const {
  for (int i = 0; i < count_; ++i) {
    if (buffers_[i].get() == buffer) return sizes_[i];
  }
  return std::nullopt;
}

std::uint16_t* AllocPictureBuffer(std::size_t pixelCount) { return gPictureBuffers.Alloc(pixelCount); }

void FreePictureBuffers() { gPictureBuffers.FreeAll(); }

bool LoadPictureResource(HINSTANCE instance, int resourceId, std::uint16_t* destination, int width, int height) {
  if (destination == nullptr || width <= 0 || height <= 0) return false;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A pool buffer knows its size: one allocated smaller than the picture is refused too.
  const auto capacity = gPictureBuffers.CapacityOf(destination);
  // A destination from outside the pool has no known size, so its caller must provide width *
  // height pixels.
  if (capacity && *capacity < pixels) return false;
  return gGifDecoder.LoadResourceRgb565(instance, resourceId, std::span(destination, pixels), width, height);
}

}  // namespace korvane
