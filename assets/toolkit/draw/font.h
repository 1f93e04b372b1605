// The DejaVu fonts (Debian's fonts-dejavu-core, and fonts-dejavu-extra for the condensed
// faces), loaded through FreeType for Cairo.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace toolkit {

enum class Font {
  kSans,
  kSansBold,
  kSansCondensed,
  kSansCondensedBold,
  kSerif,
  kSerifBold,
  kMono,
  kMonoBold,
};
inline constexpr int kFontCount = static_cast<int>(Font::kMonoBold) + 1;

// Where the font's file lives on the system, installed or not.
std::filesystem::path FontPath(Font font);
// The font's file; throws std::runtime_error when it is not installed.
std::filesystem::path FontFile(Font font);
// The font as a Cairo face, loaded on first use and kept for the program's life.
cairo_font_face_t* FontFace(Font font);

}  // namespace toolkit
