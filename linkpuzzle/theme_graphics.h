// What a screen draws with: the frame buffer with its colour table, the three fonts,
// the marker sprite, and during play the pictures, strips, pen and brush of the level's
// theme.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/glyph_font.h"
#include "linkpuzzle/sprite8.h"
#include "linkpuzzle/theme_colours.h"

namespace conduo {

// The look of a level: its pictures (the piece tiles also give the play palette) and
// the colours of the flow.
struct ThemeRecord {
  int pieceTiles;   // 648 x 24: a tile for each kind 0 to 26
  int linkedTiles;  // the same tiles as they look on the traced path
  int background;   // 240 x 296
  int explosion;    // 192 x 24: eight frames
  int markerStrip;  // 504 x 24: 21 frames
  COLORREF flowPen;
  COLORREF flowBrush;
};

// By mission: jungle, highway, oil field, space.
extern const std::array<ThemeRecord, kThemeCount> kThemes;

struct ThemeGraphics {
  PictureDc pieceTiles;
  PictureDc linkedTiles;
  PictureDc background;
  PictureDc explosion;
  PictureDc queueStrip;  // 96 x 24: q3 to q0 while the queue slides
  HPEN flowPen = nullptr;
  HBRUSH flowBrush = nullptr;
};

extern ThemeGraphics themeGraphics;

extern GlyphFont DigitFont;       // BITMAP 146: 0 to 9, 10 x 16
extern GlyphFont CapitalFont;     // BITMAP 194: A to Z, 12 x 14
extern GlyphFont SmallGlyphFont;  // BITMAP 228: A to Z, 0 to 9, 8 x 8
// The cursor, the path-end arrow and the portal markers: a frame of the marker strip.
extern Sprite8 markerSprite;
inline constexpr int kMarkerSize = 24;
inline constexpr int kMarkerFrames = 21;
// Loads frame `frame` of the marker strip into the marker sprite; false (the sprite
// unchanged) for a frame the strip does not have.
bool LoadMarkerFrame(int frame);

// Sets a level's theme up: new flow pen and brush, the theme's pictures and strips, a
// frame buffer with the play palette, the marker strip and the fonts.
void LoadThemeGraphics(HDC dc, int theme);
// The set-up shared by the front-end screens: a frame buffer with the front-end palette
// and the letter fonts; with `withDigits` also the digit font.
void SetUpScreenFrame(HDC dc, bool withDigits);
// Deletes the frame buffer and every theme object.
void ReleaseGraphics();

// Selects the flow pen and brush into a device context for as long as it lives.
class FlowTools {
 public:
  explicit FlowTools(HDC dc);
  ~FlowTools();
  FlowTools(const FlowTools&) = delete;
  FlowTools& operator=(const FlowTools&) = delete;

 private:
  HDC dc_;
  HGDIOBJ pen_;
  HGDIOBJ brush_;
};

}  // namespace conduo
