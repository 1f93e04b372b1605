// Every picture and sound of Conduo, by resource id: the sizes and layouts the game's code
// copies from, and the files the generators write for the bundler.
//
// Choices of our own that the game's code follows:
// - Themes 0 (jungle), 1 (highway) and 3 (space) have five pictures each, laid out like the
//   oil field's (theme 2): background 240 x 296, explosion strip 192 x 24, linked tiles and
//   piece tiles 648 x 24, and an own marker strip 504 x 24 in the theme's colours. Their ids
//   follow the oil field's order (background, explosion, linked, pieces, markers):
//   jungle 236-240, highway 241-245, oil field 216-220, space 246-250.
// - Flow pen and brush of each theme (the oil field's are the game's own, the others
//   our choice): kThemeFlowColours in linkpuzzle/theme_colours.h, which the game and the
//   generator both read. Every one of them is an exact entry of the shared colour table,
//   so that copies between the screen and the 8-bit frame buffer keep them.
// - Every word picture (banners, labels, the Start and End arrows, the Game Over letters)
//   and every glyph strip is a sprite: index 0 around the lettering, drawn with index 0
//   transparent. The mission pictures, the pressed fast-forward button and everything that
//   is copied whole (backgrounds, logo, menu rows, banner strip, tiles, explosion frames)
//   use no index 0 at all.
// - The icon (101) is a 32 x 32 picture in the same packed form, index 0 transparent.
#pragma once

#include <array>
#include <string_view>

