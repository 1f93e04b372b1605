/*
 * Turns a resource id into its drawn picture, trying the ids of each theme first and a fixed list
 * after that. Fields that a branch leaves out keep Painting's defaults: no dither and origin (0,
 * 0).
 */
#include "picture_book.h"

#include <stdexcept>
#include <string>

#include "art_catalog.h"
#include "front_end.h"
#include "lettering_pictures.h"
#include "theme_pictures.h"
#include "tiles.h"

namespace conduo_art {

Painting Paint(int id) {
  // The two tables run parallel: entry t of kThemeIds holds the ids for the theme in entry t of
  // kThemes.
  for (std::size_t t = 0; t < kThemeIds.size(); ++t) {
    const ThemeIds& ids = kThemeIds[t];
    const ThemeKind theme = kThemes[t].kind;
    if (id == ids.pieces) return {TileStrip(theme, false)};
    if (id == ids.linked) return {TileStrip(theme, true)};
    if (id == ids.background) return {PlayBackground(theme)};
    if (id == ids.explosion) return {ExplosionStrip(theme)};
    if (id == ids.markers) return {MarkerStrip(theme)};
  }
  switch (id) {
    case 146: return {DigitFontStrip()};
    case 148: return {Intro(), true};
    case 172: return {FrontEndBackground(), true};
    case 177: return {TitleMenu(), true, 0, 212};
    case 190: return {GameOverLetters()};
    case 192: return {BigDigits()};
    case 193: return {FastForwardButton(true)};
    case 194: return {CapitalFontStrip()};
    case 195: return {TitleLogo(), true, 0, 24};
    case 196:
    case 197:
    case 198:
    // Gives missions 0 to 3, the range MissionPicture's tables cover.
    case 199: return {MissionPicture(id - 196)};
    case 201: return {TitleMenuLit(), true, 51, 216};
    case 205: return {Banner()};
    case 228: return {SmallFontStrip()};
    case kIconId: return {Icon()};
    default: return {WordPicture(id)};
  }
}

}  // namespace conduo_art
