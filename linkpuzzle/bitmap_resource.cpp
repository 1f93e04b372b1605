/*
 * Finds 8-bit pictures among the module's resources, checks their headers and hands out views of
 * the resource bytes without copying them. LoadBitmapPixels goes through FindBitmap and
 * ReadPackedBitmap, then copies row by row. PictureDc takes the other way, through GDI: it owns a
 * bitmap and a memory device context until Release, which callers must call themselves.
 */
#include "linkpuzzle/bitmap_resource.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>

#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "linkpuzzle/shell_handles.h"

namespace conduo {

namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kColourTableSize = 256 * 4;
// No picture of the game comes near this; a header claiming more is damaged.
constexpr std::int32_t kMaxSide = 4096;

// Puts the value together byte by byte, lowest first, so the position needs no alignment. The
// caller makes sure that four bytes are there.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<std::int32_t>(value);
}

std::uint16_t ReadUint16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::span<const std::uint8_t> PackedBitmap::Row(int y) const {
  // In a bottom-up picture 10 rows high, row 0 is stored row 9. The result is width bytes long,
  // without the padding, and y must be from 0 to height - 1.
  int stored = bottomUp ? height - 1 - y : y;
  return rows.subspan(static_cast<std::size_t>(stored) * static_cast<std::size_t>(stride),
                      static_cast<std::size_t>(width));
}

std::optional<PackedBitmap> ReadPackedBitmap(std::span<const std::uint8_t> bytes) {
  // Checked before any field is read; it also keeps the subtraction in the row check below from
  // wrapping under zero.
  if (bytes.size() < kHeaderSize + kColourTableSize) return std::nullopt;
  std::int32_t headerSize = ReadInt32(bytes, 0);
  std::int32_t width = ReadInt32(bytes, 4);
  std::int32_t height = ReadInt32(bytes, 8);
  std::uint16_t planes = ReadUint16(bytes, 12);
  std::uint16_t bits = ReadUint16(bytes, 14);
  std::int32_t compression = ReadInt32(bytes, 16);
  std::int32_t coloursUsed = ReadInt32(bytes, 32);
  if (headerSize != static_cast<std::int32_t>(kHeaderSize) || planes != 1 || bits != 8 || compression != 0) {
    return std::nullopt;
  }
  if (coloursUsed != 0 && coloursUsed != 256) return std::nullopt;
  // A negative height is valid and means the rows are stored top-down. The limits also keep the
  // size arithmetic below far from overflow.
  if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return std::nullopt;

  PackedBitmap picture;
  picture.width = width;
  picture.height = std::abs(height);
  picture.bottomUp = height > 0;
  // Rounds up to a multiple of 4: width 5 gives 8, width 8 stays 8.
  picture.stride = (width + 3) & ~3;
  std::size_t rowBytes = static_cast<std::size_t>(picture.stride) * static_cast<std::size_t>(picture.height);
  if (bytes.size() - kHeaderSize - kColourTableSize < rowBytes) return std::nullopt;
  picture.colours = bytes.subspan(kHeaderSize, kColourTableSize);
  picture.rows = bytes.subspan(kHeaderSize + kColourTableSize, rowBytes);
  return picture;
}

std::optional<PackedBitmap> FindBitmap(int id) {
  HRSRC found = FindResourceW(gameInstance, MAKEINTRESOURCEW(id), RT_BITMAP);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(gameInstance, found);
  const void* data = LockResource(loaded);
  if (data == nullptr) return std::nullopt;
  return ReadPackedBitmap({static_cast<const std::uint8_t*>(data), SizeofResource(gameInstance, found)});
}

bool LoadBitmapPixels(int id, std::span<std::uint8_t> destination, int width, int height) {
  std::optional<PackedBitmap> picture = FindBitmap(id);
  if (!picture || width <= 0 || height <= 0) return false;
  std::size_t rowLength = static_cast<std::size_t>(std::min(width, picture->width));
  // The destination's size limits the rows too: 100 bytes at width 24 take 4 whole rows.
  int rows = std::min({height, picture->height, static_cast<int>(destination.size() / static_cast<std::size_t>(width))});
  for (int y = 0; y < rows; ++y) {
    std::memcpy(destination.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                picture->Row(y).data(), rowLength);
  }
  return true;
}

// Takes ownership of the bitmap. What was held before is released first, so one PictureDc can be
// loaded again without a leak.
bool PictureDc::Hold(HBITMAP bitmap) {
  Release();
  if (bitmap == nullptr) return false;
  bitmap_ = bitmap;
  dc_ = CreateCompatibleDC(screenDc);
  previous_ = SelectObject(dc_, bitmap_);
  return true;
}

bool PictureDc::Load(int id) { return Hold(LoadBitmapW(gameInstance, MAKEINTRESOURCEW(id))); }

bool PictureDc::Create(int width, int height) { return Hold(CreateCompatibleBitmap(screenDc, width, height)); }

void PictureDc::Release() {
  if (dc_ != nullptr) {
    // GDI does not delete a bitmap that is still selected into a device context, so the former one
    // goes back before DeleteObject.
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
}

bool CopyBitmap(HDC dc, int id, int x, int y, int width, int height, int sourceX, int sourceY) {
  PictureDc picture;
  if (!picture.Load(id)) return false;
  BitBlt(dc, x, y, width, height, picture.dc(), sourceX, sourceY, SRCCOPY);
  picture.Release();
  return true;
}

}  // namespace conduo
