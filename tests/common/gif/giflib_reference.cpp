/*
 * Runs giflib on memory instead of files: its read and write callbacks find their buffer through
 * UserData. Encoding feeds the picture row by row into a growing vector. Decoding either loads the
 * whole stream and copies out picture and palette, or reads just the first image straight into the
 * caller's buffer.
 */
#include "giflib_reference.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace gif_samples {
namespace {

struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// At the end of the data the count comes back short, which giflib takes as a read error: 10 bytes
// asked with 3 left returns 3.
int ReadBytes(GifFileType* file, GifByteType* out, int count) {
  auto* reader = static_cast<Reader*>(file->UserData);
  const std::size_t n = std::min(static_cast<std::size_t>(count), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

int WriteBytes(GifFileType* file, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(file->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// Closing also frees the images and colour map giflib holds, so results must be copied out first.
struct DecoderCloser {
  void operator()(GifFileType* file) const {
    int error = 0;
    DGifCloseFile(file, &error);
  }
};
using DecoderFile = std::unique_ptr<GifFileType, DecoderCloser>;

// The handle keeps a pointer to the reader, so the reader must outlive it; callers declare it
// first.
DecoderFile Open(Reader& reader) {
  int error = 0;
  return DecoderFile(DGifOpen(&reader, &ReadBytes, &error));
}

}  // namespace

std::vector<std::uint8_t> EncodeWithGiflib(const toolkit::IndexedImage& image, const toolkit::Palette& palette) {
  // giflib accepts only power-of-two tables: 100 colours give 7 bits, and the last 28 of 128
  // entries stay black.
  int bits = 1;
  while ((1u << bits) < palette.size()) ++bits;
  std::vector<GifColorType> colors(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size(); ++i) colors[i] = GifColorType{palette[i].r, palette[i].g, palette[i].b};
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());

  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* file = EGifOpen(&out, &WriteBytes, &error);
  EGifPutScreenDesc(file, image.width, image.height, bits, 0, map);
  EGifPutImageDesc(file, 0, 0, image.width, image.height, false, nullptr);
  // EGifPutLine takes a writable row and may mask its pixels, so each row is copied from the const
  // image.
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)], image.width, row.data());
    EGifPutLine(file, row.data(), image.width);
  }
  // Closing writes the trailer, so it must come before the result is returned.
  EGifCloseFile(file, &error);
  GifFreeMapObject(map);
  return out;
}

std::optional<GiflibPicture> DecodeWithGiflib(std::span<const std::uint8_t> bytes) {
  Reader reader{bytes};
  DecoderFile file = Open(reader);
  if (!file || DGifSlurp(file.get()) != GIF_OK || file->ImageCount < 1 || file->SColorMap == nullptr) {
    return std::nullopt;
  }
  const SavedImage& saved = file->SavedImages[0];
  GiflibPicture picture;
  picture.image = toolkit::IndexedImage(saved.ImageDesc.Width, saved.ImageDesc.Height);
  std::copy_n(saved.RasterBits, picture.image.pixels.size(), picture.image.pixels.begin());
  for (int i = 0; i < file->SColorMap->ColorCount; ++i) {
    const GifColorType c = file->SColorMap->Colors[i];
    picture.palette.push_back(toolkit::Rgb{c.Red, c.Green, c.Blue});
  }
  return picture;
}

bool DecodeIntoWithGiflib(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels) {
  Reader reader{bytes};
  DecoderFile file = Open(reader);
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  // The first record must be the image: an extension in front of it gives false here, while
  // DecodeWithGiflib reads past it.
  if (!file || DGifGetRecordType(file.get(), &record) != GIF_OK || record != IMAGE_DESC_RECORD_TYPE ||
      DGifGetImageDesc(file.get()) != GIF_OK) {
    return false;
  }
  // The size comes from the image descriptor and is checked before any pixel is written; one call
  // then reads all rows.
  const std::size_t count = static_cast<std::size_t>(file->Image.Width) * static_cast<std::size_t>(file->Image.Height);
  return count <= pixels.size() && DGifGetLine(file.get(), pixels.data(), static_cast<int>(count)) == GIF_OK;
}

}  // namespace gif_samples
