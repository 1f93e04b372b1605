/*
 * Maps a Font value to a DejaVu path and, on demand, to a Cairo face backed by FreeType. FontFace
 * calls FontFile, which calls FontPath, so the existence check runs just before a face is loaded.
 * Loaded faces sit in one process-wide library, and later calls return the stored pointer without
 * touching the disk.
 */
#include "toolkit/draw/font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>
#include <stdexcept>

namespace toolkit {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

// Indexed by the numeric value of Font, so the order must match the enum: kMono is 6 and picks
// DejaVuSansMono.ttf.
constexpr std::array<const char*, kFontCount> kFontFiles = {
    "DejaVuSans.ttf",  "DejaVuSans-Bold.ttf",  "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
    "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",      "DejaVuSansMono-Bold.ttf",
};

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// FreeType and the faces stay loaded while the program runs; each FreeType face is
// freed by Cairo when Cairo lets go of the face made from it.
struct FontLibrary {
  std::mutex mutex;
  FT_Library freetype = nullptr;
  std::array<cairo_font_face_t*, kFontFiles.size()> faces{};
};

FontLibrary& Library() {
  static FontLibrary library;
  return library;
}

// Cairo identifies user data by the address of this object; its contents do not matter.
cairo_user_data_key_t faceKey;

}  // namespace

std::filesystem::path FontPath(Font font) {
  return std::filesystem::path(kFontFolder) / kFontFiles.at(static_cast<std::size_t>(font));
}

std::filesystem::path FontFile(Font font) {
  const std::filesystem::path path = FontPath(font);
  if (!std::filesystem::exists(path)) throw std::runtime_error("font not installed: " + path.string());
  return path;
}

cairo_font_face_t* FontFace(Font font) {
  FontLibrary& library = Library();
  // Held through the whole load, so two threads asking for the same font cannot both create a
  // face.
  std::lock_guard lock(library.mutex);
  // A reference into the array: the slot is filled only at the end, so a load that throws leaves
  // it null and the next call tries again.
  cairo_font_face_t*& slot = library.faces.at(static_cast<std::size_t>(font));
  if (slot != nullptr) return slot;
  if (library.freetype == nullptr && FT_Init_FreeType(&library.freetype) != 0) {
    throw std::runtime_error("FreeType does not start");
  }
  const std::filesystem::path path = FontFile(font);
  FT_Face face = nullptr;
  if (FT_New_Face(library.freetype, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot load " + path.string());
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Ties the FT_Face's release to the Cairo face. When attaching fails the callback is not
  // registered, so both are released by hand.
  if (cairo_font_face_set_user_data(cairoFace, &faceKey, face, &DoneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    throw std::runtime_error("cannot attach " + path.string());
  }
  slot = cairoFace;
  return slot;
}

}  // namespace toolkit
