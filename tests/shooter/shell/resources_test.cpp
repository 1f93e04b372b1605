// Every resource the shooter bundles, loaded with the game's own loader at the size the
// game asks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "shell_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/font_set_up.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/screen_pictures.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {
namespace {

struct PictureSize {
  int width;
  int height;
};

// The pictures of play, at the sizes the play screen decodes them at. Sprites and scenery
// are keyed on 0xF800; stage backgrounds are opaque.
struct PlayPicture {
  int id;
  int width;
  int height;
  int frameWidth;  // frames lie side by side in one row; the whole width for one picture
  bool keyed;
};
constexpr PlayPicture kPlayPictures[] = {
    // Common pictures of every stage.
    {513, 448, 64, 64, true}, {597, 128, 23, 128, true}, {535, 160, 32, 32, true}, {546, 112, 28, 28, true},
    {544, 128, 32, 32, true}, {542, 112, 28, 28, true}, {543, 112, 28, 28, true}, {560, 256, 32, 32, true},
    {540, 200, 50, 50, true}, {559, 160, 40, 40, true},
    // The three craft and their shots.
    {561, 648, 90, 72, true}, {562, 612, 88, 68, true}, {563, 612, 88, 68, true}, {570, 216, 36, 36, true},
    {566, 168, 28, 28, true},
    // Enemy sheets; the heights keep each frame in its box's proportions.
    {545, 80, 25, 20, true}, {541, 80, 30, 20, true}, {552, 80, 20, 20, true}, {548, 40, 20, 20, true},
    {549, 40, 22, 20, true}, {550, 40, 24, 20, true}, {551, 40, 24, 20, true}, {547, 40, 20, 20, true},
    {558, 40, 23, 20, true}, {536, 76, 25, 19, true}, {537, 264, 42, 44, true}, {538, 216, 32, 36, true},
    {539, 168, 28, 28, true},
    // Mid-bosses and stage bosses.
    {514, 355, 57, 71, true}, {511, 200, 52, 40, true}, {522, 360, 72, 72, true}, {518, 240, 71, 60, true},
    {520, 300, 60, 100, true}, {521, 400, 80, 100, true}, {528, 272, 88, 68, true}, {525, 208, 88, 52, true},
    {526, 208, 88, 52, true}, {527, 272, 57, 68, true}, {515, 420, 98, 105, true}, {519, 400, 85, 100, true},
    {517, 400, 93, 100, true}, {524, 400, 100, 100, true}, {523, 400, 84, 100, true}, {534, 300, 100, 100, true},
    {530, 740, 132, 148, true}, {499, 252, 117, 252, true},
    // Stage backgrounds.
    {568, 480, 263, 480, false}, {569, 480, 263, 480, false}, {567, 480, 263, 480, false},
    {565, 320, 760, 320, false}, {576, 440, 440, 440, false}, {572, 440, 440, 440, false},
    {573, 440, 440, 440, false},
    // Scenery.
    {529, 80, 76, 80, true}, {488, 60, 36, 60, true}, {489, 88, 62, 88, true}, {490, 64, 44, 64, true},
    {487, 100, 60, 100, true}, {497, 36, 79, 36, true}, {493, 40, 80, 40, true}, {494, 36, 80, 36, true},
    {495, 44, 39, 44, true}, {496, 44, 28, 44, true}, {492, 44, 33, 44, true}, {503, 40, 40, 40, true},
    {509, 52, 54, 52, true}, {505, 52, 54, 52, true}, {506, 52, 54, 52, true}, {507, 52, 54, 52, true},
    {500, 88, 34, 88, true}, {501, 56, 19, 56, true}, {502, 84, 18, 84, true}, {498, 20, 8, 20, true},
    {508, 196, 109, 196, true}, {504, 116, 205, 116, true}, {516, 216, 100, 216, true}, {512, 96, 196, 96, true},
};

// The "GIF" resources the game names, with the size it decodes each at.
std::map<int, PictureSize> NamedPictures() {
  std::map<int, PictureSize> pictures;
  for (const FontStrip& strip : kFontStrips) pictures[strip.resourceId] = {strip.stripWidth(), strip.glyphHeight};
  for (const PictureSpec& picture : kScreenPictures) pictures[picture.id] = {picture.width, picture.height};
  for (const PlayPicture& picture : kPlayPictures) pictures[picture.id] = {picture.width, picture.height};
  return pictures;
}

std::string TypeName(const handheld::ResourceEntry& entry) {
  if (entry.typeName == nullptr) return std::to_string(entry.typeId);
  return std::string(entry.typeName, entry.typeName + std::char_traits<char16_t>::length(entry.typeName));
}

using ResourcesTest = testing::ShellTest;

TEST_F(ResourcesTest, EveryBundledResourceLoads) {
  const std::map<int, PictureSize> pictures = NamedPictures();
  std::map<int, bool> found;
  for (std::size_t i = 0; i < kResources.count; ++i) {
    const handheld::ResourceEntry& entry = kResources.entries[i];
    const std::string type = TypeName(entry);
    ASSERT_EQ(entry.name, nullptr) << "the game names its resources by number";
    if (type == "GIF") {
      const auto size = pictures.find(entry.id);
      ASSERT_NE(size, pictures.end()) << "GIF " << entry.id << " is not one the game names";
      std::vector<std::uint16_t> pixels(static_cast<std::size_t>(size->second.width * size->second.height));
      EXPECT_TRUE(LoadPictureResource(Instance(), entry.id, pixels.data(), size->second.width, size->second.height))
          << "GIF " << entry.id;
      found[entry.id] = true;
    } else if (type == "WAVE") {
      WaveSample sample;
      EXPECT_EQ(sample.LoadWaveResource(Instance(), entry.id, 11025), 1) << "WAVE " << entry.id;
      EXPECT_GT(sample.length(), 0) << "WAVE " << entry.id;
    } else if (type == "MOD") {
      const auto engine = SoundEngine::LoadModuleResource(Instance(), entry.id);
      EXPECT_TRUE(engine->ModuleLoaded()) << "MOD " << entry.id;
      EXPECT_GE(engine->module().patterns.size(), 1u) << "MOD " << entry.id;
    } else {
      ADD_FAILURE() << "no check for resources of type " << type;
    }
  }
  for (const auto& [id, size] : pictures) EXPECT_TRUE(found[id]) << "GIF " << id << " is missing";
  // The sounds the game names.
  for (int id : kWaveSampleIds) EXPECT_NE(FindResourceW(Instance(), MAKEINTRESOURCEW(id), u"WAVE"), nullptr) << id;
  for (int id : {251, 595, 450, 599, 250, 441, 440, 386, 593, 387, 438, 594, 465}) {
    EXPECT_NE(FindResourceW(Instance(), MAKEINTRESOURCEW(id), u"MOD"), nullptr) << id;
  }
}

// The decoder reads the colour table and then, at once, the image descriptor: no
// extension block may stand between them, and it decodes the logical screen, so the one
// image must be the whole screen.
TEST_F(ResourcesTest, EveryPictureIsInTheSubsetTheDecoderReads) {
  for (std::size_t i = 0; i < kResources.count; ++i) {
    const handheld::ResourceEntry& entry = kResources.entries[i];
    if (TypeName(entry) != "GIF") continue;
    const std::uint8_t* b = entry.data;
    ASSERT_GE(entry.size, 13u) << "GIF " << entry.id;
    const std::size_t descriptor = 13 + 3 * (std::size_t{2} << (b[10] & 7));
    ASSERT_GT(entry.size, descriptor + 10) << "GIF " << entry.id;
    EXPECT_EQ(b[descriptor], 0x2C) << "GIF " << entry.id;
    auto le16 = [b](std::size_t at) { return b[at] | (b[at + 1] << 8); };
    EXPECT_EQ(le16(descriptor + 1), 0) << "GIF " << entry.id;
    EXPECT_EQ(le16(descriptor + 3), 0) << "GIF " << entry.id;
    EXPECT_EQ(le16(descriptor + 5), le16(6)) << "GIF " << entry.id;
    EXPECT_EQ(le16(descriptor + 7), le16(8)) << "GIF " << entry.id;
    EXPECT_EQ(b[descriptor + 9] & 0xC0, 0) << "GIF " << entry.id << ": no local table, no interlace";
  }
}

// A keyed picture of play has transparent pixels and something shown in every frame, and
// no shown pixel that the game would take for the key: only one entry of its colour table
// converts to 0xF800.
TEST_F(ResourcesTest, KeyedPlayPicturesKeepTheKeyForTransparency) {
  for (const PlayPicture& picture : kPlayPictures) {
    if (!picture.keyed) continue;
    const HRSRC found = FindResourceW(Instance(), MAKEINTRESOURCEW(picture.id), u"GIF");
    ASSERT_NE(found, nullptr) << "GIF " << picture.id;
    const auto* b = static_cast<const std::uint8_t*>(LockResource(LoadResource(Instance(), found)));
    const int entries = 2 << (b[10] & 7);
    int keyEntries = 0;
    for (int e = 0; e < entries; ++e) {
      const std::uint8_t* rgb = b + 13 + 3 * e;
      keyEntries += (((rgb[0] / 8) << 11) | ((rgb[1] / 4) << 5) | (rgb[2] >> 3)) == 0xF800;
    }
    EXPECT_EQ(keyEntries, 1) << "GIF " << picture.id;
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(picture.width * picture.height));
    ASSERT_TRUE(LoadPictureResource(Instance(), picture.id, pixels.data(), picture.width, picture.height));
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), std::uint16_t{0xF800}), 0) << "GIF " << picture.id;
    ASSERT_EQ(picture.width % picture.frameWidth, 0) << "GIF " << picture.id;
    for (int frame = 0; frame < picture.width / picture.frameWidth; ++frame) {
      int shown = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = frame * picture.frameWidth; x < (frame + 1) * picture.frameWidth; ++x) {
          shown += pixels[static_cast<std::size_t>(y * picture.width + x)] != 0xF800;
        }
      }
      EXPECT_GE(shown, 8) << "GIF " << picture.id << " frame " << frame;
    }
  }
}

