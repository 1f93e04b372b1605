// Loading pictures through the platform: "GIF" resources and files into RGB565 buffers
// and into bitmaps, the shooter's picture buffer pool and its LoadPictureResource.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "gif/gif_decoder.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "shooter/shell/picture_buffers.h"
#include "support/bundled_resources.h"
#include "toolkit/image/gif_writer.h"

namespace {

// A fill value that none of the expected RGB565 colours equals, so any pixel a refused load writes
// shows up as a difference.
constexpr std::uint16_t kUntouched = 0xBEEF;

// A 3 x 2 picture whose colours show the RGB565 conversion.
toolkit::IndexedImage SmallPicture() {
  toolkit::IndexedImage image(3, 2);
  image.pixels = {0, 1, 2, 3, 1, 0};
  return image;
}
// The second and third colours sit on either side of the RGB565 cut. 8 >> 3, 4 >> 2 and 8 >> 3
// each give 1, which packs to 0x0821, while 7, 3 and 7 all shift down to 0. A conversion that
// rounds instead of truncating would turn the third colour into something other than black.
const toolkit::Palette kColors = {{255, 255, 255}, {8, 4, 8}, {7, 3, 7}, {255, 0, 0}};
// Two rows of three, top row first and without padding, in the index order 0 1 2, 3 1 0 of
// SmallPicture.
const std::vector<std::uint16_t> kSmallRgb565 = {0xFFFF, 0x0821, 0x0000, 0xF800, 0x0821, 0xFFFF};

// 5 x 3, every pixel its own colour: a width whose DIB rows need padding.
toolkit::IndexedImage OddWidthPicture() {
  // DIB rows are rounded up to a multiple of four bytes: five pixels take 8 bytes instead of 5 at
  // 8 bits, and 16 instead of 15 at 24 bits. Three rows are enough for a wrong stride to shift the
  // later ones.
  toolkit::IndexedImage image(5, 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i);
  return image;
}
toolkit::Palette OddWidthColors() {
  toolkit::Palette palette;
  // With i at most 14, red reaches 224 and green falls to 129, so neither leaves the range of a
  // byte and no two entries are equal.
  for (int i = 0; i < 15; ++i) palette.push_back({static_cast<std::uint8_t>(16 * i), static_cast<std::uint8_t>(255 - 9 * i), 77});
  return palette;
}

// The resources the tests load: 300 a good picture, 301 not a GIF, 302 cut short inside
// its colour table, 303 a picture 5 pixels wide. Kept in exactly sized heap blocks so a
// read past one is caught.
struct Resources {
  // The order of the Add calls matters: 301 and 302 are made from bytes[0], and the file tests
  // take bytes[0] and bytes[3] by position. The table is set last because entries.data() can
  // change while entries grows.
  Resources() {
    Add(300, toolkit::EncodeGif(SmallPicture(), kColors));
    std::vector<std::uint8_t> notGif = bytes[0];
    notGif[0] = 'X';
    Add(301, notGif);
    // The signature and screen descriptor of a GIF take 13 bytes, so 27 bytes remain after them
    // here.
    Add(302, std::vector<std::uint8_t>(bytes[0].begin(), bytes[0].begin() + 40));
    Add(303, toolkit::EncodeGif(OddWidthPicture(), OddWidthColors()));
    table = handheld::ResourceTable{entries.data(), entries.size()};
  }
  void Add(std::uint16_t id, std::vector<std::uint8_t> data) {
    bytes.push_back(std::move(data));
    // Growing blocks moves only the owning pointers, not the arrays, so the addresses stored in
    // entries stay valid as long as this object lives.
    auto& stored = blocks.emplace_back(new std::uint8_t[bytes.back().size()]);
    std::copy(bytes.back().begin(), bytes.back().end(), stored.get());
    entries.push_back({u"GIF", 0, nullptr, id, stored.get(), static_cast<std::uint32_t>(bytes.back().size())});
  }
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
  std::vector<handheld::ResourceEntry> entries;
  handheld::ResourceTable table{};
};

// Member order is part of the setup: resources_ comes before handheld_, so the table exists when
// the device is built from it and is destroyed only after the device.
class PictureLoadTest : public ::testing::Test {
 protected:
  // The pool is reached through free functions and is not a member of the fixture, so buffers left
  // behind would count against the next test's limit.
  void TearDown() override { korvane::FreePictureBuffers(); }

