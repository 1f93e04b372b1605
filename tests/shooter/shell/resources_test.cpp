// Every resource the shooter bundles, loaded with the game's own loader at the size the
// game asks for it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "shell_fixture.h"
#include "shooter/shell/back_buffer.h"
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

// The "GIF" resources the game names, with the size it decodes each at.
std::map<int, PictureSize> NamedPictures() {
  std::map<int, PictureSize> pictures;
  for (const FontStrip& strip : kFontStrips) pictures[strip.resourceId] = {strip.stripWidth(), strip.glyphHeight};
  for (const PictureSpec& picture : kScreenPictures) pictures[picture.id] = {picture.width, picture.height};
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

}  // namespace
}  // namespace korvane
