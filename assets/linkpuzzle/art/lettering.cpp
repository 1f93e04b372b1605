/*
 * Turns a word into a finished picture in three steps: white ink cut to its bounds, a colour
 * gradient over its rows, then the ring and shadow. Letters runs the whole chain and looks for a
 * size that fits, while the steps can also be called alone. An alpha of 128 divides ink from empty
 * throughout.
 */
#include "lettering.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/draw/effects.h"

namespace conduo_art {
namespace {

struct Box {
  int left, top, right, bottom;  // inclusive; left > right when empty
};

Box InkBox(const RgbaImage& image) {
  // Starts inside out, so the first ink pixel sets all four sides; without ink, right stays -1.
  Box box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a < 128) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

}  // namespace

RgbaImage InkOf(std::string_view text, toolkit::Font font, double size) {
  // Allows one em for each byte of text plus two spare: three letters at size 12 get 12 * 5 + 16 =
  // 76 columns.
  const int w = static_cast<int>(size * (static_cast<double>(text.size()) + 2)) + 16;
  const int h = static_cast<int>(size * 2) + 16;
  toolkit::Canvas canvas(w, h);
  canvas.DrawText(text, 8, 8, {.font = font, .pixelSize = size, .color = Rgba{255, 255, 255, 255}});
  RgbaImage all = canvas.ToImage();
  toolkit::HardenAlpha(all);
  const Box box = InkBox(all);
  if (box.right < box.left) return RgbaImage(0, 0);
  return Crop(all, box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1);
}

void GradientFill(RgbaImage& image, const std::vector<Rgb>& stops, int top, int bottom) {
  for (int y = 0; y < image.height; ++y) {
    const double t = bottom > top ? double(y - top) / double(bottom - top) : 0.0;
    Rgb c = stops.front();
    if (stops.size() > 1) {
      // Needs at least one stop. With three stops the bottom row gives at = 2; i is held at 1, so
      // the mix ends exactly on the last stop.
      const double at = std::clamp(t, 0.0, 1.0) * double(stops.size() - 1);
      const auto i = std::min(static_cast<std::size_t>(at), stops.size() - 2);
      c = toolkit::Mix(stops[i], stops[i + 1], at - double(i));
    }
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a >= 128) image.at(x, y) = toolkit::Opaque(c);
    }
  }
}

void RingAndShadow(RgbaImage& image, const LetterStyle& style) {
  toolkit::AddOutline(image, toolkit::Opaque(style.outline), style.outlineWidth);
  if (style.shadow) toolkit::AddDropShadow(image, toolkit::Opaque(*style.shadow), 1, 1);
}

RgbaImage Letters(std::string_view text, int w, int h, const LetterStyle& style, bool left) {
  const int ring = 2 * style.outlineWidth + (style.shadow ? 1 : 0);
  for (double size = style.size; size >= 5; size -= 0.5) {
    const RgbaImage ink = InkOf(text, style.font, size);
    if (ink.width + ring > w || ink.height + ring > h) continue;
    RgbaImage out(w, h);
    // Centres ink and ring together: 15 columns of ink in 24 with a ring of 3 start at 3 + 1 = 4.
    const int x = (left ? 0 : (w - ink.width - ring) / 2) + style.outlineWidth;
    const int y = (h - ink.height - ring) / 2 + style.outlineWidth;
    Over(out, ink, x, y);
    // Must come before the ring, since the gradient recolours every opaque pixel in its path.
    GradientFill(out, style.fill, y, y + ink.height - 1);
    RingAndShadow(out, style);
    return out;
  }
  throw std::runtime_error("the word \"" + std::string(text) + "\" does not fit its picture");
}

}  // namespace conduo_art