  Resources resources_;
  handheld::testing::HeadlessDevice handheld_{handheld::testing::WithResources(resources_.table)};
  std::unique_ptr<gif::GifDecoder> decoder_ = std::make_unique<gif::GifDecoder>();
  std::vector<std::uint16_t> destination_ = std::vector<std::uint16_t>(6, kUntouched);
};

TEST_F(PictureLoadTest, ResourceDecodesToRgb565) {
  EXPECT_TRUE(decoder_->LoadResourceRgb565(handheld::ProgramInstance(), 300, destination_, 3, 2));
  EXPECT_EQ(destination_, kSmallRgb565);
}

TEST_F(PictureLoadTest, RefusalsLeaveTheDestinationAsItWas) {
  // Each case gives one reason for refusal. The 2 x 3 case has the same six pixels as the real 3 x
  // 2 picture, so comparing areas alone would accept it. The 3 x 3 case gets nine pixels of room,
  // so that the size mismatch and not the capacity has to cause the refusal.
  const struct {
    const char* what;
    int id;
    int width;
    int height;
    std::size_t capacity;
  } cases[] = {
      {"missing resource", 399, 3, 2, 6},
      {"not a GIF", 301, 3, 2, 6},
      {"cut inside the colour table", 302, 3, 2, 6},
      {"wider than expected", 300, 2, 3, 6},
      {"larger than expected", 300, 3, 1, 6},
      {"smaller than expected", 300, 3, 3, 9},
      {"buffer smaller than the picture", 300, 3, 2, 5},
  };
  for (const auto& c : cases) {
    std::vector<std::uint16_t> destination(c.capacity, kUntouched);
    EXPECT_FALSE(decoder_->LoadResourceRgb565(handheld::ProgramInstance(), c.id, destination, c.width, c.height))
        << c.what;
    EXPECT_EQ(destination, std::vector<std::uint16_t>(c.capacity, kUntouched)) << c.what;
  }
}

TEST_F(PictureLoadTest, FileDecodesToRgb565AndAMissingFileChangesNothing) {
  const auto& gif = resources_.bytes[0];
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the decoder opens it.
  std::ofstream(handheld_.dataDir() / "title.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  // The missing file goes first, while destination_ still holds its fill value; after the good
  // load a stray write could go unnoticed.
  EXPECT_FALSE(decoder_->LoadFileRgb565(u"\\missing.gif", destination_, 3, 2));
  EXPECT_EQ(destination_, std::vector<std::uint16_t>(6, kUntouched));
  EXPECT_TRUE(decoder_->LoadFileRgb565(u"\\title.gif", destination_, 3, 2));
  EXPECT_EQ(destination_, kSmallRgb565);
}

TEST_F(PictureLoadTest, PoolHandsOutFiftyZeroedBuffersUntilFreed) {
  // The second round shows that freeing gives back the full number of buffers and that they come
  // zeroed again.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < korvane::PictureBufferPool::kMaxBuffers; ++i) {
      std::uint16_t* buffer = korvane::AllocPictureBuffer(240 * 320);
      ASSERT_NE(buffer, nullptr) << "buffer " << i + 1;
      // Freshly allocated memory under the sanitizer is filled with a pattern, not zeros.
      EXPECT_TRUE(std::all_of(buffer, buffer + 240 * 320, [](std::uint16_t p) { return p == 0; }));
      // Dirties the buffer so that memory reused in the second round without clearing would fail
      // the zero check.
      std::fill(buffer, buffer + 240 * 320, kUntouched);
    }
    // A request for just 16 pixels is refused too: the limit is on the number of buffers, not on
    // their size.
    EXPECT_EQ(korvane::AllocPictureBuffer(16), nullptr) << "the 51st buffer";
    korvane::FreePictureBuffers();
  }
}

TEST_F(PictureLoadTest, LoadPictureResourceChecksTheBuffer) {
  std::uint16_t* buffer = korvane::AllocPictureBuffer(6);
  ASSERT_NE(buffer, nullptr);
  EXPECT_TRUE(korvane::LoadPictureResource(handheld::ProgramInstance(), 300, buffer, 3, 2));
  EXPECT_TRUE(std::equal(kSmallRgb565.begin(), kSmallRgb565.end(), buffer));

  EXPECT_FALSE(korvane::LoadPictureResource(handheld::ProgramInstance(), 300, nullptr, 3, 2));
  // A pool buffer smaller than the size the caller states is not written, whatever the picture.
  std::uint16_t* tooSmall = korvane::AllocPictureBuffer(5);
  ASSERT_NE(tooSmall, nullptr);
  // 3 x 2 needs six pixels and the buffer has five. The call passes no capacity, so the size has
  // to come from the pool's own record.
  EXPECT_FALSE(korvane::LoadPictureResource(handheld::ProgramInstance(), 300, tooSmall, 3, 2));
  EXPECT_TRUE(std::all_of(tooSmall, tooSmall + 5, [](std::uint16_t p) { return p == 0; }));
}