namespace conduo_art {

// How the game draws a picture, and so where index 0 may stand.
enum class Drawn {
  kWhole,   // copied whole or drawn as an opaque sprite: no index 0 anywhere
  kSprite,  // index 0 is transparent: the lettering or shape stands on index 0
};

struct PictureSpec {
  int id;
  std::string_view file;  // written by the picture generator, named in the manifest
  int width;
  int height;
  Drawn drawn;
};

struct ThemeIds {
  int background;
  int explosion;
  int linked;
  int pieces;
  int markers;
};

// Theme = mission index: 0 jungle, 1 highway, 2 oil field, 3 space.
inline constexpr std::array<ThemeIds, 4> kThemeIds{{
    {236, 237, 238, 239, 240},
    {241, 242, 243, 244, 245},
    {216, 217, 218, 219, 220},
    {246, 247, 248, 249, 250},
}};

inline constexpr int kIconId = 101;
inline constexpr int kTileSize = 24;
inline constexpr int kTileKinds = 27;  // piece and linked tile strips: kind k at x 24k
inline constexpr int kMarkerFrames = 21;
inline constexpr int kExplosionFrames = 8;

inline constexpr std::array<PictureSpec, 48> kPictures{{
    {146, "digit_font.bmp", 100, 16, Drawn::kSprite},
    {148, "intro.bmp", 240, 294, Drawn::kWhole},
    {172, "front_end_background.bmp", 240, 294, Drawn::kWhole},
    {177, "title_menu.bmp", 240, 82, Drawn::kWhole},
    {180, "word_ready.bmp", 120, 38, Drawn::kSprite},
    {181, "word_stage.bmp", 92, 34, Drawn::kSprite},
    {182, "word_result.bmp", 96, 24, Drawn::kSprite},
    {183, "word_total_link.bmp", 72, 14, Drawn::kSprite},
    {184, "word_total_score.bmp", 84, 14, Drawn::kSprite},
    {185, "word_cross_pipe.bmp", 76, 17, Drawn::kSprite},
    {186, "word_clear_bonus.bmp", 88, 14, Drawn::kSprite},
    {188, "label_start.bmp", 44, 32, Drawn::kSprite},
    {189, "label_end.bmp", 32, 33, Drawn::kSprite},
    {190, "game_over_letters.bmp", 192, 24, Drawn::kSprite},
    {192, "big_digits.bmp", 240, 24, Drawn::kSprite},
    {193, "fast_forward_pressed.bmp", 24, 24, Drawn::kWhole},
    {194, "capital_font.bmp", 312, 14, Drawn::kWhole},  // each capital on its plate
    {195, "title_logo.bmp", 230, 160, Drawn::kWhole},
    {196, "mission_jungle.bmp", 80, 101, Drawn::kWhole},
    {197, "mission_highway.bmp", 84, 101, Drawn::kWhole},
    {198, "mission_oil_field.bmp", 80, 98, Drawn::kWhole},
    {199, "mission_space.bmp", 80, 100, Drawn::kWhole},
    {200, "word_stage_select.bmp", 116, 19, Drawn::kSprite},
    {201, "title_menu_lit.bmp", 140, 75, Drawn::kWhole},
    {205, "banner.bmp", 240, 45, Drawn::kWhole},
    {210, "word_best_score.bmp", 112, 18, Drawn::kSprite},
    {228, "small_font.bmp", 288, 8, Drawn::kSprite},
    {kIconId, "icon.bmp", 32, 32, Drawn::kSprite},
    // The four themes, in theme order.
    {236, "jungle_background.bmp", 240, 296, Drawn::kWhole},
    {237, "jungle_explosion.bmp", 192, 24, Drawn::kWhole},
    {238, "jungle_linked_tiles.bmp", 648, 24, Drawn::kWhole},
    {239, "jungle_piece_tiles.bmp", 648, 24, Drawn::kWhole},
    {240, "jungle_markers.bmp", 504, 24, Drawn::kSprite},
    {241, "highway_background.bmp", 240, 296, Drawn::kWhole},
    {242, "highway_explosion.bmp", 192, 24, Drawn::kWhole},
    {243, "highway_linked_tiles.bmp", 648, 24, Drawn::kWhole},
    {244, "highway_piece_tiles.bmp", 648, 24, Drawn::kWhole},
    {245, "highway_markers.bmp", 504, 24, Drawn::kSprite},
    {216, "oil_field_background.bmp", 240, 296, Drawn::kWhole},
    {217, "oil_field_explosion.bmp", 192, 24, Drawn::kWhole},
    {218, "oil_field_linked_tiles.bmp", 648, 24, Drawn::kWhole},
    {219, "oil_field_piece_tiles.bmp", 648, 24, Drawn::kWhole},
    {220, "oil_field_markers.bmp", 504, 24, Drawn::kSprite},
    {246, "space_background.bmp", 240, 296, Drawn::kWhole},
    {247, "space_explosion.bmp", 192, 24, Drawn::kWhole},
    {248, "space_linked_tiles.bmp", 648, 24, Drawn::kWhole},
    {249, "space_piece_tiles.bmp", 648, 24, Drawn::kWhole},
    {250, "space_markers.bmp", 504, 24, Drawn::kSprite},
}};

struct SoundSpec {
  int id;
  std::string_view file;
  // Played back to back, so written as it is: it starts and ends at a zero of its own
  // waveform and its end leads into its start. Every other sound is an effect, eased in
  // and out over its first and last milliseconds, which would dip at each join of a loop.
  bool loops = false;
};

inline constexpr std::array<SoundSpec, 13> kSounds{{
    {105, "title.wav"},          // the title screen appears
    {106, "stage_banner.wav"},   // a level's banner
    {108, "piece_laid.wav"},     // a piece laid; every line of the result
    {109, "piece_replaced.wav"}, // a piece blown away and replaced
    {110, "cursor.wav"},         // the cursor moves; a cell that takes no piece
    {111, "connected.wav"},      // source and destination linked
    {114, "best_scores.wav"},    // the best-score screen
    {119, "game_over.wav"},      // the flow leaked
    {125, "mission_complete.wav"},
    {155, "intro.wav"},          // the maker's picture
    {230, "select.wav"},         // a menu row or mission picture selected
    {231, "choose.wav"},         // a choice made
    {233, "fast_forward.wav", true},  // fast forward held
}};

// The glyph strips as the game's fonts read them.
struct GlyphStrip {
  int id;
  int glyphWidth;
  int glyphHeight;
  int glyphs;
};
inline constexpr std::array<GlyphStrip, 3> kGlyphStrips{{
    {146, 10, 16, 10},  // digits 0-9
    {194, 12, 14, 26},  // A-Z
    {228, 8, 8, 36},    // A-Z then 0-9
}};

}  // namespace conduo_art
