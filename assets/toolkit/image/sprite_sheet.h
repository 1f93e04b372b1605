// Sprite sheets: sprites drawn one by one, placed on one picture at the positions the
// game's code reads them from.
#pragma once

#include <string>
#include <vector>

#include "toolkit/image/image.h"

namespace toolkit {

struct SpritePlacement {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class SpriteSheet {
 public:
  SpriteSheet(int width, int height, Rgba background = kTransparent);

  // Places `sprite` with its top-left corner at (x, y). Throws std::runtime_error when it
  // does not lie wholly on the sheet or overlaps a sprite placed before: a layout mistake
  // that would show as a wrong frame in the game.
  void Place(const RgbaImage& sprite, int x, int y, std::string name = {});
  // Places frames side by side from (x, y), `step` pixels apart.
  void PlaceRow(const std::vector<RgbaImage>& frames, int x, int y, int step, const std::string& name = {});

  const RgbaImage& image() const { return image_; }
  const std::vector<SpritePlacement>& placements() const { return placements_; }

 private:
  RgbaImage image_;
  std::vector<SpritePlacement> placements_;
};

}  // namespace toolkit
