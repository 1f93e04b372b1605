// Dialog boxes as drawn: icons read from icon files, and the box a template lays out and
// paints (checked by regions, not glyph pixels).
#include <cstring>
#include <string>

#include "core/gdi/dialog_view.h"
#include "core/gdi/icon.h"
#include "core/gdi/text.h"
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

using gdi::IconImage;

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// An icon file with a 2 x 2 8-bit image (top row: red, masked; bottom row: green, blue)
// and a 4 x 4 32-bit image with alpha (only its top-left pixel opaque, white).
std::vector<std::uint8_t> IconFile() {
  std::vector<std::uint8_t> small(40 + 256 * 4 + 2 * 4 + 2 * 4, 0);
  Put32(small, 0, 40);
  Put32(small, 4, 2);
  Put32(small, 8, 4);
  small[12] = 1;
  small[14] = 8;
  small[40 + 1 * 4 + 2] = 255;  // index 1 red
  small[40 + 2 * 4 + 1] = 255;  // index 2 green
  small[40 + 3 * 4 + 0] = 255;  // index 3 blue
  std::size_t rows = 40 + 1024;
  small[rows + 0] = 2;  // bottom row stored first: green, blue
  small[rows + 1] = 3;
  small[rows + 4] = 1;  // top row: red, red
  small[rows + 5] = 1;
  std::size_t mask = rows + 8;
  small[mask + 4] = 0x40;  // top row: the second pixel masked

  std::vector<std::uint8_t> large(40 + 4 * 4 * 4 + 4 * 4, 0);
  Put32(large, 0, 40);
  Put32(large, 4, 4);
  Put32(large, 8, 8);
  large[12] = 1;
  large[14] = 32;
  std::size_t topLeft = 40 + 3 * 16;  // the top row is stored last
  large[topLeft] = large[topLeft + 1] = large[topLeft + 2] = large[topLeft + 3] = 255;

  std::vector<std::uint8_t> file(6 + 2 * 16, 0);
  file[2] = 1;
  file[4] = 2;
  auto entry = [&](std::size_t i, int side, const std::vector<std::uint8_t>& image, std::size_t offset) {
    std::size_t e = 6 + i * 16;
    file[e] = static_cast<std::uint8_t>(side);
    file[e + 1] = static_cast<std::uint8_t>(side);
    Put32(file, e + 8, static_cast<std::uint32_t>(image.size()));
    Put32(file, e + 12, static_cast<std::uint32_t>(offset));
  };
  entry(0, 2, small, file.size());
  entry(1, 4, large, file.size() + small.size());
  file.insert(file.end(), small.begin(), small.end());
  file.insert(file.end(), large.begin(), large.end());
  return file;
}

