// The decoded picture as a bitmap: the gallery's 8-bit DIB sections and the shooter's
// device-compatible bitmaps.
#include <cstring>
#include <utility>

#include "gif/gif_decoder.h"
#include "gif/gif_sources.h"
#include "handheld/gdi.h"

namespace gif {
namespace {

// A BITMAPINFO with the whole 256-entry colour table after the header.
struct IndexedBitmapInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

void DeleteBitmap(HBITMAP bitmap) { DeleteObject(bitmap); }

}  // namespace

HBITMAP GifDecoder::MakeDibSection(int width, int height) {
  // The section shows (part of) the last picture decoded into the decoder's buffer.
  if (pixels_.empty() || width <= 0 || height <= 0 || width > size_.width || height > size_.height) return nullptr;
  IndexedBitmapInfo info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = -height;  // top-down, as the picture's rows are stored
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RGB;
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    info.colors[i] = RGBQUAD{palette_[i].blue, palette_[i].green, palette_[i].red, 0};
  }
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits,
                                     nullptr, 0);
  if (section == nullptr || bits == nullptr) {
    if (section != nullptr) DeleteObject(section);
    return nullptr;
  }
  // DIB rows are padded to 4 bytes: copy row by row, whatever the width.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  const auto pitch = static_cast<std::size_t>(size_.width);
  auto* target = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    std::memcpy(target + static_cast<std::size_t>(y) * stride, pixels_.data() + static_cast<std::size_t>(y) * pitch,
                static_cast<std::size_t>(width));
  }
  return section;
}

HBITMAP GifDecoder::MakeBitmap(HDC dc, int width, int height) {
  HBITMAP section = MakeDibSection(width, height);
  if (section == nullptr) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  if (bitmap != nullptr) {
    HDC sourceDc = CreateCompatibleDC(dc);
    HDC targetDc = CreateCompatibleDC(dc);
    HGDIOBJ oldSource = SelectObject(sourceDc, section);
    HGDIOBJ oldTarget = SelectObject(targetDc, bitmap);
    BitBlt(targetDc, 0, 0, width, height, sourceDc, 0, 0, SRCCOPY);
    SelectObject(sourceDc, oldSource);
    SelectObject(targetDc, oldTarget);
    DeleteDC(sourceDc);
    DeleteDC(targetDc);
  }
  DeleteObject(section);
  return bitmap;
}

HBITMAP GifDecoder::MakeKeptBitmap(HDC dc) {
  const auto [width, height] = size_;
  HBITMAP bitmap = bitmapForm_ == BitmapForm::kDibSection ? MakeDibSection(width, height) : MakeBitmap(dc, width, height);
  // The bitmap returned before stays with the caller it was returned to.
  if (bitmap != nullptr) {
    keptBitmap_ = bitmap;
    deleteKeptBitmap_ = &DeleteBitmap;
  }
  return bitmap;
}

HBITMAP GifDecoder::ReleaseKeptBitmap() {
  return std::exchange(keptBitmap_, nullptr);
}

HBITMAP GifDecoder::LoadResourceBitmap(HDC dc, HINSTANCE instance, int resourceId) {
  return DecodeToPixelBuffer(GifResourceBytes(instance, resourceId)) ? MakeKeptBitmap(dc) : nullptr;
}

HBITMAP GifDecoder::LoadFileBitmap(HDC dc, LPCWSTR path) {
  return DecodeToPixelBuffer(ReadWholeFile(path)) ? MakeKeptBitmap(dc) : nullptr;
}

}  // namespace gif
