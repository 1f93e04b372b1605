// BITMAP resources read in place (8-bit packed DIBs: a 40-byte header, 256 colours, then
// the rows, padded to 4 bytes), and the pictures made from them: raw pixels for sprites
// and fonts, and pictures selected into memory device contexts for copying.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "handheld/types.h"

namespace conduo {

struct PackedBitmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool bottomUp = true;
  std::int32_t stride = 0;  // bytes a stored row takes
  std::span<const std::uint8_t> colours;  // 256 entries of blue, green, red, 0
  std::span<const std::uint8_t> rows;     // height x stride bytes as stored

  // Row y of the picture counted from the top.
  std::span<const std::uint8_t> Row(int y) const;
};

// The picture in a resource's bytes; nothing when the header is not an 8-bit picture
// with a full colour table, or its rows do not fit in the bytes.
std::optional<PackedBitmap> ReadPackedBitmap(std::span<const std::uint8_t> bytes);
// BITMAP resource `id` of the game's module.
std::optional<PackedBitmap> FindBitmap(int id);

// Copies a picture's pixels top-down into `destination`, `width` x `height` bytes; only
// the part that the picture covers is written. False when the picture is missing or
// malformed (nothing written).
bool LoadBitmapPixels(int id, std::span<std::uint8_t> destination, int width, int height);

// A picture selected into its own memory device context.
class PictureDc {
 public:
  // BITMAP resource `id` (LoadBitmapW); false when it is missing.
  bool Load(int id);
  // A blank true-colour picture that suits the screen.
  bool Create(int width, int height);
  void Release();
  HDC dc() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  bool Hold(HBITMAP bitmap);
};

// Copies (sourceX, sourceY, width, height) of BITMAP `id` to (x, y) of `dc`, clipped to
// the picture; false when it is missing.
bool CopyBitmap(HDC dc, int id, int x, int y, int width, int height, int sourceX = 0, int sourceY = 0);

}  // namespace conduo
