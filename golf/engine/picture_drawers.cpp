// The 2-D picture drawers of the golf display: keyed, run-length, 50 % blend and scaled
// with a depth test; hit tests, pixels and lines.
//
// The drawers mark what they drew in viewport coordinates as they are (the position is
// already panel-mapped), so that in the landscape layout the marked rectangle is the one
// that changed.
#include <algorithm>
#include <cstdlib>

#include "golf/engine/golf_display.h"

namespace teevale2 {

namespace {

// Averages the three 5-bit channels without unpacking them. The mask after the shift drops the
// half that would spill into the channel below: red 31 with red 30 gives 0x7A00, masked to 0x7800,
// which is 30.
std::uint16_t Blend(std::uint16_t c, std::uint16_t b) {
  int red = ((c & 0x7C00) + (b & 0x7C00)) >> 1 & 0x7C00;
  int green = ((c & 0x03E0) + (b & 0x03E0)) >> 1 & 0x03E0;
  int blue = ((c & 0x1F) + (b & 0x1F)) >> 1;
  return static_cast<std::uint16_t>(red | green | blue);
}

}  // namespace

// Draws a picture's palette colours through `write(destination, colour)`, skipping the
// transparent ones, clipped to the viewport; returns what was drawn.
template <typename Write>
static ClipBox DrawKeyed(GolfDisplay& display, int dx, int dy, const TxrPicture* picture, Write write) {
  int x = dx + picture->x;
  int y = dy + picture->y;
  display.MapPanelPoint(x, y);
  ClipBox box = display.ClipToViewport(x, y, picture->width, picture->height);
  // Pictures without plain pixels also return an empty box, so the callers hand MarkDrawn nothing
  // to mark.
  if (box.Empty() || !picture->HasPlainPixels()) return ClipBox{};
  int columnStep = display.ColumnStep();
  for (int row = 0; row < box.height; ++row) {
    // The box's source offsets step over rows and columns cut off at the top and left; rows are
    // `stride` bytes apart, which may be more than the width.
    const std::uint8_t* from = picture->pixels + (box.sourceY + row) * picture->stride + box.sourceX;
    std::uint16_t* to = display.backBuffer + display.PixelIndex(box.x, box.y + row);
    for (int column = 0; column < box.width; ++column, to += columnStep) {
      std::uint16_t colour = picture->palette[from[column]];
      // Transparency is judged by the palette's colour and not by the index, so several indices
      // can be transparent.
      if (colour != kTransparent555) write(*to, colour);
    }
  }
  return box;
}

void GolfDisplay::DrawPicture(int dx, int dy, const TxrPicture* picture) {
  MarkDrawn(DrawKeyed(*this, dx, dy, picture, [](std::uint16_t& to, std::uint16_t c) { to = c; }));
}

void GolfDisplay::DrawPictureBlend(int dx, int dy, const TxrPicture* picture) {
  // The blend reads what is already in the back buffer, so repeated drawing comes ever closer to
  // the picture: a channel of 31 over 0 gives 15, then 23.
  MarkDrawn(DrawKeyed(*this, dx, dy, picture, [](std::uint16_t& to, std::uint16_t c) { to = Blend(c, to); }));
}

// Run-length pictures write every coded pixel (no transparency test). Each pixel is kept
// inside the viewport and the decoder stops at the end of the resource.
void GolfDisplay::DrawPictureRle(int dx, int dy, const TxrPicture* picture) {
  int x = dx + picture->x;
  int y = dy + picture->y;
  MapPanelPoint(x, y);
  const std::uint8_t* code = picture->pixels;
  const std::uint8_t* end = code + picture->pixelBytes;
  for (int row = 0; row < picture->height && code < end; ++row) {
    int column = 0;
    while (column < picture->width && code < end) {
      std::uint8_t byte = *code++;
      // A skip code is followed by a byte that counts the columns to leave untouched. A skip may
      // run past the width, which just ends the row; a missing count byte ends the decoding.
      if (byte == kRleSkip) {
        if (code >= end) break;
        column += *code++;
        continue;
      }
      int px = x + column;
      int py = y + row;
      // Clipping is done for each pixel, because hidden pixels must still be decoded to find where
      // the next ones start.
      if (px >= 0 && py >= 0 && px < viewport[2] && py < viewport[3]) {
        backBuffer[PixelIndex(px, py)] = picture->palette[byte];
      }
      ++column;
    }
    // The padding at the end of a row is compared with the bytes left before it is added, so
    // `code` cannot move past `end`.
    std::size_t gap = static_cast<std::size_t>(picture->stride - picture->width);
    code = static_cast<std::size_t>(end - code) > gap ? code + gap : end;
  }
  MarkDrawn(ClipToViewport(x, y, picture->width, picture->height));
}

// Draws a scaled picture with its bottom edge near y, nearer pixels winning. Returns 1 when a
// pixel was written and also when the sprite lies wholly outside the viewport; 0 means it was on
// screen but hidden, transparent or scaled to nothing. It does not mark what it drew.
int GolfDisplay::DrawSprite(int x, int y, const TxrPicture* picture, float scale, float inverseDepth) {
  int n = static_cast<int>(static_cast<float>(picture->width) * scale);
  int g = static_cast<int>(static_cast<float>(picture->height) * scale);
  // For a 40 x 60 picture with offset 0 at scale 0.5, left is x - 9 and top is y - 29: the casts
  // cut -9.5 and -29.5 toward zero.
  int left = x + static_cast<int>((picture->x - (picture->x + picture->width) * 0.5) * scale + 0.5);
  int top = y + static_cast<int>(static_cast<double>(picture->y - (picture->y + picture->height)) * scale + 0.5);
  if (left + n <= 0 || left >= viewport[2] || top + g <= 0 || top >= viewport[3]) return 1;
  if (n <= 0 || g <= 0 || !picture->HasPlainPixels()) return 0;
  // Source pixels per drawn pixel in 16.16: scale 0.5 gives 131072, two source pixels a step. The
  // size test above has already ruled out a scale of 0.
  int step = static_cast<int>(65536.0 / scale);
  ClipBox box = ClipToViewport(left, top, n, g);
  int written = 0;
  int columnStep = ColumnStep();
  for (int row = 0; row < box.height; ++row) {
    int sourceRow = std::min(((box.sourceY + row) * step) >> 16, picture->height - 1);
    const std::uint8_t* from = picture->pixels + sourceRow * picture->stride;
    int index = PixelIndex(box.x, box.y + row);
    for (int column = 0; column < box.width; ++column, index += columnStep) {
      int sourceColumn = std::min(((box.sourceX + column) * step) >> 16, picture->width - 1);
      std::uint16_t colour = picture->palette[from[sourceColumn]];
      // A larger inverse depth is nearer, and a tie keeps the old pixel. Transparent pixels leave
      // the depth alone too, so things behind can still show through the gaps.
      if (colour == kTransparent555 || !(inverseDepth > zBuffer[static_cast<std::size_t>(index)])) continue;
      zBuffer[static_cast<std::size_t>(index)] = inverseDepth;
      backBuffer[index] = colour;
      written = 1;
    }
  }
  return written;
}

int GolfDisplay::HitPicture(int x, int y, const TxrPicture* picture) const {
  return HitPictureAt(x, y, 0, 0, picture);
}

// Tests the picture's whole rectangle, transparent pixels included. The right and bottom limits
// are exclusive: x = left + width misses.
int GolfDisplay::HitPictureAt(int x, int y, int dx, int dy, const TxrPicture* picture) const {
  int left = dx + picture->x;
  int top = dy + picture->y;
  MapPanelPoint(left, top);
  return x >= left && x < left + picture->width && y >= top && y < top + picture->height ? 1 : 0;
}

void GolfDisplay::PutPixel(int x, int y, std::uint16_t colour) {
  if (x < 0 || y < 0 || x >= viewport[2] || y >= viewport[3]) return;
  backBuffer[PixelIndex(x, y)] = colour;
}

void GolfDisplay::DrawLine2D(int x0, int y0, int x1, int y1, std::uint16_t colour) {
  int dx = x1 - x0;
  int dy = y1 - y0;
  // Steps along the longer axis so that the line has no gaps, swapping the ends so that `run` is
  // positive. Two equal ends draw nothing.
  if (std::abs(dy) < std::abs(dx)) {
    if (x1 < x0) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    int run = x1 - x0;
    // From (0, 0) to (4, 2), s runs 0, 2, 4, 6, 8 and s / run gives rows 0, 0, 1, 1, 2. PutPixel
    // does the clipping.
    for (int i = 0, s = 0; i <= run; ++i, s += y1 - y0) PutPixel(x0 + i, y0 + s / run, colour);
  } else if (std::abs(dy) > 0) {
    if (y1 < y0) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    int run = y1 - y0;
    for (int i = 0, s = 0; i <= run; ++i, s += x1 - x0) PutPixel(x0 + s / run, y0 + i, colour);
  }
}

void GolfDisplay::DrawLine3D(const Vec3& a, const Vec3& b, std::uint16_t colour) {
  ProjectedVertex from;
  ProjectedVertex to;
  TransformFloat(from, a);
  TransformFloat(to, b);
  // A line with either end before the near plane is dropped whole, because such an end gets the
  // screen point (0, 0) and the line would run to the corner.
  if (from.z < nearZ || to.z < nearZ) return;
  DrawLine2D(from.sx, from.sy, to.sx, to.sy, colour);
}

}  // namespace teevale2
