// The pictures each theme has besides its tile strips.
#pragma once

#include "raster.h"
#include "theme_style.h"

namespace conduo_art {

// The play screen without pieces, 240 x 296: the queue well at the top left, the link
// count and DEST need at the top right, the board with its border ring of portal cells,
// the countdown track, the score field and the released fast-forward button.
RgbaImage PlayBackground(ThemeKind theme);

// Eight opaque 24 x 24 frames of a piece being blown off its cell, on the theme's ground.
RgbaImage ExplosionStrip(ThemeKind theme);

// 21 frames of 24 x 24 on index 0: 0-6 the cursor holding piece kinds 1-7; 7-10 border
// portals on the left, right, top and bottom border; 11-18 arrows pointing left, right,
// up and down, each solid then outlined; 19 "Ok!"; 20 "Link more".
RgbaImage MarkerStrip(ThemeKind theme);

// The fast-forward button, 24 x 24: raised (part of every background) or pressed.
RgbaImage FastForwardButton(bool pressed);

}  // namespace conduo_art
