// The renderer's transforms, near clipping, off-screen test and shade table.
#include <cmath>
#include <cstring>

#include "golf/engine/hole_model.h"
#include "golf/engine/software_renderer.h"

namespace teevale2 {

float ClearedInverseDepth() {
  // Copied as bits, so the float is exact and owes nothing to the rounding of a decimal constant.
  const std::uint32_t bits = 0x2F27C5ACu;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The buffer gets its full size here; ClipNear holds references into it while it writes new
// entries, which a resize would break.
SoftwareRenderer::SoftwareRenderer() : vertices(kVertexBufferSize) { BuildShadeTables(); }

// `near` must be above 0, since the transforms divide by any z from nearZ up and ClipNear divides
// by nearZ. Vertices already transformed keep their old screen points.
void SoftwareRenderer::SetProjection(int focal, int near) {
  focalLength = focal;
  nearZ = near;
}

void SoftwareRenderer::SetModelMatrix(const Matrix4& matrix) {
  modelMatrix = matrix;
  CombineMatrices();
}

// Just stores the matrix: it takes effect at the next CombineMatrices, so set the view before the
// model.
void SoftwareRenderer::SetViewMatrix(const Matrix4& matrix) { viewMatrix = matrix; }

void SoftwareRenderer::CombineMatrices() {
  combinedMatrix.SetIdentity();
  // With row vectors the first factor applies first: a point goes from model to world and then to
  // view.
  combinedMatrix.Multiply(modelMatrix);
  combinedMatrix.Multiply(viewMatrix);
  for (int i = 0; i < 16; ++i) {
    combinedFloat[i] = combinedMatrix.m[i];
    combinedFixed[i] = TruncateToInt(static_cast<double>(combinedMatrix.m[i]) * 65536);
  }
}

void SoftwareRenderer::TransformFixed(ProjectedVertex& out, const HoleVertex& v) const {
  // 64-bit products: the same results as 32-bit ones for coordinates in the hole's box,
  // and no overflow beyond it. The shifts are arithmetic (floor).
  const std::int32_t* m = combinedFixed;
  const std::int64_t x = v.x, y = v.y, z = v.z;
  // Whole coordinates times 16.16 entries give 16.16 sums, so the translation is added without a
  // shift.
  const std::int64_t X = x * m[0] + y * m[4] + z * m[8] + m[12];
  const std::int64_t Y = x * m[1] + y * m[5] + z * m[9] + m[13];
  const std::int64_t Z = x * m[2] + y * m[6] + z * m[10] + m[14];
  out.x = static_cast<std::int32_t>(X >> 16);
  out.y = static_cast<std::int32_t>(Y >> 16);
  out.z = static_cast<std::int32_t>(Z >> 16);
  // Keeps the fraction that out.z loses: a z of 100 is stored as 6553600.
  out.depth = static_cast<float>(Z);
  // Avoids dividing by a zero or negative z. The 0, 0 is a filler and no real screen point.
  if (out.z < nearZ) {
    out.sx = out.sy = 0;
  } else {
    out.sx = target.centreX + static_cast<std::int32_t>(static_cast<std::int64_t>(out.x) * focalLength / out.z);
    // Subtracted because screen rows count downwards while y is height.
    out.sy = target.centreY - static_cast<std::int32_t>(static_cast<std::int64_t>(out.y) * focalLength / out.z);
  }
}

void SoftwareRenderer::TransformVertices(const HoleVertex* source, int count) {
  // Leaves the last 24 entries free for the corners that clipping makes.
  if (count > kFirstClipVertex) count = kFirstClipVertex;
  for (int i = 0; i < count; ++i) TransformFixed(vertices[i], source[i]);
}

void SoftwareRenderer::TransformFloat(ProjectedVertex& out, const Vec3& p) const {
  const float* m = combinedFloat;
  const float x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
  const float y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
  const float z = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
  out.x = TruncateToInt(x);
  out.y = TruncateToInt(y);
  out.z = TruncateToInt(z);
  // Unscaled, so 1 / depth comes out 65536 times that of a hole vertex at the same distance; the
  // two cannot be compared directly.
  out.depth = z;
  if (out.z < nearZ) {
    out.sx = out.sy = 0;
  } else {
    out.sx = target.centreX + TruncateToInt(x * static_cast<float>(focalLength) / z);
    out.sy = target.centreY + TruncateToInt(-y * static_cast<float>(focalLength) / z);
  }
}

void SoftwareRenderer::ProjectPoints(const MotionState* points, int n) {
  if (n > kFirstClipVertex) n = kFirstClipVertex;
  for (int i = 0; i < n; ++i) TransformFloat(vertices[i], points[i].position);
}

void SoftwareRenderer::SetVertexLights(const Vec3&, const HoleVertex* source, int count) {
  // The light direction is nominal: the hole's light is baked into its vertices.
  if (count > kFirstClipVertex) count = kFirstClipVertex;
  // The transforms do not touch light, so this can run before or after TransformVertices.
  for (int i = 0; i < count; ++i) vertices[i].light = source[i].light;
}

// Returns the given view when no corner is too near and an empty one when all are. Otherwise the
// result lies in clipBuffer and the last vertex entries, both overwritten by the next clipping, so
// use it before then. The input must not lie in clipBuffer itself.
PolygonView SoftwareRenderer::ClipNear(PolygonView polygon) {
  int nearer = 0;
  for (int i = 0; i < polygon.count; ++i) nearer += vertices[polygon.corners[i].vertex].z < nearZ;
  if (nearer == 0) return polygon;
  if (nearer == polygon.count) return {};
  int made = kFirstClipVertex;
  int count = 0;
  for (int i = 0; i < polygon.count; ++i) {
    // Each edge runs from the previous corner to this one and adds its crossing before the kept
    // corner, which preserves the winding. A triangle with one corner too near becomes four
    // corners.
    const PolygonCorner& from = polygon.corners[(i + polygon.count - 1) % polygon.count];
    const PolygonCorner& to = polygon.corners[i];
    const ProjectedVertex& p = vertices[from.vertex];
    const ProjectedVertex& q = vertices[to.vertex];
    if ((p.z >= nearZ) != (q.z >= nearZ) && made < kVertexBufferSize && count < kPolygonRoom) {
      // A is the end nearer than the plane, B the other.
      const bool fromNear = p.z < nearZ;
      const ProjectedVertex& a = fromNear ? p : q;
      const ProjectedVertex& b = fromNear ? q : p;
      const PolygonCorner& ca = fromNear ? from : to;
      const PolygonCorner& cb = fromNear ? to : from;
      // Measured from the nearer end whichever way the edge runs, so two triangles sharing an edge
      // get the same point and no crack. With nearZ 10 and ends at 4 and 16, g is 6 / 12 = 0.5.
      const float g = static_cast<float>(nearZ - a.z) / static_cast<float>(b.z - a.z);
      ProjectedVertex& v = vertices[made];
      v.x = TruncateToInt(g * static_cast<float>(b.x - a.x)) + a.x;
      v.y = TruncateToInt(g * static_cast<float>(b.y - a.y)) + a.y;
      v.z = nearZ;
      v.sx = target.centreX + v.x * focalLength / nearZ;
      v.sy = target.centreY - v.y * focalLength / nearZ;
      // Shifted to match the 16.16 depths of transformed hole vertices.
      v.depth = static_cast<float>(nearZ << 16);
      v.light = TruncateToInt(g * static_cast<float>(b.light - a.light)) + a.light;
      PolygonCorner& c = clipBuffer.corners[count++];
      c.vertex = made++;
      c.u = TruncateToInt(g * static_cast<float>(cb.u - ca.u)) + ca.u;
      c.v = TruncateToInt(g * static_cast<float>(cb.v - ca.v)) + ca.v;
    }
    if (q.z >= nearZ && count < kPolygonRoom) clipBuffer.corners[count++] = to;
  }
  clipBuffer.count = count;
  return {clipBuffer.corners, count};
}

int SoftwareRenderer::IsPolygonOffScreen(PolygonView polygon) const {
  bool left = false, right = false;
  for (int i = 0; i < polygon.count; ++i) {
    const ProjectedVertex& v = vertices[polygon.corners[i].vertex];
    // A corner at or behind the eye has no usable ratio, so the polygon counts as visible.
    if (v.z <= 0) return 0;
    // The division truncates, so both limits lie at a ratio of 9: x = -890 at z = 100 gives -8 and
    // is still inside. The result is 1 when all corners are beyond the same side; height is not
    // tested.
    const int k = v.x / v.z;
    left |= k < 9;
    right |= k >= -8;
  }
  return left && right ? 0 : 1;
}

void SoftwareRenderer::BuildShadeTables() {
  for (int l = 0; l < 64; ++l) {
    // Shades are in 64ths. Level 0 still keeps 18, so a channel of 31 becomes 8, and from level 46
    // up colours are unchanged.
    const int m = l < 47 ? l + 18 : 64;
    for (int c = 0; c < 32; ++c) shade[l][c] = c * m >> 6;
  }
}

}  // namespace teevale2
