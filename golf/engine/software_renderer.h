// The golf program's own 3-D renderer: hole vertices transformed with one combined matrix
// in 16.16 fixed point and projected with a fixed focal length; each terrain triangle
// culled, clipped against the near plane when close, and filled row by row into the
// 16-bit back buffer with a 256-colour texture, a per-vertex light level through a shade
// table, and a 1/z depth buffer. Close polygons get perspective-correct texture
// coordinates, distant ones affine ones. Single points (sprites, lines, overlays) take the
// float path.
//
// It draws into a RasterTarget: the display's back buffer and z-buffer seen through the
// viewport, turned a quarter turn in the landscape layout.
#pragma once

#include <cstdint>
#include <vector>

#include "golf/engine/math3d.h"
#include "golf/engine/render_types.h"

namespace teevale2 {

inline constexpr int kRasterPitch = 240;  // the back buffer's row, in pixels

// Where the renderer draws: 240-pixel rows of RGB555 and one 1/z value per pixel, the
// viewport within them and the projection centre in viewport coordinates.
struct RasterTarget {
  std::uint16_t* pixels = nullptr;
  float* depth = nullptr;
  int viewportX = 0, viewportY = 0, viewportWidth = 240, viewportHeight = 320;
  int centreX = 120, centreY = 131;
  bool landscape = false;

  // Back-buffer index of viewport point (x, y), and the steps one column right and one
  // row down (landscape point (x, y) lies at column y, row width - x - 1).
  int PixelIndex(int x, int y) const {
    return landscape ? (viewportWidth - viewportX - x - 1) * kRasterPitch + viewportY + y
                     : (viewportY + y) * kRasterPitch + viewportX + x;
  }
  int ColumnStep() const { return landscape ? -kRasterPitch : 1; }
  int RowStep() const { return landscape ? 1 : kRasterPitch; }
};

// A polygon as the rasterisers read it.
struct PolygonView {
  const PolygonCorner* corners = nullptr;
  int count = 0;
};

// 1/z of the cleared depth buffer: the float with bits 0x2F27C5AC, 1 / (65536 x 100000).
float ClearedInverseDepth();

class SoftwareRenderer {
 public:
  SoftwareRenderer();

  void SetProjection(int focal, int near);
  void SetModelMatrix(const Matrix4& matrix);
  void SetViewMatrix(const Matrix4& matrix);
  void CombineMatrices();

  void TransformFixed(ProjectedVertex& out, const HoleVertex& v) const;
  void TransformVertices(const HoleVertex* vertices, int count);
  void TransformFloat(ProjectedVertex& out, const Vec3& p) const;
  void ProjectPoints(const MotionState* points, int n);
  void SetVertexLights(const Vec3& direction, const HoleVertex* vertices, int count);

  void SetTexture(const Texture& texture) { currentTexture = texture; }
  // 0 when done, 2 when the polygon lies wholly above or below the viewport.
  int DrawTerrainPolygon(const TerrainTriangle& triangle);
  int DrawTerrainPolygon(const TerrainPolygon& polygon);
  int DrawPolygonAffine(PolygonView polygon);
  // The polygon itself when wholly beyond the near plane, the clip buffer's polygon when
  // cut by it, none (count 0) when wholly nearer.
  PolygonView ClipNear(PolygonView polygon);
  int IsPolygonOffScreen(PolygonView polygon) const;
  int FillPolygon(const ProjectedVertex* points, int count, std::uint16_t colour);
  int FillPolygonBlend(int count, std::uint16_t colour);
  void BuildShadeTables();

  RasterTarget target;
  std::int32_t focalLength = 240;
  std::int32_t nearZ = 7;
  Matrix4 combinedMatrix;
  std::int32_t combinedFixed[16] = {};
  float combinedFloat[16] = {};
  Matrix4 modelMatrix;
  Matrix4 viewMatrix;
  std::vector<ProjectedVertex> vertices;
  Texture currentTexture;
  TerrainPolygon clipBuffer;
  std::int32_t shade[64][32] = {};

 private:
  int DrawNear(PolygonView polygon);
  int FillFlat(const ProjectedVertex* points, int count, std::uint16_t colour, bool blend);
};

}  // namespace teevale2
