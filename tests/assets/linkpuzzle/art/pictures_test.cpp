// Every picture the game names: its size, its form and colour table, where index 0 stands,
// and the layouts the game's code copies from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "art_catalog.h"
#include "art_resources.h"
#include "theme_style.h"

namespace conduo_art_tests {
namespace {

using toolkit::DecodedDib;
using toolkit::IndexedImage;

struct Size {
  int id;
  int width;
  int height;
};

// Every BITMAP the game's code names, with the size its code copies.
constexpr Size kNamedPictures[] = {
    {146, 100, 16}, {148, 240, 294}, {172, 240, 294}, {177, 240, 82},  {180, 120, 38}, {181, 92, 34},
    {182, 96, 24},  {183, 72, 14},   {184, 84, 14},   {185, 76, 17},   {186, 88, 14},  {188, 44, 32},
    {189, 32, 33},  {190, 192, 24},  {192, 240, 24},  {193, 24, 24},   {194, 312, 14}, {195, 230, 160},
    {196, 80, 101}, {197, 84, 101},  {198, 80, 98},   {199, 80, 100},  {200, 116, 19}, {201, 140, 75},
    {205, 240, 45}, {210, 112, 18},  {216, 240, 296}, {217, 192, 24},  {218, 648, 24}, {219, 648, 24},
    {220, 504, 24}, {228, 288, 8},
};

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}

// The icon's picture as a packed DIB: the bundler wraps it into an icon file, whose one
// image counts its mask rows in its height.
std::vector<std::uint8_t> IconDib(std::span<const std::uint8_t> icon) {
  if (icon.size() < 22) return {};
  const std::size_t at = Le32(icon, 18);
  if (at + 40 > icon.size()) return {};
  std::vector<std::uint8_t> dib(icon.begin() + static_cast<std::ptrdiff_t>(at), icon.end());
  const std::uint32_t height = Le32(dib, 8) / 2;
  for (int i = 0; i < 4; ++i) dib[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(height >> (8 * i));
  const std::size_t stride = (Le32(dib, 4) + 3) & ~std::uint32_t{3};
  dib.resize(std::min(dib.size(), 1064 + stride * height));
  return dib;
}

// Every picture: the named ones, and the other themes' pictures sized like the oil field's.
std::vector<Size> AllPictures() {
  std::vector<Size> all(std::begin(kNamedPictures), std::end(kNamedPictures));
  for (const conduo_art::ThemeIds& t : conduo_art::kThemeIds) {
    all.insert(all.end(), {{t.background, 240, 296}, {t.explosion, 192, 24}, {t.linked, 648, 24},
                           {t.pieces, 648, 24}, {t.markers, 504, 24}});
  }
  return all;
}

IndexedImage Cell(const IndexedImage& strip, int x, int y, int w, int h) {
  IndexedImage cell(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) cell.at(i, j) = strip.at(x + i, y + j);
  }
  return cell;
}

bool Has(const IndexedImage& image, bool zero) {
  return std::any_of(image.pixels.begin(), image.pixels.end(), [zero](std::uint8_t p) { return (p == 0) == zero; });
}

TEST_F(ConduoResourcesTest, EveryPictureIsAnEightBitBottomUpDibWithTheSharedTableAndItsSize) {
  const auto frontEnd = ResourceBytes(RT_BITMAP, 172);
  ASSERT_GE(frontEnd.size(), 1064u);
  for (const Size& s : AllPictures()) {
    SCOPED_TRACE("BITMAP " + std::to_string(s.id));
    const auto bytes = ResourceBytes(RT_BITMAP, s.id);
    ASSERT_GE(bytes.size(), 1064u);
    EXPECT_EQ(Le32(bytes, 0), 40u);
    EXPECT_EQ(Le32(bytes, 4), static_cast<std::uint32_t>(s.width));
    EXPECT_EQ(Le32(bytes, 8), static_cast<std::uint32_t>(s.height)) << "positive: stored bottom-up";
    EXPECT_EQ(bytes[14], 8);
    EXPECT_EQ(Le32(bytes, 16), 0u) << "uncompressed";
    const std::uint32_t used = Le32(bytes, 32);
    EXPECT_TRUE(used == 0 || used == 256) << "the pixels start 1064 bytes in";
    EXPECT_TRUE(std::equal(bytes.begin() + 40, bytes.begin() + 1064, frontEnd.begin() + 40)) << "one colour table";
    const std::size_t stride = (static_cast<std::size_t>(s.width) + 3) & ~std::size_t{3};
    EXPECT_EQ(bytes.size(), 1064 + stride * static_cast<std::size_t>(s.height));
    EXPECT_TRUE(Picture(s.id).has_value());
  }
}

TEST_F(ConduoResourcesTest, IndexZeroStandsOnlyWhereThePictureIsDrawnTransparent) {
  for (const conduo_art::PictureSpec& spec : conduo_art::kPictures) {
    SCOPED_TRACE(std::string(spec.file));
    const auto dib = toolkit::DecodePackedDib(spec.id == conduo_art::kIconId ? IconDib(ResourceBytes(RT_GROUP_ICON, spec.id))
                                                                             : ResourceBytes(RT_BITMAP, spec.id));
    ASSERT_TRUE(dib.has_value());
    if (spec.drawn == conduo_art::Drawn::kWhole) {
      EXPECT_FALSE(Has(dib->image, true)) << "copied whole: index 0 would show black";
    } else {
      EXPECT_TRUE(Has(dib->image, true));
      EXPECT_TRUE(Has(dib->image, false));
    }
  }
  const auto table = Picture(172)->palette;
  EXPECT_EQ(table[0], (toolkit::Rgb{0, 0, 0})) << "index 0 is black";
}

// Strips whose cells the game draws one at a time: each cell has its shape on index 0.
TEST_F(ConduoResourcesTest, EveryGlyphAndFrameOfAStripHasInkAndPaper) {
  struct Strip {
    int id, cellWidth, cellHeight, cells;
  };
  std::vector<Strip> strips{{146, 10, 16, 10}, {228, 8, 8, 36}, {192, 24, 24, 10}, {190, 24, 24, 8}};
  for (const conduo_art::ThemeIds& t : conduo_art::kThemeIds) strips.push_back({t.markers, 24, 24, 21});
  for (const Strip& s : strips) {
    const auto dib = Picture(s.id);
    ASSERT_TRUE(dib.has_value()) << s.id;
    ASSERT_EQ(dib->image.width, s.cellWidth * s.cells) << s.id;
    for (int n = 0; n < s.cells; ++n) {
      const IndexedImage cell = Cell(dib->image, n * s.cellWidth, 0, s.cellWidth, s.cellHeight);
      EXPECT_TRUE(Has(cell, false) && Has(cell, true)) << "BITMAP " << s.id << " cell " << n;
    }
  }
}

TEST_F(ConduoResourcesTest, GameOverLettersStayWithinTheWidthsTheyAreSetBy) {
  constexpr std::array<int, 8> kWidths{21, 17, 23, 24, 21, 15, 15, 18};
  const auto dib = Picture(190);
  ASSERT_TRUE(dib.has_value());
  for (int n = 0; n < 8; ++n) {
    for (int y = 0; y < 24; ++y) {
      for (int x = kWidths[static_cast<std::size_t>(n)]; x < 24; ++x) {
        EXPECT_EQ(dib->image.at(24 * n + x, y), 0) << "letter " << n << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// Kinds and their open sides (left, right, up, down), as the board's rules have them.
struct KindSides {
  int kind;
  bool left, right, up, down;
};
constexpr KindSides kKinds[] = {
    {1, 0, 1, 0, 1},  {2, 1, 0, 0, 1},  {3, 0, 1, 1, 0},  {4, 1, 0, 1, 0},  {5, 1, 1, 0, 0},  {6, 0, 0, 1, 1},
    {7, 1, 1, 1, 1},  {8, 1, 1, 0, 0},  {9, 0, 0, 1, 1},  {10, 1, 0, 0, 0}, {11, 0, 1, 0, 0}, {12, 0, 0, 1, 0},
    {13, 0, 0, 0, 1}, {14, 1, 0, 0, 0}, {15, 0, 1, 0, 0}, {16, 0, 0, 1, 0}, {17, 0, 0, 0, 1}, {19, 1, 0, 0, 0},
    {20, 0, 1, 0, 0}, {21, 0, 0, 1, 0}, {22, 0, 0, 0, 1}, {23, 1, 0, 0, 0}, {24, 0, 1, 0, 0}, {25, 0, 0, 1, 0},
    {26, 0, 0, 0, 1},
};

// The flow runs along cell pixels 10 to 13: a piece's pipe (14 pixels wide) meets the edge
// of its cell centred there on every open side, and leaves the ground alone on the closed
// ones.
TEST_F(ConduoResourcesTest, PiecesOpenOnTheCellCentreLinesAndNowhereElse) {
  for (const conduo_art::ThemeIds& t : conduo_art::kThemeIds) {
    for (int strip : {t.pieces, t.linked}) {
      const auto dib = Picture(strip);
      ASSERT_TRUE(dib.has_value());
      const IndexedImage& tiles = dib->image;
      for (const KindSides& k : kKinds) {
        const struct {
          bool open;
          int x, y, dx, dy;  // the edge's first pixel and its direction
        } edges[] = {{k.left, 0, 0, 0, 1}, {k.right, 23, 0, 0, 1}, {k.up, 0, 0, 1, 0}, {k.down, 0, 23, 1, 0}};
        for (const auto& e : edges) {
          // Kind 0 is the bare ground.
          auto drawn = [&](int offset) {
            const int x = e.x + offset * e.dx, y = e.y + offset * e.dy;
            return tiles.at(24 * k.kind + x, y) != tiles.at(x, y);
          };
          const std::string where = "BITMAP " + std::to_string(strip) + " kind " + std::to_string(k.kind) +
                                    " edge at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
          for (int offset : {0, 1, 2, 21, 22, 23}) EXPECT_FALSE(drawn(offset)) << where << " offset " << offset;
          if (e.open) {
            // Its walls; one may happen to share the ground's colour.
            EXPECT_GE(drawn(7) + drawn(8) + drawn(15) + drawn(16), 3) << where;
          } else {
            for (int offset = 7; offset <= 16; ++offset) EXPECT_FALSE(drawn(offset)) << where << " offset " << offset;
          }
        }
      }
    }
  }
}

// The flow covers a source's or a valve's cell with a disc of radius 10: their tiles must
// still show in the corners outside it, where a pipe's tile shows only the ground, and a
// source's corners must not look like a valve's.
TEST_F(ConduoResourcesTest, SourcesAndValvesShowInTheCornersTheFlowLeaves) {
  auto corners = [](const IndexedImage& tiles, int kind) {
    std::multiset<std::uint8_t> drawn;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        const double dx = x + 0.5 - 12, dy = y + 0.5 - 12;
        if (std::hypot(dx, dy) < 11 || std::abs(dx) < 8 || std::abs(dy) < 8) continue;  // beside the pipes too
        if (tiles.at(24 * kind + x, y) != tiles.at(x, y)) drawn.insert(tiles.at(24 * kind + x, y));
      }
    }
    return drawn;
  };
  for (const conduo_art::ThemeIds& t : conduo_art::kThemeIds) {
    for (int strip : {t.pieces, t.linked}) {
      const auto dib = Picture(strip);
      ASSERT_TRUE(dib.has_value());
      SCOPED_TRACE("BITMAP " + std::to_string(strip));
      EXPECT_LT(corners(dib->image, 7).size(), 12u) << "a cross shows little more than the ground there";
      for (int kind = 8; kind <= 13; ++kind) EXPECT_GE(corners(dib->image, kind).size(), 24u) << "kind " << kind;
      const auto valve = corners(dib->image, 8), source = corners(dib->image, 10);
      EXPECT_NE(std::set<std::uint8_t>(valve.begin(), valve.end()), std::set<std::uint8_t>(source.begin(), source.end()));
    }
  }
}

// The colours the game draws with itself must come back unchanged from the 8-bit frame.
TEST_F(ConduoResourcesTest, FlowColoursAndButtonEdgesAreEntriesOfTheTable) {
  const auto table = Picture(219)->palette;
  auto entry = [&](toolkit::Rgb c) { return std::find(table.begin() + 1, table.end(), c) != table.end(); };
  for (const conduo_art::ThemeStyle& theme : conduo_art::kThemes) {
    EXPECT_TRUE(entry(theme.flowPen)) << theme.name;
    EXPECT_TRUE(entry(theme.flowBrush)) << theme.name;
  }
  EXPECT_TRUE(entry({140, 150, 200}));
  EXPECT_TRUE(entry({140, 160, 200}));
  EXPECT_TRUE(entry({250, 250, 250}));
  EXPECT_TRUE(entry({155, 155, 155}));
  EXPECT_TRUE(entry({255, 255, 255}));
}

// The game's shade tables pick from entries 16 to 244: darker by at least k in every channel
// (the nearest, 0 when none), or brighter (the nearest, itself when none).
// The capitals stand on a plate that fills their cell, so that what they are written over
// stays out of their line: no index 0 in any cell, and a letter on the plate.
TEST_F(ConduoResourcesTest, EveryCapitalStandsOnAWholePlate) {
  const auto dib = Picture(194);
  ASSERT_TRUE(dib.has_value());
  for (int n = 0; n < 26; ++n) {
    const IndexedImage cell = Cell(dib->image, n * 12, 0, 12, 14);
    const std::set<std::uint8_t> indices(cell.pixels.begin(), cell.pixels.end());
    EXPECT_EQ(indices.count(0), 0u) << "capital " << n;
    EXPECT_GE(indices.size(), 3u) << "capital " << n << ": a plate with a letter on it";
  }
}

std::array<std::uint8_t, 256> Shade(const toolkit::Palette& table, int k, bool brighter) {
  std::array<std::uint8_t, 256> out{};
  for (int i = 0; i < 256; ++i) {
    const toolkit::Rgb c = table[static_cast<std::size_t>(i)];
    const int s = brighter ? 1 : -1;
    const int tr = std::clamp(c.r + s * k, 0, 255), tg = std::clamp(c.g + s * k, 0, 255),
              tb = std::clamp(c.b + s * k, 0, 255);
    int best = -1, bestDistance = 1 << 30;
    for (int j = 16; j <= 244; ++j) {
      const toolkit::Rgb e = table[static_cast<std::size_t>(j)];
      const bool fits = brighter ? e.r >= tr && e.g >= tg && e.b >= tb : e.r <= tr && e.g <= tg && e.b <= tb;
      const int distance = s * ((e.r + e.g + e.b) - (tr + tg + tb));
      if (!fits || distance == 0) continue;
      if (distance < bestDistance || (!brighter && distance == bestDistance)) {
        best = j;
        bestDistance = distance;
      }
    }
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(best >= 0 ? best : (brighter ? i : 0));
  }
  return out;
}

// Mission select lights the chosen picture and darkens played ones through those tables:
// nearly every colour of the pictures must have a lighter and a darker partner of its hue.
TEST_F(ConduoResourcesTest, MissionPicturesCanBeLitAndDarkened) {
  const auto table = Picture(172)->palette;
  const auto bright = Shade(table, 30, true);
  const auto dark = Shade(table, 120, false);
  for (int id = 196; id <= 199; ++id) {
    const auto dib = Picture(id);
    ASSERT_TRUE(dib.has_value());
    const std::set<std::uint8_t> used(dib->image.pixels.begin(), dib->image.pixels.end());
    int lit = 0, darkened = 0;
    for (std::uint8_t i : used) {
      lit += bright[i] != i;
      darkened += dark[i] != 0;
    }
    EXPECT_GE(lit * 10, static_cast<int>(used.size()) * 8) << "BITMAP " << id << ": " << lit << " of " << used.size();
    EXPECT_GE(darkened * 10, static_cast<int>(used.size()) * 6) << "BITMAP " << id << ": " << darkened << " of "
                                                                 << used.size();
  }
}

// The story, MISSION COMPLETE and end screens write white text over the logo darkened by
// 120: few of its pixels may stay brighter than a dark mid-tone there, or the text drowns.
TEST_F(ConduoResourcesTest, TheDarkenedLogoIsABackdropForWhiteText) {
  const auto logo = Picture(195);
  ASSERT_TRUE(logo.has_value());
  const auto dark = Shade(logo->palette, 120, false);
  int bright = 0;
  for (std::uint8_t p : logo->image.pixels) {
    const auto& c = logo->palette[dark[p]];
    bright += c.r + c.g + c.b > 180;
  }
  EXPECT_LE(bright * 100, static_cast<int>(logo->image.pixels.size()) * 5)
      << bright << " of " << logo->image.pixels.size() << " pixels stay bright";
}

// LOAD GAME opens its box over the title with only a light shade: the logo (at (0, 24) of
// the screen) draws nothing of its own under the box's lines of text, so they are read
// against the plain background.
TEST_F(ConduoResourcesTest, TheLogoLeavesTheLoadBoxLinesToTheBackground) {
  const auto background = Picture(172);
  const auto logo = Picture(195);
  ASSERT_TRUE(background && logo);
  struct Lines {
    int left, top, right, bottom;  // screen pixels, inclusive
  };
  for (const Lines& l : {Lines{40, 65, 148, 78}, Lines{40, 95, 141, 168}}) {
    int drawn = 0;
    for (int y = l.top; y <= l.bottom; ++y) {
      for (int x = l.left; x <= l.right; ++x) {
        const toolkit::Rgb a = logo->palette[logo->image.at(x, y - 24)];
        const toolkit::Rgb b = background->palette[background->image.at(x, y)];
        drawn += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(drawn, 0) << "under the lines from row " << l.top;
  }
}

// SAVE GAME darkens the result card by 120 once more under its gold lines: the card's
// labels are bright on the card, and sink to a dark tone under the box.
TEST_F(ConduoResourcesTest, ResultLabelsReadOnTheCardAndSinkUnderTheSaveBox) {
  for (int id : {183, 184, 185, 186}) {
    const auto label = Picture(id);
    ASSERT_TRUE(label.has_value()) << id;
    const auto dark = Shade(label->palette, 120, false);
    int brightest = 0, brightestShaded = 0;
    for (std::uint8_t p : label->image.pixels) {
      if (p == 0) continue;
      const toolkit::Rgb c = label->palette[p], d = label->palette[dark[p]];
      brightest = std::max(brightest, c.r + c.g + c.b);
      brightestShaded = std::max(brightestShaded, d.r + d.g + d.b);
    }
    EXPECT_GE(brightest, 540) << "BITMAP " << id << " reads on the card";
    EXPECT_LE(brightestShaded, 240) << "BITMAP " << id << " under SAVE GAME";
  }
}

// The logo and the menu rows are copied whole over the front-end background: where they
// show no drawing of their own they are that background, so no seam shows.
TEST_F(ConduoResourcesTest, LogoAndMenuRowsCarryTheBackgroundUnderThem) {
  const auto background = Picture(172);
  const auto logo = Picture(195);
  const auto menu = Picture(177);
  ASSERT_TRUE(background && logo && menu);
  for (int x = 0; x < 230; ++x) {
    EXPECT_EQ(logo->image.at(x, 0), background->image.at(x, 24)) << x;
  }
  for (int x = 0; x < 240; ++x) {
    EXPECT_EQ(menu->image.at(x, 0), background->image.at(x, 212)) << x;
    EXPECT_EQ(menu->image.at(x, 81), background->image.at(x, 293)) << x;
  }
}

}  // namespace
}  // namespace conduo_art_tests
