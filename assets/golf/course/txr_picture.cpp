/*
 * Packs a drawing into a flat byte record. TxrFromRgba builds a palette from the drawing, reduces
 * the drawing to indices into it and hands both to WriteTxrPicture. That writes five little-endian
 * 32-bit numbers (20 bytes), 256 two-byte colours (512 bytes) and the indices from byte 532 on.
 * The transparent index comes from the palette rules, so palette, indices and record have to be
 * made with the same rules.
 */
#include "assets/golf/course/txr_picture.h"

#include "toolkit/image/palette.h"

namespace golfcourse {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

}  // namespace

std::uint16_t ToRgb555(toolkit::Rgb c) {
  // Dropping the low three bits sends 255, 0, 255 and also 248, 0, 250 to 31 << 10 | 31 = 0x7C1F;
  // the next line makes that 0x7C1E, one step less blue.
  std::uint16_t v = static_cast<std::uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3);
  return v == kTransparent555 ? static_cast<std::uint16_t>(0x7C1E) : v;  // an opaque colour never reads as the key
}

std::vector<std::uint8_t> WriteTxrPicture(const toolkit::IndexedImage& image, const toolkit::Palette& palette, int x,
                                          int y, int transparentIndex) {
  std::vector<std::uint8_t> out;
  Put32(out, x);
  Put32(out, y);
  Put32(out, image.width);
  Put32(out, image.height);
  Put32(out, image.width);  // stride
  for (int i = 0; i < 256; ++i) {
    std::uint16_t c = 0;
    if (i == transparentIndex) {
      c = kTransparent555;
    } else if (i < static_cast<int>(palette.size())) {
      c = ToRgb555(palette[static_cast<std::size_t>(i)]);
    }
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  out.insert(out.end(), image.pixels.begin(), image.pixels.end());
  return out;
}

std::vector<std::uint8_t> TxrFromRgba(const toolkit::RgbaImage& image, int x, int y, bool dither) {
  bool transparent = false;
  for (const toolkit::Rgba& p : image.pixels) transparent |= p.a < 128;
  toolkit::PaletteBuilder builder;
  builder.Add(image);
  toolkit::PaletteRules rules;
  if (transparent) rules.key = toolkit::KeyColor::Exact({255, 0, 255});
  const toolkit::Palette palette = builder.Build(rules);
  toolkit::QuantizeOptions options;
  options.dither = dither;
  const toolkit::IndexedImage indexed = toolkit::Quantize(image, palette, rules, options);
  // -1 matches no i in the table loop, so an opaque drawing gets no transparent entry.
  return WriteTxrPicture(indexed, palette, x, y, transparent ? rules.keyIndex : -1);
}

}  // namespace golfcourse
