// Cairo image surfaces as RAII objects, and the conversion between Cairo's premultiplied
// native-endian ARGB32 pixels and the toolkit's RgbaImage.
#pragma once

#include <cairo.h>

#include <memory>

#include "toolkit/image/image.h"

namespace toolkit {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

// A new ARGB32 surface holding the picture.
CairoSurface ToCairoSurface(const RgbaImage& image);
// The surface's pixels, alpha no longer premultiplied.
RgbaImage FromCairoSurface(cairo_surface_t* surface);

}  // namespace toolkit