// What a bitmap shows, read back pixel by pixel through a memory device context.
std::vector<COLORREF> Pixels(HBITMAP bitmap, int width, int height) {
  // When the bitmap cannot be selected, every pixel is reported as CLR_INVALID, so the comparison
  // fails instead of reading the context's default bitmap.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(old != nullptr ? GetPixel(dc, x, y) : CLR_INVALID);
  }
  // Putting the old bitmap back first leaves the tested one free to be selected again or deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  return pixels;
}

std::vector<COLORREF> OddWidthExpected() {
  std::vector<COLORREF> expected;
  // Pixel i has index i, so the palette in order is also the picture, row by row. The comparison
  // is on full 8-bit channels, so a bitmap reduced to RGB565 would not match.
  for (toolkit::Rgb c : OddWidthColors()) expected.push_back(RGB(c.r, c.g, c.b));
  return expected;
}

TEST_F(PictureLoadTest, BitmapsOfBothFormsShowEveryRowInPlace) {
  for (auto form : {gif::GifDecoder::BitmapForm::kDeviceCompatible, gif::GifDecoder::BitmapForm::kDibSection}) {
    // The pixels are read inside the loop body because a bitmap the decoder still keeps is deleted
    // along with it.
    gif::GifDecoder decoder(form);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = decoder.LoadResourceBitmap(screen, handheld::ProgramInstance(), 303);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Pixels(bitmap, 5, 3), OddWidthExpected()) << (form == gif::GifDecoder::BitmapForm::kDibSection ? "DIB section" : "compatible");
  }
}

TEST_F(PictureLoadTest, BitmapLoadsKeepOnlyTheLastBitmapAndCanHandItOver) {
  HBITMAP first = nullptr;
  HBITMAP second = nullptr;
  HBITMAP released = nullptr;
  {
    gif::GifDecoder decoder(gif::GifDecoder::BitmapForm::kDibSection);
    first = decoder.LoadResourceBitmap(nullptr, handheld::ProgramInstance(), 303);
    second = decoder.LoadResourceBitmap(nullptr, handheld::ProgramInstance(), 303);
    // None of the three failed loads may replace or drop the kept bitmap; the later comparison of
    // released with second checks this.
    EXPECT_EQ(decoder.LoadResourceBitmap(nullptr, handheld::ProgramInstance(), 399), nullptr) << "missing";
    EXPECT_EQ(decoder.LoadResourceBitmap(nullptr, handheld::ProgramInstance(), 302), nullptr) << "undecodable";
    EXPECT_EQ(decoder.LoadFileBitmap(nullptr, u"\\missing.gif"), nullptr);
    released = decoder.ReleaseKeptBitmap();
    // With nothing kept any more, a further load is kept and deleted with the decoder.
    EXPECT_NE(decoder.LoadResourceBitmap(nullptr, handheld::ProgramInstance(), 303), nullptr);
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(released, second);
  EXPECT_EQ(Pixels(first, 5, 3), OddWidthExpected()) << "earlier bitmaps belong to the caller";
  EXPECT_EQ(Pixels(second, 5, 3), OddWidthExpected()) << "a released bitmap outlives the decoder";
  // Both handles are the test's to delete: the first left the decoder's care at the second load,
  // the second through ReleaseKeptBitmap.
  DeleteObject(first);
  DeleteObject(second);
}

TEST_F(PictureLoadTest, FileLoadsIntoABitmap) {
  const auto& gif = resources_.bytes[3];
  std::ofstream(handheld_.dataDir() / "odd.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  gif::GifDecoder decoder;
  // The bitmap is not released from the decoder, so the test only reads it while the decoder lives
  // and does not delete it.
  HBITMAP bitmap = decoder.LoadFileBitmap(nullptr, u"\\odd.gif");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(Pixels(bitmap, 5, 3), OddWidthExpected());
}

}  // namespace
