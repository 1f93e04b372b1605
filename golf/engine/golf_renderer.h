// The golf display's 3-D renderer: the combined model-view matrix in float and 16.16
// fixed point, the vertex buffer of projected hole vertices (with room for the vertices
// that near clipping makes), the clip buffer, the current texture, the shade table and
// the projection (focal length and near plane). It draws into the back buffer and the
// z-buffer of DisplaySurface.
//
// Its state is declared here so that the rest of the display can be built around it; its
// operations (transform, clipping, rasterising, shade tables) join this class with the
// engine's math.
#pragma once

#include <cstdint>
#include <vector>

#include "golf/engine/display_surface.h"
#include "golf/engine/txr_picture.h"

namespace teevale2 {

struct Matrix4;

// An entry of the vertex buffer.
struct ProjectedVertex {
  std::int32_t x = 0;  // view space, integer model units
  std::int32_t y = 0;
  std::int32_t z = 0;
  std::int32_t sx = 0;  // screen position in the viewport's orientation
  std::int32_t sy = 0;
  float depth = 0.0f;       // fixed path: view z x 65536; float path: view z
  std::int32_t light = 0;   // 16.16, integer part a level 0 to 63
};

struct PolygonCorner {
  std::int32_t vertex = 0;  // index into the vertex buffer
  std::int32_t u = 0;       // 16.16 texture repeats
  std::int32_t v = 0;
};

inline constexpr int kPolygonRoom = 27;
struct TerrainPolygon {
  std::int32_t material = 0;
  std::int32_t count = 0;
  PolygonCorner corners[kPolygonRoom];
};

inline constexpr int kVertexBufferSize = 4000;
inline constexpr int kFirstClipVertex = 3976;

class GolfRenderer : public DisplaySurface {
 public:
  GolfRenderer(HWND window, HMODULE module)
      : DisplaySurface(window, module), vertices(kVertexBufferSize) {}

  std::int32_t focalLength = 240;
  std::int32_t nearZ = 7;
  Matrix4* combinedMatrix = nullptr;
  std::int32_t combinedFixed[16] = {};
  float combinedFloat[16] = {};
  Matrix4* modelMatrix = nullptr;
  Matrix4* viewMatrix = nullptr;
  std::vector<ProjectedVertex> vertices;
  const TxrPicture* currentTexture = nullptr;
  TerrainPolygon clipBuffer{};
  std::int32_t shade[64][32] = {};
};

}  // namespace teevale2
