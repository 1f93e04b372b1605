// Copying rectangles of pictures into a frame: key-coloured copies at 1:1 and scaled
// copies in 8.8 fixed point. Every rectangle is clipped to the destination; the source
// rectangle must lie inside its picture.
#pragma once

#include <cstdint>

namespace korvane {

// Copies the w x h rectangle at (sourceX, sourceY) of `source` to (x, y) of a
// destinationWidth x destinationHeight frame, leaving out pixels of the key colour 0xF800.
// Nothing happens when either picture is null.
void BlitKeyed(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
               int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY,
               int sourcePitch);
// As BlitKeyed, each pixel a 50% mix of source over destination.
void BlitKeyedBlend(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                    int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY,
                    int sourcePitch);
// A white silhouette: wherever the source is not the key, the destination is lightened.
void BlitKeyedLighten(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                      int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY,
                      int sourcePitch);
// As BlitKeyed with a key of the caller's (compared with the low 16 bits): the fonts' glyphs.
void BlitKeyedWith(std::uint16_t* destination, int x, int y, int w, int h, int destinationWidth,
                   int destinationHeight, const std::uint16_t* source, int sourceX, int sourceY,
                   int sourcePitch, std::uint32_t key);

// Scales the sw x sh rectangle at (sx, sy) of `source` onto the dw x dh rectangle at
// (dx, dy) of a 240 x 320 frame, leaving out pixels equal to `key`; no filtering. The
// part that stays visible after clipping shows exactly the matching part of the source.
void BlitScaledKeyed(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source,
                     int sx, int sy, int sw, int sh, int sourcePitch, std::uint16_t key);
// As BlitScaledKeyed, each pixel a 50% mix of source over destination.
void BlitScaledBlend(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source,
                     int sx, int sy, int sw, int sh, int sourcePitch, std::uint16_t key);
// A scaled silhouette: wherever the scaled source is not `key`, the destination becomes
// `colour` (the white hit flash, the red damage flash).
void BlitScaledSilhouette(std::uint16_t* destination, int dx, int dy, int dw, int dh, const std::uint16_t* source,
                          int sx, int sy, int sw, int sh, int sourcePitch, std::uint16_t key, std::uint16_t colour);
// BlitScaledKeyed when `opaque` is non-zero, else BlitScaledBlend.
void BlitScaledKeyedOrBlend(std::uint16_t* destination, int dx, int dy, int dw, int dh,
                            const std::uint16_t* source, int sx, int sy, int sw, int sh, int sourcePitch,
                            std::uint16_t key, int opaque);

}  // namespace korvane
