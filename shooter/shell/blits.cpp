/*
 * Copies picture rectangles into a frame pixel by pixel, skipping those of the key colour. Two
 * templates do all the walking: BlitFixed copies at 1:1 into a frame of any size, and BlitScaled
 * steps through the source in 8.8 fixed point into the 240 x 320 frame. The public functions only
 * choose the key and the writer, which receives the destination pixel by reference so that it can
 * mix with what is there. Clipping is settled before a loop starts, so the inner loops test
 * nothing but the key.
 */
#include "shooter/shell/blits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/pixel_writers.h"

namespace korvane {
namespace {

// Clipping is worked in 64 bits so that coordinates far off the frame cannot overflow.
using Wide = std::int64_t;

// Clips in the rectangle's own columns and rows, so one offset serves both pictures. With w = 30
// on a 240-pixel frame, x = -10 gives columns 10 to 29, and x = 230 gives columns 0 to 9. A
// rectangle wholly outside leaves an end at or before its start, and the loops do not run.
template <typename Write>
void BlitFixed(std::uint16_t* destination, Wide x, Wide y, Wide w, Wide h, Wide destinationWidth,
               Wide destinationHeight, const std::uint16_t* source, Wide sourceX, Wide sourceY, Wide sourcePitch,
               std::uint16_t key, Write write) {
  if (destination == nullptr || source == nullptr) return;
  const Wide firstColumn = x < 0 ? -x : 0;
  const Wide firstRow = y < 0 ? -y : 0;
  const Wide endColumn = w - std::max<Wide>(0, x + w - destinationWidth);
  const Wide endRow = h - std::max<Wide>(0, y + h - destinationHeight);
  const Wide columns = endColumn - firstColumn;
  for (Wide i = firstRow; i < endRow; ++i) {
    const std::uint16_t* from = source + ((sourceY + i) * sourcePitch + sourceX + firstColumn);
    std::uint16_t* to = destination + ((y + i) * destinationWidth + x + firstColumn);
    for (Wide j = 0; j < columns; ++j) {
      if (from[j] != key) write(to[j], from[j]);
    }
  }
}

// One axis of a scaled copy after clipping: where the visible part starts on the
// destination and in the source, how many pixels it has, and the 8.8 source step that
// maps the visible source span onto it.
struct ScaledAxis {
  Wide firstDestination;
  Wide firstSource;
  Wide count;
  Wide step;
};

// Needs positive sizes and at least one visible pixel, which BlitScaled checks first; otherwise
// dSize or count could be a zero divisor. For d = -20, dSize = 100, s = 0, sSize = 50 and limit =
// 240, the first step is 128 (half a source pixel), so 20 hidden pixels skip 10 source pixels, and
// 80 destination pixels remain for source pixels 10 to 49.
ScaledAxis ClipScaledAxis(Wide d, Wide dSize, Wide s, Wide sSize, Wide limit) {
  const Wide step = sSize * 256 / dSize;
  ScaledAxis axis{d, s, 0, 0};
  if (d < 0) {
    axis.firstDestination = 0;
    axis.firstSource = s + ((-d * step) >> 8);
  }
  const Wide lastDestination = std::min(d + dSize - 1, limit - 1);
  Wide lastSource = s + sSize - 1;
  // The part cut off at the far edge takes its share of the source with it: 60 hidden pixels at
  // step 128 drop 30 source pixels.
  if (d + dSize > limit) lastSource -= (step * (d + dSize - limit)) >> 8;
  axis.count = lastDestination - axis.firstDestination + 1;
  // Dividing the remaining span by the remaining count rounds down, so the last pixel's
  // accumulated step stays inside the span and never reads past it.
  axis.step = ((lastSource - axis.firstSource + 1) << 8) / axis.count;
  return axis;
}

template <typename Write>
void BlitScaled(std::uint16_t* destination, Wide dx, Wide dy, Wide dw, Wide dh, const std::uint16_t* source,
                Wide sx, Wide sy, Wide sw, Wide sh, Wide sourcePitch, std::uint16_t key, Write write) {
  if (destination == nullptr || source == nullptr) return;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Rejects rectangles with no pixel on the frame; this is what keeps ClipScaledAxis's count at 1
  // or more.
  if (dx >= kScreenWidth || dy >= kScreenHeight || dx + dw - 1 < 0 || dy + dh - 1 < 0) return;
  const ScaledAxis columns = ClipScaledAxis(dx, dw, sx, sw, kScreenWidth);
  const ScaledAxis rows = ClipScaledAxis(dy, dh, sy, sh, kScreenHeight);
  Wide rowAccumulator = 0;
  // The accumulator is in 1/256 source rows; dropping its low 8 bits picks the row, so rows repeat
  // when enlarging and are skipped when shrinking.
  for (Wide r = 0; r < rows.count; ++r, rowAccumulator += rows.step) {
    const std::uint16_t* from = source + (rows.firstSource + (rowAccumulator >> 8)) * sourcePitch + columns.firstSource;
    std::uint16_t* to = destination + (rows.firstDestination + r) * kScreenWidth + columns.firstDestination;
    Wide columnAccumulator = 0;
    for (Wide c = 0; c < columns.count; ++c, columnAccumulator += columns.step) {
      const std::uint16_t pixel = from[columnAccumulator >> 8];
      if (pixel != key) write(to[c], pixel);
    }
  }
}

}  // namespace

void BlitKeyed(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth, int destinationHeight,
               const std::uint16_t* source, int sourceX, int sourceY, int sourcePitch) {
  BlitFixed(destination, x, y, w, h, destinationWidth, destinationHeight, source, sourceX, sourceY, sourcePitch,
            kKeyColor, CopyPixel{});
}

void BlitKeyedBlend(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                    int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY, int sourcePitch) {
  BlitFixed(destination, x, y, w, h, destinationWidth, destinationHeight, source, sourceX, sourceY, sourcePitch,
            kKeyColor, BlendPixel{});
}

void BlitKeyedLighten(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                      int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY, int sourcePitch) {
  BlitFixed(destination, x, y, w, h, destinationWidth, destinationHeight, source, sourceX, sourceY, sourcePitch,
            kKeyColor, LightenPixel{});
}

void BlitKeyedWith(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                   int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY, int sourcePitch,
                   std::uint32_t key) {
  // The cast drops the key's upper 16 bits; without it a key with high bits set could not equal a
  // 16-bit pixel.
  BlitFixed(destination, x, y, w, h, destinationWidth, destinationHeight, source, sourceX, sourceY, sourcePitch,
            static_cast<std::uint16_t>(key), CopyPixel{});
}

void BlitScaledKeyed(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source, int sx,
                     int sy, int sw, int sh, int sourcePitch, std::uint16_t key) {
  BlitScaled(destination, dx, dy, dw, dh, source, sx, sy, sw, sh, sourcePitch, key, CopyPixel{});
}

void BlitScaledBlend(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source, int sx,
                     int sy, int sw, int sh, int sourcePitch, std::uint16_t key) {
  BlitScaled(destination, dx, dy, dw, dh, source, sx, sy, sw, sh, sourcePitch, key, BlendPixel{});
}

void BlitScaledSilhouette(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source,
                          int sx, int sy, int sw, int sh, int sourcePitch, std::uint16_t key, std::uint16_t colour) {
  // The source pixel has already done its work in the key test, so only the shape of the picture
  // matters here, not its colours.
  BlitScaled(destination, dx, dy, dw, dh, source, sx, sy, sw, sh, sourcePitch, key,
             [colour](std::uint16_t& to, std::uint16_t /*from*/) { to = colour; });
}

void BlitScaledKeyedOrBlend(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source,
                            int sx, int sy, int sw, int sh, int sourcePitch, std::uint16_t key, int opaque) {
  if (opaque != 0) {
    BlitScaledKeyed(destination, dx, dy, dw, dh, source, sx, sy, sw, sh, sourcePitch, key);
  } else {
    BlitScaledBlend(destination, dx, dy, dw, dh, source, sx, sy, sw, sh, sourcePitch, key);
  }
}

}  // namespace korvane
