// Pictures drawn as sprites through the frame buffer: index 0 transparent, or as a mask
// whose pixels mark where the picture under it is shaded.
#pragma once

#include "handheld/types.h"
#include "linkpuzzle/sprite8.h"

namespace conduo {

enum ShadeKind : int { ShadePlain = 0, ShadeDarkest = 1, ShadeDark = 2, ShadeBright = 3 };

// A sprite of BITMAP `id`'s top-left width x height pixels at (x, y), attached to the
// frame buffer; its pixels stay blank when the picture is missing.
Sprite8 PictureSprite(int id, int x, int y, int width, int height, bool* found = nullptr);

// BITMAP `id` at (x, y) of `dc` with index 0 transparent; false when it is missing.
bool DrawBitmapSprite(HDC dc, int id, int x, int y, int width, int height);
// The picture's non-zero pixels remap what lies under them through the shade table of
// `kind` (1 dark 120, 2 dark 40, 3 bright 30; any other draws it plainly).
bool DrawBitmapShaded(HDC dc, int id, int x, int y, int width, int height, int kind);

}  // namespace conduo