// The last stage scrolls the fortress's 440 rows round and round: the step from its last
// row back to its first stays within one and a half times the picture's usual step from
// row to row (a picture that does not tile shows about twice that).
TEST_F(ResourcesTest, TheFortressBackgroundTilesWithoutASeam) {
  constexpr int kSize = 440;
  std::vector<std::uint16_t> pixels(kSize * kSize);
  ASSERT_TRUE(LoadPictureResource(Instance(), 573, pixels.data(), kSize, kSize));
  auto rowStep = [&](int a, int b) {
    long total = 0;
    for (int x = 0; x < kSize; ++x) {
      const std::uint16_t p = pixels[static_cast<std::size_t>(a * kSize + x)];
      const std::uint16_t q = pixels[static_cast<std::size_t>(b * kSize + x)];
      total += std::abs((p >> 11) - (q >> 11)) + std::abs(((p >> 5) & 63) / 2 - ((q >> 5) & 63) / 2) +
               std::abs((p & 31) - (q & 31));
    }
    return total;
  };
  long usual = 0;
  for (int y = 0; y + 1 < kSize; ++y) usual += rowStep(y, y + 1);
  usual /= kSize - 1;
  EXPECT_LE(rowStep(kSize - 1, 0), usual * 3 / 2);
}

// Each glyph of each strip has ink of its own that the font draws (not its key colour).
TEST_F(ResourcesTest, EveryGlyphOfTheFontStripsHasInk) {
  for (const FontStrip& strip : kFontStrips) {
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(strip.stripPixels()));
    ASSERT_TRUE(
        LoadPictureResource(Instance(), strip.resourceId, pixels.data(), strip.stripWidth(), strip.glyphHeight));
    for (int g = 0; g < strip.glyphCount; ++g) {
      int ink = 0;
      for (int row = 0; row < strip.glyphHeight; ++row) {
        for (int col = 0; col < strip.glyphWidth; ++col) {
          ink += pixels[static_cast<std::size_t>(row * strip.stripWidth() + g * strip.glyphWidth + col)] !=
                 static_cast<std::uint16_t>(strip.keyColor);
        }
      }
      EXPECT_GE(ink, 4) << "GIF " << strip.resourceId << " glyph " << g;
    }
  }
}

