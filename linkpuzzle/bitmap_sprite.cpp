/*
 * Loads a picture into a sprite tied to the frame buffer and draws it plainly or through a shade
 * table. Both drawing functions build the sprite anew per call and draw nothing when the picture
 * is missing.
 */
#include "linkpuzzle/bitmap_sprite.h"

#include "linkpuzzle/bitmap_resource.h"

namespace conduo {

Sprite8 PictureSprite(int id, int x, int y, int width, int height, bool* found) {
  Sprite8 sprite;
  // Comes before the loading, because LoadBitmapPixels limits its rows by the size sprite.pixels
  // has then.
  sprite.Attach(width, height, FrameTarget());
  bool loaded = LoadBitmapPixels(id, sprite.pixels, width, height);
  if (found != nullptr) *found = loaded;
  sprite.MoveTo(x, y);
  return sprite;
}

bool DrawBitmapSprite(HDC dc, int id, int x, int y, int width, int height) {
  bool found = false;
  Sprite8 sprite = PictureSprite(id, x, y, width, height, &found);
  if (found) sprite.Draw(dc);
  return found;
}

bool DrawBitmapShaded(HDC dc, int id, int x, int y, int width, int height, int kind) {
  bool found = false;
  Sprite8 sprite = PictureSprite(id, x, y, width, height, &found);
  if (!found) return false;
  switch (kind) {
    case ShadeDarkest: sprite.DrawShaded(dc, ShadeDark120); break;
    case ShadeDark: sprite.DrawShaded(dc, ShadeDark40); break;
    case ShadeBright: sprite.DrawShaded(dc, ShadeBright30); break;
    default: sprite.Draw(dc); break;
  }
  return true;
}

}  // namespace conduo
