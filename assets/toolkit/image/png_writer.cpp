/*
 * Saves pictures through cairo: an indexed picture is first expanded with its palette to RGBA, and
 * both kinds then pass through one cairo surface and one status check.
 */
#include "toolkit/image/png_writer.h"

#include <cairo.h>

#include <stdexcept>

#include "toolkit/draw/cairo_surface.h"

namespace toolkit {

void WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  const CairoSurface surface = ToCairoSurface(image);
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void WritePng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette) {
  WritePng(path, ToRgba(image, palette));
}

}  // namespace toolkit