// Letters that look alike at game size differ in at least five pixels of their shape (ink
// or not): H and N, I and 1, B and 8, C and O, F and P, P and R, in the two fonts that
// carry text and names.
TEST_F(ResourcesTest, LookAlikeGlyphsDifferClearly) {
  const std::pair<char16_t, char16_t> pairs[] = {{u'H', u'N'}, {u'I', u'1'}, {u'B', u'8'},
                                                 {u'C', u'O'}, {u'F', u'P'}, {u'P', u'R'}};
  for (const FontStrip& strip : kFontStrips) {
    if (strip.font == &gLargeFont) continue;  // twice as wide: every difference doubles
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(strip.stripPixels()));
    ASSERT_TRUE(
        LoadPictureResource(Instance(), strip.resourceId, pixels.data(), strip.stripWidth(), strip.glyphHeight));
    auto ink = [&](int glyph, int col, int row) {
      return pixels[static_cast<std::size_t>(row * strip.stripWidth() + glyph * strip.glyphWidth + col)] !=
             static_cast<std::uint16_t>(strip.keyColor);
    };
    for (const auto& [a, b] : pairs) {
      int differing = 0;
      for (int row = 0; row < strip.glyphHeight; ++row) {
        for (int col = 0; col < strip.glyphWidth; ++col) differing += ink(GlyphIndex(a), col, row) != ink(GlyphIndex(b), col, row);
      }
      EXPECT_GE(differing, 5) << "GIF " << strip.resourceId << ": " << char(a) << " and " << char(b);
    }
  }
}

}  // namespace
}  // namespace korvane
