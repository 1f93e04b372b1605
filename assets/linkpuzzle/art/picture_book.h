// Every picture of the game drawn in true colour, by resource id, before it is put into
// the shared colour table.
#pragma once

#include "raster.h"

namespace conduo_art {

struct Painting {
  RgbaImage image;
  bool dither = false;  // painted pictures with gradients; pixel art stays exact
  int originX = 0;      // where the picture stands over the front-end background
  int originY = 0;
};

// The picture of `id` (one of kPictures); throws std::out_of_range for another id.
Painting Paint(int id);

}  // namespace conduo_art
