// Palettes and quantising under the games' key-colour rules.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "toolkit/image/palette.h"

namespace toolkit {
namespace {

// Transparent corners, pure key colours, near-key colours and ordinary ones.
RgbaImage KeyTrap(Rgb key) {
  RgbaImage image(8, 8, Opaque(Rgb{40, 90, 200}));
  image.at(0, 0) = kTransparent;
  image.at(7, 7) = Rgba{key.r, key.g, key.b, 20};  // the key colour, but see-through
  image.at(1, 0) = Opaque(key);
  // Flipping only the low three bits changes the RGB value but not the RGB565 one: key (255, 0, 0)
  // gives (252, 0, 5), which still packs to 0xF800. An exact rule may keep this colour, while an
  // RGB565 rule has to move it.
  image.at(2, 0) = Opaque(Rgb{static_cast<std::uint8_t>(key.r ^ 3), key.g, static_cast<std::uint8_t>(key.b ^ 5)});
  image.at(3, 0) = Opaque(Rgb{250, 250, 250});
  return image;
}

TEST(Palette, OpaquePixelsNeverReadAsTheKey) {
  const struct {
    const char* what;
    KeyColor key;
  } cases[] = {
      {"8-bit sheet keyed on black", KeyColor::Exact(Rgb{0, 0, 0})},
      {"RGB565 key 0xF800", KeyColor::SameRgb565(Rgb{255, 0, 0})},
      {"RGB565 font strip keyed on black", KeyColor::SameRgb565(Rgb{0, 0, 0})},
  };
  for (const auto& c : cases) {
    const RgbaImage image = KeyTrap(c.key.color());
    PaletteBuilder builder;
    builder.Add(image);
    const PaletteRules rules{.key = c.key};
    const Palette palette = builder.Build(rules);
    // Entry 0 is reserved for the key, and this check stops the test because the ones below rely
    // on it.
    ASSERT_EQ(palette.at(0), c.key.color()) << c.what;
    // Starting at 1 skips the key itself; no other entry may match it under the rule in use.
    for (std::size_t i = 1; i < palette.size(); ++i) EXPECT_FALSE(c.key.Matches(palette[i])) << c.what << " entry " << i;

    const IndexedImage out = Quantize(image, palette, rules);
    EXPECT_EQ(out.at(0, 0), 0) << c.what;
    EXPECT_EQ(out.at(7, 7), 0) << c.what << ": below the alpha threshold";
    // These are the opaque key, near-key and light pixels; index 0 would make them see-through in
    // a game.
    for (int x = 1; x < 4; ++x) EXPECT_NE(out.at(x, 0), 0) << c.what << " pixel " << x;
    // The key colour drawn opaque ends up as close to it as the rule allows.
    EXPECT_LE(ColorDistance(palette[out.at(1, 0)], c.key.color()), 4 * 16) << c.what;
  }
  // The key moves by the smallest green step, which is bit 5 of an RGB565 value: 0xF800 + 0x20 =
  // 0xF820.
  EXPECT_EQ(ToRgb565(KeyColor::SameRgb565(Rgb{255, 0, 0}).AvoidKey(Rgb{255, 0, 0})), 0xF820);
}

TEST(Palette, SharedTableKeepsEveryPictureExactWhenTheColoursFit) {
  // 128 colours each: together they just fill a table.
  RgbaImage sky(16, 8), ground(16, 8);
  // The pictures share no colour, as the sky's blue is 255 and the ground's at most 7. That makes
  // 2 * 128 = 256 distinct colours, and with no key all 256 entries are free for them.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      sky.at(x, y) = Opaque(Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 255});
      ground.at(x, y) = Opaque(Rgb{90, static_cast<std::uint8_t>(100 + x), static_cast<std::uint8_t>(y)});
    }
  }
  PaletteBuilder builder;
  builder.Add(sky);
  builder.Add(ground);
  const Palette palette = builder.Build({});
  ASSERT_LE(palette.size(), 256u);
  // Going to indices and back must return the very same pixels, so a single merged colour would
  // fail.
  EXPECT_EQ(ToRgba(Quantize(sky, palette, {}), palette), sky);
  EXPECT_EQ(ToRgba(Quantize(ground, palette, {}), palette), ground);
}

TEST(Palette, ManyColoursAreReducedFaithfullyAndTheSameWayEachTime) {
  RgbaImage image(120, 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 120; ++x) {
      image.at(x, y) = Opaque(Rgb{static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(y * 255 / 159),
                                  static_cast<std::uint8_t>((x * y) % 256)});
    }
  }
  PaletteBuilder builder;
  builder.Add(image);
  // The fixed colour counts towards the 64 and comes first, leaving 63 entries for the picture.
  const PaletteRules rules{.maxColors = 64, .fixedColors = {{255, 255, 0}}};
  const Palette palette = builder.Build(rules);
  // Building again from the same builder must give the same table, so Build may not use up the
  // colours it was given.
  EXPECT_EQ(palette, builder.Build(rules));
  EXPECT_EQ(palette.size(), 64u);
  EXPECT_EQ(palette[0], (Rgb{255, 255, 0})) << "fixed colours kept as given";
  EXPECT_EQ(std::set<Rgb>(palette.begin(), palette.end()).size(), palette.size()) << "no duplicates";

  const RgbaImage back = ToRgba(Quantize(image, palette, rules), palette);
  double error = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) error += ColorDistance(image.pixels[i].rgb(), back.pixels[i].rgb());
  // 64 colours for a picture spread over all three channels: about as close as an even
  // grid of 4 levels a channel, an RMS error of under 20 in each.
  EXPECT_LT(error / static_cast<double>(image.pixels.size()), 9.0 * 20 * 20);
}

TEST(Palette, RulesThatCannotBeMetAreRefused) {
  // One opaque and one transparent pixel: the first needs an entry other than the key, the second
  // needs the key at index 0.
  RgbaImage holed(2, 1, Opaque(Rgb{1, 2, 3}));
  holed.at(1, 0) = kTransparent;
  EXPECT_THROW(Quantize(holed, {{1, 2, 3}}, {}), std::runtime_error) << "a transparent pixel without a key";
  const PaletteRules keyed{.key = KeyColor::Exact(Rgb{0, 0, 0})};
  // The opaque colour is present here, so only the wrong entry 0 can be the cause; the next case
  // has the key but nothing else.
  EXPECT_THROW(Quantize(holed, {{9, 9, 9}, {1, 2, 3}}, keyed), std::runtime_error) << "no key colour at its index";
  EXPECT_THROW(Quantize(holed, {{0, 0, 0}}, keyed), std::runtime_error) << "nothing for the opaque pixel";
  // Three fixed colours cannot fit into two entries, and Build throws instead of dropping one.
  EXPECT_THROW(PaletteBuilder().Build({.maxColors = 2, .fixedColors = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}}),
               std::runtime_error);
}

}  // namespace
}  // namespace toolkit
