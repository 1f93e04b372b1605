// The generated sample resources, bundled into this program, loaded back through the
// platform's FindResourceW as a game would load them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "gif/gif_decoder.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "sample_fixture.h"
#include "sample_layout.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/palette.h"
#include "xmp_check.h"

namespace sample_resources {
namespace {

// Reads the bundled pictures, bitmaps and sounds back through the program's resources and judges
// their decoded content. The first test decodes the GIF sheet to RGB565 and checks each ball frame
// by its corners and its count of opaque pixels, then the caption by its ink. The second decodes
// the button with the toolkit's reader and holds the result against what GDI shows for the same
// id. The last walks the whole resource table and picks a reader by each entry's type.
TEST_F(SampleResourcesTest, SpriteSheetLoadsAsTheShooterLoadsPictures) {
  const std::uint16_t key = toolkit::ToRgb565(kSheetKey);
  std::vector<std::uint16_t> sheet(kSheetWidth * kSheetHeight);
  auto decoder = std::make_unique<gif::GifDecoder>();
  ASSERT_TRUE(decoder->LoadResourceRgb565(handheld::ProgramInstance(), kSheetId, sheet, kSheetWidth, kSheetHeight));
  auto at = [&](int x, int y) { return sheet[static_cast<std::size_t>(y * kSheetWidth + x)]; };

  std::vector<std::vector<std::uint16_t>> frames;
  for (int f = 0; f < kFrames; ++f) {
    std::vector<std::uint16_t> frame;
    for (int y = 0; y < kFrameSize; ++y) {
      for (int x = 0; x < kFrameSize; ++x) frame.push_back(at(f * kFrameSize + x, y));
    }
    EXPECT_EQ(frame.front(), key) << "frame " << f << ": corners are transparent";
    EXPECT_EQ(frame.back(), key) << "frame " << f;
    const auto opaque = std::count_if(frame.begin(), frame.end(), [&](std::uint16_t p) { return p != key; });
    EXPECT_GT(opaque, 250) << "frame " << f << ": a ball of radius 9 and its outline";
    EXPECT_LT(opaque, 24 * 24 - 100) << "frame " << f;
    frames.push_back(frame);
  }
  EXPECT_NE(frames[0], frames[1]) << "the band turns from frame to frame";

  const std::uint16_t ink = toolkit::ToRgb565(kCaptionInk);
  int inked = 0;
  for (int y = kCaptionTop; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) inked += at(x, y) == ink;
  }
  EXPECT_GT(inked, 30) << "the caption's letters in their own colour";
}

TEST_F(SampleResourcesTest, ButtonBitmapIsAPackedDibKeyedOnIndexZero) {
  const auto dib = toolkit::DecodePackedDib(ResourceBytes(RT_BITMAP, kButtonId));
  ASSERT_TRUE(dib.has_value());
  EXPECT_EQ(dib->image.width, kButtonWidth);
  EXPECT_EQ(dib->image.height, kButtonHeight);
  EXPECT_EQ(dib->palette[0], kButtonKey);
  EXPECT_EQ(dib->image.at(0, 0), 0);
  EXPECT_EQ(dib->image.at(kButtonWidth - 1, kButtonHeight - 1), 0);
  // The sample lies four pixels in from the inset at the lower left. Row 0 is the top of the
  // picture here, so the height is counted back from.
  const std::uint8_t face = dib->image.at(kButtonInset + 4, kButtonHeight - kButtonInset - 4);
  EXPECT_NE(face, 0);
  // The limit works out at 576, so the palette entry may differ a little from the intended face
  // colour.
  EXPECT_LE(toolkit::ColorDistance(dib->palette[face], kButtonFace), 9 * 8 * 8);
  // Keying by colour cannot tell two indices of the same colour apart, so index 0 must be the only
  // one used that has the key colour.
  for (std::uint8_t index : dib->image.pixels) {
    if (index != 0) {
      EXPECT_NE(dib->palette[index], kButtonKey) << "index " << int{index} << " would read as the key";
    }
  }

  // The platform's own BITMAP loader shows the same picture.
  HBITMAP bitmap = LoadBitmapW(handheld::ProgramInstance(), MAKEINTRESOURCEW(kButtonId));
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  // GetPixel reads through a device context, so the bitmap has to be selected first. The previous
  // object is kept because GDI does not delete a bitmap that is still selected.
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < kButtonHeight; ++y) {
    for (int x = 0; x < kButtonWidth; ++x) {
      const toolkit::Rgb c = dib->palette[dib->image.at(x, y)];
      ASSERT_EQ(GetPixel(dc, x, y), RGB(c.r, c.g, c.b)) << x << "," << y;
    }
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// Every entry of the table is found by FindResourceW and is what its type says.
TEST_F(SampleResourcesTest, EveryResourceLoadsWithItsReader) {
  for (std::size_t i = 0; i < kResources.count; ++i) {
    const handheld::ResourceEntry& entry = kResources.entries[i];
    // A resource type is either a string or a number packed into the pointer by MAKEINTRESOURCEW.
    // The name wins when there is one.
    LPCWSTR type = entry.typeName != nullptr ? entry.typeName : MAKEINTRESOURCEW(entry.typeId);
    const std::span<const std::uint8_t> bytes = ResourceBytes(type, entry.id);
    ASSERT_FALSE(bytes.empty()) << "entry " << i;
    if (entry.typeName != nullptr && std::u16string_view(entry.typeName) == u"GIF") {
      const auto size = gif::GifDecoder::ReadPictureSize(bytes);
      ASSERT_TRUE(size.has_value());
      // The size is read from the bytes first because Decode fills a buffer the caller has already
      // sized.
      std::vector<std::uint8_t> pixels(size->PixelCount());
      EXPECT_EQ(std::make_unique<gif::GifDecoder>()->Decode(bytes, pixels), gif::DecodeStatus::kOk) << "GIF " << entry.id;
    } else if (entry.typeName == nullptr && entry.typeId == 2) {
      EXPECT_TRUE(toolkit::DecodePackedDib(bytes).has_value()) << "BITMAP " << entry.id;
    } else if (entry.typeName != nullptr && std::u16string_view(entry.typeName) == u"WAVE") {
      // The checks below read up to byte 43, so a shorter resource has to end the test here.
      ASSERT_GE(bytes.size(), 44u) << "WAVE " << entry.id;
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4) + std::string(bytes.begin() + 8, bytes.begin() + 12),
                "RIFFWAVE") << "WAVE " << entry.id;
      // The length is little-endian: 10 27 00 00 gives 10000, and the resource must then hold at
      // least 10044 bytes. The top byte is widened to unsigned before the shift, since 0x80 or
      // more shifted by 24 does not fit a signed int.
      const std::uint32_t length = bytes[40] | bytes[41] << 8 | bytes[42] << 16 | std::uint32_t(bytes[43]) << 24;
      EXPECT_LE(44 + std::size_t(length), bytes.size()) << "WAVE " << entry.id;
    } else if (entry.typeName != nullptr && std::u16string_view(entry.typeName) == u"MOD") {
      EXPECT_EQ(toolkit::audio::testing::PlayInXmp({bytes.begin(), bytes.end()}).error, "") << "MOD " << entry.id;
    }
  }
}

}  // namespace
}  // namespace sample_resources
