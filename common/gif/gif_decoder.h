// The GIF decoder shared by the shooter and the gallery.
//
// It reads the subset of GIF that the games' pictures use: the "GIF" signature, a
// logical screen descriptor, a global colour table of 2 to 256 entries, and one image
// right after it with LZW codes of up to 12 bits. Extension blocks, local colour
// tables, interlacing and further frames are not read; the image is decoded at the
// logical screen's size. Outside data is never trusted: every read is bounded by the
// data's size, a picture whose data ends early is completed with index 0, and corrupt
// codes end decoding with the rest of the picture at index 0.
//
// Decoding bytes (gif_decoder.cpp, library gif_decoder_core) needs nothing of the
// platform; the loads from resources and files (gif_decoder_loads.cpp) and the bitmaps
// (gif_decoder_bitmaps.cpp), library gif_decoder, go through the handheld's API.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "handheld/types.h"

namespace gif {

// One colour-table entry, laid out as in a DIB colour table (blue, green, red, 0).
struct PaletteEntry {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t reserved = 0;
};
using Palette = std::array<PaletteEntry, 256>;

// RGB565 of a colour: the high 5, 6 and 5 bits of red, green and blue.
constexpr std::uint16_t ToRgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}
constexpr std::uint16_t ToRgb565(const PaletteEntry& entry) {
  return ToRgb565(entry.red, entry.green, entry.blue);
}

struct PictureSize {
  int width = 0;
  int height = 0;
  std::size_t PixelCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

enum class DecodeStatus : std::uint8_t {
  kOk,           // decoded; data that ended early or corrupt codes left index 0 in the rest
  kNotGif,       // the signature is not "GIF"
  kTruncated,    // the data ends inside the header, the colour table or the image descriptor
  kUnsupported,  // no image right after the colour table, a local colour table, or an
                 // LZW code size outside 1..8
  kDoesNotFit,   // the output holds fewer pixels than the picture
};

class GifDecoder {
 public:
  // What the bitmap loads return: the shooter's device-compatible bitmap, or the
  // gallery's 8-bit DIB section that keeps the picture's colour table.
  enum class BitmapForm : std::uint8_t { kDeviceCompatible, kDibSection };

  static constexpr int kMaxCodes = 4096;
  static constexpr int kMaxCodeSize = 12;

  explicit GifDecoder(BitmapForm bitmapForm = BitmapForm::kDeviceCompatible);
  ~GifDecoder();
  GifDecoder(const GifDecoder&) = delete;
  GifDecoder& operator=(const GifDecoder&) = delete;

  // The logical screen size from the header, or nothing when the data is not a GIF header.
  static std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> data);

  // Decodes the whole picture into `output` (logical width x height indices, row-major
  // with the width as pitch). Anything but kOk leaves the output untouched.
  DecodeStatus Decode(std::span<const std::uint8_t> data, std::span<std::uint8_t> output);

  // The two steps of Decode, for callers that take the picture a row at a time: parse
  // the stream up to the image data, then decode `count` pixels at a time. A string that
  // runs past the end of a row continues at the start of the next call.
  DecodeStatus BeginDecode(std::span<const std::uint8_t> data);
  void DecodeLine(std::uint8_t* row, std::size_t count);

  // The picture of the last BeginDecode or Decode, and its colour table (entries past the
  // table's size are black).
  PictureSize size() const { return size_; }
  const Palette& palette() const { return palette_; }
  // The picture's colour table as RGB565.
  std::array<std::uint16_t, 256> Rgb565Table() const;

  // ---- Loads through the handheld's API (library gif_decoder) ----

  // Decodes "GIF" resource `resourceId` into a caller's RGB565 buffer. The picture must
  // be exactly `width` x `height` and `destination` must hold that many pixels; anything
  // else (no such resource, undecodable data, another size) returns false and leaves the
  // destination as it was.
  bool LoadResourceRgb565(HINSTANCE instance, int resourceId, std::span<std::uint16_t> destination,
                          int width, int height);
  // The same from a file of the device's root folder.
  bool LoadFileRgb565(LPCWSTR path, std::span<std::uint16_t> destination, int width, int height);

  // A bitmap of the pixels of the last decode, made compatible with `dc`.
  HBITMAP MakeBitmap(HDC dc, int width, int height);
  // An 8-bit top-down DIB section holding the pixels of the last decode and its colour table.
  HBITMAP MakeDibSection(int width, int height);

  // Decodes "GIF" resource `resourceId` (or a file) into a bitmap of the form given at
  // construction, or returns nothing. The bitmap returned last is kept and deleted by the
  // destructor; earlier ones belong to the caller.
  HBITMAP LoadResourceBitmap(HDC dc, HINSTANCE instance, int resourceId);
  HBITMAP LoadFileBitmap(HDC dc, LPCWSTR path);
  // Hands the kept bitmap to the caller: the destructor will not delete it.
  HBITMAP ReleaseKeptBitmap();

 private:
  static constexpr std::uint16_t kNoCode = 0xFFFF;

  void ResetCodeTable();
  unsigned ReadCode();
  void RefillBits();
  bool NextSubBlock();
  std::size_t TakePendingPixels(std::uint8_t* row, std::size_t count);
  // Decodes into the decoder's own pixel buffer; false when the data cannot be decoded.
  bool DecodeToPixelBuffer(std::span<const std::uint8_t> data);
  bool LoadRgb565(std::span<const std::uint8_t> data, std::span<std::uint16_t> destination, int width, int height);
  // A bitmap of the form given at construction from the pixel buffer, kept by the decoder.
  HBITMAP MakeKeptBitmap(HDC dc);

  BitmapForm bitmapForm_;
  PictureSize size_;
  Palette palette_{};

  // Image data: the bytes after the current sub-block, and what is left of that sub-block.
  const std::uint8_t* cursor_ = nullptr;
  const std::uint8_t* dataEnd_ = nullptr;
  const std::uint8_t* blockBytes_ = nullptr;
  std::size_t blockLeft_ = 0;
  bool dataEnded_ = true;  // past the terminating block or the data's end: the codes read as zeros

  // Codes are packed least significant bit first; this holds the bits not yet read.
  std::uint64_t bits_ = 0;
  unsigned bitCount_ = 0;

  // LZW state.
  unsigned initialCodeSize_ = 0;
  unsigned codeSize_ = 0;
  unsigned codeMask_ = 0;
  unsigned codeLimit_ = 0;
  unsigned clearCode_ = 0;
  unsigned endCode_ = 0;
  unsigned firstFreeCode_ = 0;
  unsigned nextFreeCode_ = 0;
  std::uint16_t oldCode_ = kNoCode;
  std::uint8_t firstPixel_ = 0;
  bool finished_ = true;  // end code or corrupt data: the rest of the picture is index 0

  // The string table: each code's string is its prefix code's string plus its suffix pixel.
  std::array<std::uint16_t, kMaxCodes> prefix_{};
  std::array<std::uint8_t, kMaxCodes> suffix_{};
  std::array<std::uint16_t, kMaxCodes> length_{};

  // The pixels of a string that ran past the end of a row, still to be output.
  std::array<std::uint8_t, kMaxCodes> pending_{};
  std::size_t pendingBegin_ = 0;
  std::size_t pendingEnd_ = 0;

  // The picture of the last bitmap load (kept until the next load) and its bitmap. The
  // loads say how to delete the bitmap, so that decoding bytes links nothing of the platform.
  std::vector<std::uint8_t> pixels_;
  HBITMAP keptBitmap_ = nullptr;
  void (*deleteKeptBitmap_)(HBITMAP) = nullptr;
};

}  // namespace gif
