// Draws the pictures of the sample resource set: sprite_sheet.gif and button.bmp, with
// PNG previews beside them.
#include <cmath>
#include <numbers>

#include "sample_layout.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/image/sprite_sheet.h"
#include "toolkit/io/files.h"

namespace sample_resources {
namespace {

using namespace toolkit;

// Draws one ball on a canvas of its own, centred at 12 of 24, so it can't spill into the
// neighbouring frames of the sheet.
RgbaImage BallFrame(int frame) {
  Canvas canvas(kFrameSize, kFrameSize);
  const double c = kFrameSize / 2.0;
  canvas.FillShadedEllipse(c, c, 9, 9, kBallColor);
  // A band round the ball that turns with the frame.
  const double angle = frame * std::numbers::pi / (2 * kFrames);
  // The angle steps by pi/8, so frames 0 to 3 stand at 0, 22.5, 45 and 67.5 degrees. The band's
  // ends lie 8 from the centre, inside the ball's 9.
  canvas.DrawLine({c - 8 * std::cos(angle), c - 8 * std::sin(angle)}, {c + 8 * std::cos(angle), c + 8 * std::sin(angle)},
                  {Rgb{250, 250, 250}, 2});
  RgbaImage image = canvas.ToImage();
  AddOutline(image, Opaque(Rgb{10, 20, 40}));
  return image;
}

RgbaImage Caption() {
  Canvas canvas(kSheetWidth, kCaptionHeight);
  // The dark red outline shares the key's hue but not its RGB565 value: 60 gives 7 in the five red
  // bits, the key's 255 gives 31.
  canvas.DrawText("SAMPLE", kSheetWidth / 2.0, 1,
                  {.font = Font::kSansBold, .pixelSize = 11, .color = Opaque(kCaptionInk), .outline = Opaque(Rgb{60, 0, 0})},
                  Align::kCenter);
  return canvas.ToImage();
}

void WriteSheet(const std::filesystem::path& out) {
  SpriteSheet sheet(kSheetWidth, kSheetHeight);
  std::vector<RgbaImage> frames;
  for (int i = 0; i < kFrames; ++i) frames.push_back(BallFrame(i));
  sheet.PlaceRow(frames, 0, 0, kFrameSize, "ball");
  sheet.Place(Caption(), 0, kCaptionTop, "caption");

  // The same rules go to Build and Quantize, so both agree on which colour is the key.
  const PaletteRules rules{.key = KeyColor::SameRgb565(kSheetKey)};
  PaletteBuilder builder;
  // The palette is built once the sheet is complete, because the frames and the caption share it.
  builder.Add(sheet.image());
  const Palette palette = builder.Build(rules);
  const IndexedImage indexed = Quantize(sheet.image(), palette, rules);
  WriteFileIfChanged(out / "sprite_sheet.gif", EncodeGif(indexed, palette));
  // The preview is written from the indexed image, so it shows the colours after quantizing.
  WritePng(out / "sprite_sheet.png", indexed, palette);
}

void WriteButton(const std::filesystem::path& out) {
  Canvas canvas(kButtonWidth, kButtonHeight);
  // The inset comes off both sides, which leaves a face of 33 by 17.
  const int w = kButtonWidth - 2 * kButtonInset;
  const int h = kButtonHeight - 2 * kButtonInset;
  canvas.FillBeveledRect(kButtonInset, kButtonInset, w, h, kButtonFace, 2);
  canvas.DrawText("OK", kButtonWidth / 2.0, kButtonInset + 2, {.font = Font::kSansBold, .pixelSize = 11}, Align::kCenter);

  const PaletteRules rules{.key = KeyColor::Exact(kButtonKey)};
  PaletteBuilder builder;
  builder.Add(canvas.ToImage());
  const Palette palette = builder.Build(rules);
  const IndexedImage indexed = Quantize(canvas.ToImage(), palette, rules);
  // A packed DIB has no BITMAPFILEHEADER, the form a BITMAP resource holds. At one byte a pixel,
  // each 37-byte row is padded to 40.
  WriteFileIfChanged(out / "button.bmp", EncodePackedDib(indexed, palette));
  WritePng(out / "button.png", indexed, palette);
}

}  // namespace
}  // namespace sample_resources

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    sample_resources::WriteSheet(out);
    sample_resources::WriteButton(out);
  });
}
