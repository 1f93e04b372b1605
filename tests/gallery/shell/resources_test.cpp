// The bundled resources, loaded as the game loads them: every sheet decodes at the size
// the code draws from, with a width the DIB rows take as they are and black only at the
// key index; every sound is a WAVE image short enough for the pause it plays in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/stages/world_five_sheet.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_six_sheet.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_three_sheet.h"
#include "gallery/stages/world_four_sheet.h"
#include "gif/gif_decoder.h"
#include "handheld/resources.h"
#include "support/bundled_resources.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

class ResourcesTest : public GalleryTest {
 protected:
  ResourcesTest() : GalleryTest(false) {}
};

TEST_F(ResourcesTest, TheVolcanoSkyIsDitheredNotBandedOnceOnThePalette) {
  // A strip of open sky above the right volcano. A smooth ramp quantised to the palette
  // turns into flat bands, each row one colour; the dithered ramp mixes two neighbouring
  // steps across most rows, and climbs through several steps.
  const auto bytes = handheld::testing::ResourceBytes(u"GIF", 139);
  gif::GifDecoder decoder;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(world_four_sheet::kWidth * world_four_sheet::kHeight));
  ASSERT_EQ(decoder.Decode(bytes, pixels), gif::DecodeStatus::kOk);
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * world_four_sheet::kWidth + x)]; };
  constexpr int kRows = 160;
  std::vector<bool> seen(256);
  int mixedRows = 0;
  for (int y = 0; y < kRows; ++y) {
    bool mixed = false;
    for (int x = 196; x < 212; ++x) {
      mixed = mixed || at(x, y) != at(196, y);
      seen[at(x, y)] = true;
    }
    mixedRows += mixed ? 1 : 0;
  }
  EXPECT_GE(mixedRows, kRows / 2);
  EXPECT_GE(std::count(seen.begin(), seen.end(), true), 6);
}

TEST_F(ResourcesTest, EverySheetDecodesAtItsSizeWithBlackOnlyAtTheKey) {
  struct Sheet {
    int id;
    int width;
    int height;
  };
  for (const Sheet& sheet : {Sheet{129, common_sheet::kWidth, common_sheet::kHeight},
                             Sheet{134, world_one_sheet::kWidth, world_one_sheet::kHeight},
                             Sheet{135, world_two_sheet::kWidth, world_two_sheet::kHeight},
                             Sheet{137, world_three_sheet::kWidth, world_three_sheet::kHeight},
                             Sheet{139, world_four_sheet::kWidth, world_four_sheet::kHeight},
                             Sheet{138, world_five_sheet::kWidth, world_five_sheet::kHeight},
                             Sheet{140, world_six_sheet::kWidth, world_six_sheet::kHeight}}) {
    const auto bytes = handheld::testing::ResourceBytes(u"GIF", sheet.id);
    ASSERT_FALSE(bytes.empty()) << sheet.id;
    gif::GifDecoder decoder;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(sheet.width * sheet.height));
    ASSERT_EQ(decoder.Decode(bytes, pixels), gif::DecodeStatus::kOk) << sheet.id;
    EXPECT_EQ(decoder.size(), (gif::PictureSize{sheet.width, sheet.height})) << sheet.id;
    EXPECT_EQ(sheet.width % 4, 0);
    const gif::Palette& palette = decoder.palette();
    EXPECT_EQ(palette[0].red + palette[0].green + palette[0].blue, 0);
    // Entries that pixels use: none but the key may read as the key colour.
    std::vector<bool> used(256);
    for (std::uint8_t p : pixels) used[p] = true;
    for (int i = 1; i < 256; ++i) {
      if (!used[static_cast<std::size_t>(i)]) continue;
      const gif::PaletteEntry& e = palette[static_cast<std::size_t>(i)];
      EXPECT_NE(e.red + e.green + e.blue, 0) << "sheet " << sheet.id << " entry " << i;
    }
  }
}

TEST_F(ResourcesTest, EverySoundIsAWaveImageThatFitsItsPause) {
  // Longest length by SoundId, in milliseconds (the pauses each plays in).
  const int longest[] = {200, 300, 250, 250, 350, 2400, 1100, 2100, 450, 1500, 600, 1500, 300};
  for (int id = 1; id <= 13; ++id) {
    const auto bytes = handheld::testing::ResourceBytes(MAKEINTRESOURCEW(55), id);
    ASSERT_GE(bytes.size(), 44u) << id;
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVE", 4), 0);
    std::uint32_t rate = 0;
    std::uint32_t dataSize = 0;
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::memcpy(&dataSize, bytes.data() + 40, 4);
    const int channels = bytes[22];
    const int bits = bytes[34];
    EXPECT_EQ(channels, 1);
    const auto ms = static_cast<int>(1000ull * dataSize / (rate * static_cast<std::uint32_t>(bits / 8)));
    EXPECT_GT(ms, 30) << "sound " << id;
    EXPECT_LE(ms, longest[id - 1]) << "sound " << id;
  }
}

TEST_F(ResourcesTest, TheSmallIconIsThere) {
  EXPECT_NE(LoadIconW(handheld::ProgramInstance(), MAKEINTRESOURCEW(148)), nullptr);
}

}  // namespace
}  // namespace tumbalo::testing
