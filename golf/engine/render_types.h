// The records the terrain renderer works on: hole vertices, the polygons made of them,
// the vertex buffer's projected points and the textures that fill the polygons.
#pragma once

#include <cstdint>

namespace teevale2 {

// A hole vertex in model units; light is 16.16 fixed point, its integer part a shade
// level 0 to 63.
struct HoleVertex {
  std::int32_t x, y, z;
  std::int32_t light;
};

// A polygon corner: an index into the vertex buffer, and texture coordinates in 16.16
// fixed point counted in texture repeats (65536 = one texture width or height).
struct PolygonCorner {
  std::int32_t vertex = 0;
  std::int32_t u = 0;
  std::int32_t v = 0;
};

inline constexpr int kPolygonRoom = 27;

// A hole triangle, and the clip buffer's polygon that near clipping makes of one.
struct TerrainTriangle {
  std::int32_t material;
  std::int32_t count;  // 3
  PolygonCorner corners[3];
};

struct TerrainPolygon {
  std::int32_t material = 0;
  std::int32_t count = 0;
  PolygonCorner corners[kPolygonRoom];
};

// An entry of the vertex buffer: view-space position in whole model units, the screen
// point, and the depth (view z in 16.16 as a float for hole vertices, plain view z for
// points projected in floats) and light level in 16.16.
struct ProjectedVertex {
  std::int32_t x = 0, y = 0, z = 0;
  std::int32_t sx = 0, sy = 0;
  float depth = 0;
  std::int32_t light = 0;
};

inline constexpr int kVertexBufferSize = 4000;
inline constexpr int kFirstClipVertex = 3976;

// An 8-bit picture used as a tiling texture: width and height powers of two from 2 to
// 256, rows of `stride` bytes, colours RGB555. Empty when `pixels` is null.
struct Texture {
  int width = 0;
  int height = 0;
  int widthShift = 0;
  int stride = 0;
  const std::uint16_t* palette = nullptr;
  const std::uint8_t* pixels = nullptr;
};

}  // namespace teevale2
