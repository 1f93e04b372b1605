// Rectangle and Ellipse as GDI draws them: the shape spans left..right-1 and
// top..bottom-1, the pen covers its edge pixels, the brush its interior. Without a pen
// the shape is one pixel smaller to the right and below, and the brush fills all of it.
#pragma once

#include <optional>

#include "core/gdi/raster.h"

namespace handheld::gdi {

struct ShapeStyle {
  std::optional<Rgb> pen;    // nothing: no outline
  int penWidth = 1;          // rings drawn inward
  std::optional<Rgb> brush;  // nothing: hollow
};

// `logical` is in the target's logical coordinates.
void DrawRectangle(const DrawTarget& target, IntRect logical, const ShapeStyle& style);
void DrawEllipse(const DrawTarget& target, IntRect logical, const ShapeStyle& style);

}  // namespace handheld::gdi