TEST(Icon, ReadsTheNearestSizeWithItsMask) {
  auto file = IconFile();
  auto small = gdi::ReadIcon(file, 2);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 2);
  EXPECT_EQ(small->pixels, (std::vector<gdi::Rgb>{0xFF0000, 0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_EQ(small->opaque, (std::vector<bool>{true, false, true, true}));
  auto large = gdi::ReadIcon(file, 32);
  ASSERT_TRUE(large);
  EXPECT_EQ(large->width, 4);
  EXPECT_EQ(large->pixels[0], 0xFFFFFFu);
  EXPECT_TRUE(large->opaque[0]);
  EXPECT_FALSE(large->opaque[1]);
}

TEST(Icon, RefusesMalformedFiles) {
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
    std::size_t cut;  // 0: no cut
  };
  auto file = IconFile();
  const std::size_t image = 6 + 32;
  const Case cases[] = {
      {"empty", 0, 0, 1},
      {"not an icon file", 2, 2, 0},
      {"no images", 4, 0, 0},
      {"directory cut short", 0, 0, 20},
      {"image past the end", 6 + 12 + 1, 0x7F, 0},
      {"image cut short", 0, 0, image + 40 + 1024},
      {"24 bits", image + 14, 24, 0},
      {"odd height", image + 8, 5, 0},
      {"index beyond the table", image + 32, 2, 0},  // 2 colours, pixels use index 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = file;
    if (c.cut != 0) {
      bytes.resize(c.cut);
    } else {
      bytes[c.at] = c.value;
    }
    EXPECT_FALSE(gdi::ReadIcon(bytes, 2));
  }
}

class DialogViewTest : public GdiTest {};

TEST_F(DialogViewTest, PaintsCaptionTextsAndButtonsWhereTheLayoutPutsThem) {
  auto parsed = gdi::ParseDialogTemplate(
      "DIALOG 0 0 140 57\nCAPTION \"About Conduo\"\nICON 101 11 17 20 20\n"
      "LTEXT \"Conduo Version 1.0\" 40 10 70 8\nDEFPUSHBUTTON \"OK\" 1 45 38 50 14\n");
  ASSERT_TRUE(parsed.dialog);
  const auto& dialog = *parsed.dialog;
  auto layout = gdi::LayOutDialog(dialog);
  // 140 x 57 dialog units on the system font: 210 pixels wide, within the screen.
  EXPECT_EQ(layout.client.right - layout.client.left, 210);
  EXPECT_LE(layout.width, 240);
  EXPECT_EQ(layout.client.bottom - layout.client.top, gdi::DialogUnitsToPixelsY(57));

  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, CreateCompatibleBitmap(dc, layout.width, layout.height));
  auto file = IconFile();
  std::vector<std::optional<IconImage>> icons{gdi::ReadIcon(file, 2), std::nullopt, std::nullopt};
  gdi::PaintDialog(dc, dialog, layout, icons, gdi::kNoControl);

  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));                              // border
  EXPECT_EQ(GetPixel(dc, layout.width - 1, layout.height - 1), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, layout.caption.bottom - 1), RGB(0, 60, 150));   // caption bar
  EXPECT_EQ(GetPixel(dc, layout.client.left + 1, layout.client.bottom - 1), RGB(255, 255, 255));
  // The icon sits centred in its box.
  const auto& iconBox = layout.controls[0];
  int iconX = iconBox.left + (iconBox.right - iconBox.left - 2) / 2;
  int iconY = iconBox.top + (iconBox.bottom - iconBox.top - 2) / 2;
  EXPECT_EQ(GetPixel(dc, iconX, iconY), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, iconX + 1, iconY), RGB(255, 255, 255));  // masked
  // The static text has ink in its line, and none outside the box.
  const auto& text = layout.controls[1];
  int inked = 0;
  for (int y = text.top; y < text.top + 15; ++y) {
    for (int x = text.left; x < layout.client.right; ++x) inked += GetPixel(dc, x, y) == RGB(0, 0, 0);
  }
  EXPECT_GT(inked, 40);
  // Hits: the button, the caption's "ok", and nothing on the text.
  const auto& button = layout.controls[2];
  EXPECT_EQ(gdi::HitDialog(dialog, layout, button.left + 1, button.top + 1), 2);
  EXPECT_EQ(gdi::HitDialog(dialog, layout, layout.doneButton.left + 2, layout.doneButton.top + 2), gdi::kDoneButton);
  EXPECT_EQ(gdi::HitDialog(dialog, layout, text.left + 1, text.top + 1), gdi::kNoControl);

  // A pressed button is drawn inverted.
  gdi::PaintDialog(dc, dialog, layout, icons, 2);
  EXPECT_EQ(GetPixel(dc, button.left + 3, button.top + 3), RGB(0, 0, 0));
}

// A template fitted to the handheld's narrower font: the box grows so that its text shows
// whole, never past the screen's narrow side; a box that covers an area keeps its size.
TEST_F(DialogViewTest, GrowsTheBoxToShowATextWholeWithinTheScreen) {
  struct Case {
    const char* name;
    const char* text;
    int boxUnits;
    bool grows;
  } cases[] = {
      {"fits as it stands", "Short", 125, false},
      {"a version line one letter too long", "Teevale2 Version 1.0", 125, true},
      {"far too long: held at the screen's width", "A text that no box on this screen could ever hold whole", 125,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string source = "DIALOG 0 0 " + std::to_string(c.boxUnits) + " 55\nCAPTION \"About\"\nLTEXT \"" + c.text +
                         "\" 38 10 70 8\n";
    auto parsed = gdi::ParseDialogTemplate(source);
    ASSERT_TRUE(parsed.dialog);
    auto layout = gdi::LayOutDialog(*parsed.dialog);
    const int templateWidth = gdi::DialogUnitsToPixelsX(c.boxUnits) + 2;
    EXPECT_EQ(layout.width > templateWidth, c.grows);
    EXPECT_LE(layout.width, 240);
    const int textRight = layout.controls[0].left + gdi::TextWidth(std::u16string(c.text, c.text + std::strlen(c.text)));
    if (textRight + 3 <= 240) {
      EXPECT_LE(textRight, layout.client.right);
    }
    // The caption's "ok" and the client area follow the box's new edge.
    EXPECT_EQ(layout.doneButton.right, layout.width - 3);
    EXPECT_EQ(layout.client.right, layout.width - 1);
    // Stretched over an area, the box is exactly that area.
    auto covering = gdi::LayOutDialog(*parsed.dialog, std::pair{200, 150});
    EXPECT_EQ(covering.width, 200);
  }
}

}  // namespace
}  // namespace handheld::testing
