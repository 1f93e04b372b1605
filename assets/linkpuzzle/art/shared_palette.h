// The one colour table of every Conduo picture.
//
// The game shows raw palette indices (fonts, markers, labels) through whichever table its
// frame buffer has, so every picture carries the same 256 entries. Index 0 is black and is
// the transparent index of sprites and glyphs. The game's shade tables look for darker
// and brighter colours (each channel at most 40 or 120 lower, at least 30 higher) among
// the shade entries, kFirstShadeEntry to kLastShadeEntry of linkpuzzle/theme_colours.h,
// so those entries hold ramps of a few hues in which every channel steps by 16: the
// next-but-one entry of a ramp is just over 30 brighter and the eighth below is just
// over 120 darker, and a shaded picture keeps its hues instead of turning grey. The
// colours the game draws with itself (flow pens and brushes, button edges) are entries
// too, so that copies between the screen and the frame buffer keep them. The entries
// before the first shade entry and those after the last colour are black and never used.
#pragma once

#include "art_catalog.h"
#include "linkpuzzle/theme_colours.h"
#include "toolkit/image/image.h"

namespace conduo_art {

using conduo::kFirstShadeEntry;
using conduo::kLastShadeEntry;

const toolkit::Palette& SharedPalette();

// The picture in the shared table's indices: the nearest entry for every opaque pixel,
// index 0 for every transparent one. Dithering smooths gradients of painted pictures; its
// pattern is laid as if the picture stood at (originX, originY) of the screen, so that a
// picture cut from another dithers exactly as that one does where they show the same.
// Throws std::runtime_error for a transparent pixel in a picture that is copied whole.
toolkit::IndexedImage ToShared(const toolkit::RgbaImage& image, Drawn drawn, bool dither, int originX = 0,
                               int originY = 0);

}  // namespace conduo_art
