// The GIF and DIB writers: the exact layout the games' readers expect, and refusals.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <stdexcept>

#include "toolkit/draw/cairo_surface.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/png_writer.h"

namespace toolkit {
namespace {

// The modulo keeps each index below colors, and the uneven steps make neighbours differ: with 5
// colours the row begins 0, 2, 4, 2. Asking for one colour more than the palette holds gives the
// refusal tests their bad index.
IndexedImage Numbered(int width, int height, int colors) {
  IndexedImage image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 3) % colors);
  return image;
}

// Red and green carry the entry number while blue stays 9, so a swapped channel order shows up in
// the bytes.
Palette Grey(int colors) {
  Palette palette;
  for (int i = 0; i < colors; ++i) palette.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 9});
  return palette;
}

// at() throws on output that is too short, where plain indexing would read past its end.
unsigned Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

TEST(GifWriter, WritesOnlyTheSubsetTheDecoderReads) {
  const std::vector<std::uint8_t> gif = EncodeGif(Numbered(7, 3, 5), Grey(5));
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF87a");
  EXPECT_EQ(Le16(gif, 6), 7u);
  EXPECT_EQ(Le16(gif, 8), 3u);
  // 0xF7 has its top bit set for a global table, and its low three bits are 7, meaning 2^(7 + 1) =
  // 256 entries.
  EXPECT_EQ(gif[10], 0xF7) << "global table of 256 entries";
  // The table starts at 13, after the 6-byte signature and the 7-byte screen descriptor, with
  // three bytes an entry.
  EXPECT_EQ(gif[13 + 3 * 4], 4) << "table entry 4, red";
  EXPECT_EQ(gif[13 + 3 * 5], 0) << "entries past the palette are black";
  // 768 is 256 entries of three bytes: the table has its full size even for a palette of five.
  const std::size_t descriptor = 13 + 768;
  EXPECT_EQ(gif[descriptor], 0x2C) << "the image right after the table: no extension block";
  EXPECT_EQ(Le16(gif, descriptor + 1), 0u);
  EXPECT_EQ(Le16(gif, descriptor + 3), 0u);
  EXPECT_EQ(Le16(gif, descriptor + 5), 7u);
  EXPECT_EQ(Le16(gif, descriptor + 7), 3u);
  EXPECT_EQ(gif[descriptor + 9], 0) << "no local table, not interlaced";
  EXPECT_EQ(gif[descriptor + 10], 8) << "minimum code size";
  // Offset 11 holds the length of the first data block, so codes start at 12. A minimum code size
  // of 8 makes the first codes 9 bits wide, low bits first, hence the mask, and the clear code 2^8
  // = 256.
  EXPECT_EQ(Le16(gif, descriptor + 12) & 0x1FF, 256u) << "a clear code first";
  EXPECT_EQ(gif[gif.size() - 2], 0x00) << "terminating block";
  EXPECT_EQ(gif.back(), 0x3B) << "trailer";
}

TEST(GifWriter, RefusesWhatItCannotWrite) {
  EXPECT_THROW(EncodeGif(IndexedImage(0, 4), Grey(2)), std::runtime_error);
  // GIF stores sizes in 16 bits, so 65535 is the widest possible image.
  EXPECT_THROW(EncodeGif(IndexedImage(70000, 1), Grey(2)), std::runtime_error);
  EXPECT_THROW(EncodeGif(Numbered(4, 4, 6), Grey(5)), std::runtime_error) << "index outside the palette";
  // The indices 0 and 1 are valid here, so only the size of the palette can cause the refusal.
  EXPECT_THROW(EncodeGif(Numbered(4, 4, 2), Grey(257)), std::runtime_error);
}

TEST(DibWriter, RowsAreBottomUpAndPaddedToFourBytes) {
  // The widths cover each remainder of a division by four, so no padding and one to three bytes of
  // it all occur.
  for (int width : {1, 2, 3, 4, 5, 7, 8}) {
    const IndexedImage image = Numbered(width, 3, 200);
    const std::vector<std::uint8_t> dib = EncodePackedDib(image, Grey(200));
    // Rounds up to a multiple of four: width 5 gives 8 / 4 * 4 = 8, and width 8 gives 11 / 4 * 4 =
    // 8.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    // 1024 is a table of 256 entries of four bytes, written in full though the palette has 200.
    ASSERT_EQ(dib.size(), 40 + 1024 + 3 * stride) << "width " << width;
    EXPECT_EQ(Le32(dib, 0), 40u);
    EXPECT_EQ(Le32(dib, 4), static_cast<std::uint32_t>(width));
    EXPECT_EQ(Le32(dib, 8), 3u) << "positive height: bottom-up";
    EXPECT_EQ(Le16(dib, 12), 1u);
    EXPECT_EQ(Le16(dib, 14), 8u);
    EXPECT_EQ(Le32(dib, 16), 0u) << "uncompressed";
    EXPECT_EQ(Le32(dib, 32), 256u);
    EXPECT_EQ(dib[40 + 4 * 199 + 0], 9) << "blue first";
    EXPECT_EQ(dib[40 + 4 * 199 + 2], 199) << "then green, red";
    const std::size_t bits = 40 + 1024;
    EXPECT_EQ(dib[bits], image.at(0, 2)) << "the first stored row is the bottom one";
    // The last pixel of the top image row sits in the third stored row, so a wrong stride would
    // miss it.
    EXPECT_EQ(dib[bits + 2 * stride + static_cast<std::size_t>(width) - 1], image.at(width - 1, 0));
    for (std::size_t pad = static_cast<std::size_t>(width); pad < stride; ++pad) EXPECT_EQ(dib[bits + pad], 0);

    const auto decoded = DecodePackedDib(dib);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->image, image);
    EXPECT_EQ(decoded->palette[150], (Rgb{150, 150, 9}));
  }
}

TEST(DibWriter, ReaderRefusesMalformedBitmaps) {
  const std::vector<std::uint8_t> good = EncodePackedDib(Numbered(5, 4, 3), Grey(3));
  // Each case alters one byte of a good bitmap, so only that byte can be the reason for the
  // refusal.
  auto changed = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // Byte 33 is the second byte of the colours-used field, so a 2 there makes it 2 * 256 = 512.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"short header", std::vector<std::uint8_t>(good.begin(), good.begin() + 39)},
      {"rows cut off", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"header size", changed(0, 12)},
      {"4 bits a pixel", changed(14, 4)},
      {"compressed", changed(16, 1)},
      {"zero width", changed(4, 0)},
      {"colours used past 256", changed(33, 2)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(DecodePackedDib(bytes).has_value()) << what;
  EXPECT_THROW(EncodePackedDib(Numbered(3, 3, 4), Grey(3)), std::runtime_error);
}

TEST(PngWriter, WritesWhatCairoReadsBack) {
  // The pixels are either fully clear or fully opaque, because Cairo's premultiplied colours could
  // round a half-transparent one.
  RgbaImage image(3, 2, kTransparent);
  image.at(0, 0) = Rgba{255, 0, 0, 255};
  image.at(2, 1) = Rgba{10, 200, 30, 255};
  const auto path = std::filesystem::temp_directory_path() / "toolkit-png-test.png";
  WritePng(path, image);
  CairoSurface read(cairo_image_surface_create_from_png(path.c_str()));
  // The file is removed before the checks, so a failing one leaves nothing behind.
  std::filesystem::remove(path);
  // This must stop the test, since a failed load has no pixels to convert.
  ASSERT_EQ(cairo_surface_status(read.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(FromCairoSurface(read.get()), image);
}

}  // namespace
}  // namespace toolkit
