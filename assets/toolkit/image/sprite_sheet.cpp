/*
 * Builds a sheet by copying sprites onto one image while keeping a list of the rectangles already
 * taken. A new rectangle is checked against the sheet's bounds and that list before a pixel is
 * written, so a rejected sprite leaves both unchanged. A row of frames goes through the same
 * checks, frame by frame.
 */
#include "toolkit/image/sprite_sheet.h"

#include <stdexcept>

namespace toolkit {
namespace {

bool Overlap(const SpritePlacement& a, const SpritePlacement& b) {
  // Edges are half-open, so neighbours may touch: a sprite at x 0 of width 16 and one at x 16 do
  // not overlap, since 16 < 16 is false.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const SpritePlacement& p) {
  return (p.name.empty() ? std::string("sprite") : p.name) + " at (" + std::to_string(p.x) + ", " +
         std::to_string(p.y) + ") size " + std::to_string(p.width) + " x " + std::to_string(p.height);
}

}  // namespace

SpriteSheet::SpriteSheet(int width, int height, Rgba background) : image_(width, height, background) {}

void SpriteSheet::Place(const RgbaImage& sprite, int x, int y, std::string name) {
  SpritePlacement placement{std::move(name), x, y, sprite.width, sprite.height};
  if (x < 0 || y < 0 || x + sprite.width > image_.width || y + sprite.height > image_.height) {
    throw std::runtime_error("sprite sheet: " + Describe(placement) + " runs off the sheet");
  }
  for (const SpritePlacement& earlier : placements_) {
    if (Overlap(earlier, placement)) {
      throw std::runtime_error("sprite sheet: " + Describe(placement) + " overlaps " + Describe(earlier));
    }
  }
  // The sprite's own pixels, transparent ones included, make up its rectangle.
  for (int sy = 0; sy < sprite.height; ++sy) {
    for (int sx = 0; sx < sprite.width; ++sx) image_.at(x + sx, y + sy) = sprite.at(sx, sy);
  }
  placements_.push_back(std::move(placement));
}

// Frames placed before one that throws stay on the sheet. The name walk becomes walk[0], walk[1];
// an empty name stays empty.
void SpriteSheet::PlaceRow(const std::vector<RgbaImage>& frames, int x, int y, int step, const std::string& name) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Place(frames[i], x + static_cast<int>(i) * step, y, name.empty() ? name : name + "[" + std::to_string(i) + "]");
  }
}

}  // namespace toolkit
