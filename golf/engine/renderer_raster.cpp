// The renderer's rasterisers: textured terrain polygons (near and far paths) and flat
// fills. Rows run from the top corner down; the left edge walks the corners forward, the
// right edge backward; each row first steps both edges, so the first drawn row lies one
// step below the top and the bottom row is never drawn.
#include <cmath>
#include <cstdlib>

#include "golf/engine/hole_model.h"
#include "golf/engine/software_renderer.h"

namespace teevale2 {

namespace {

// One side of the polygon being filled.
struct Edge {
  int start = 0;      // corner the current edge leaves from
  int direction = 1;  // +1 forward (left edge), -1 backward (right edge)
  int remaining = 0;  // rows left on the current edge
  // rowsDone counts from the edge's first corner, rows above the viewport included, so rowsDone /
  // dy is the fraction of the edge covered.
  int dy = 1, rowsDone = 0;
  // Screen column in 16.16 fixed point, and its change per row.
  std::int32_t x = 0, xStep = 0;
  std::int32_t light = 0, lightStep = 0;
  // The inverse of depth. Unlike depth itself it changes linearly across the screen, so it can be
  // stepped by addition.
  float q = 0, qStep = 0;
  // Texture ends (perspective path) or running texel coordinates (affine path).
  float zA = 0, zE = 0;
  float uA = 0, vA = 0, uE = 0, vE = 0;
  float u = 0, v = 0;
  std::int32_t uStep = 0, vStep = 0;
};

// Looks up corner i's projected vertex.
struct Corners {
  // Owns neither the corners nor the vertices, so it is good just as long as both stay in place.
  PolygonView polygon;
  const std::vector<ProjectedVertex>& buffer;
  const ProjectedVertex& operator[](int i) const { return buffer[polygon.corners[i].vertex]; }
  const PolygonCorner& corner(int i) const { return polygon.corners[i]; }
  int count() const { return polygon.count; }
};

// Finds the top corner and tests for a degenerate or back-facing polygon: -1 when it is
// not to be drawn.
template <typename Points>
int TopCorner(const Points& p, int count) {
  int top = 0;
  for (int i = 1; i < count; ++i) {
    // The strict comparison keeps the first of several equally high corners.
    if (p[i].sy < p[top].sy) top = i;
  }
  const auto& t = p[top];
  const auto& n = p[(top + 1) % count];
  const auto& b = p[(top + count - 1) % count];
  // With both neighbours level with the top corner there is no edge to walk down.
  if (n.sy == t.sy && b.sy == t.sy) return -1;
  if (n.sy != t.sy && b.sy != t.sy) {
    // The left edge walks forward, so the next corner must not lie to the right of the previous
    // one. With the top at (10, 0), next (4, 6) and previous (16, 6) the slopes are -1 and 1 and
    // the polygon is drawn; swapped, it is rejected. A level top edge escapes this test, and
    // RowSpan then drops its rows if the sides are crossed.
    if ((b.sx - t.sx) / (b.sy - t.sy) < (n.sx - t.sx) / (n.sy - t.sy)) return -1;  // faces away
  }
  return top;
}

// Takes up the next edge of `e` that ends below row 0 and runs downwards; false when none
// is left (the polygon ends).
template <typename Points, typename Setup>
bool TakeUp(Edge& e, const Points& p, int count, Setup setup) {
  // At most one full turn round the polygon, so the search ends even when no edge qualifies.
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the backward walk in range: from corner 0 of 4, direction -1 gives (0 - 1
    // + 4) % 4 = 3.
    const int a = e.start, next = (e.start + e.direction + count) % count;
    e.start = next;
    const int height = p[next].sy - p[a].sy;
    if (p[next].sy > 0 && height > 0) {
      e.dy = height;
      e.remaining = height;
      e.rowsDone = 0;
      e.x = p[a].sx << 16;
      e.xStep = ((p[next].sx << 16) - (p[a].sx << 16)) / height;
      // Runs after dy is set, because setups divide by it, and before the skip below, which
      // multiplies the steps they store.
      setup(e, a, next);
      if (p[a].sy < 0) {
        // Moves an edge that starts above the viewport to row 0. From row -5 to row 10 the height
        // is 15, the skip 5 and 10 rows remain; a column going from 0 to 30 starts at 10.
        const int skip = -p[a].sy;
        e.x += e.xStep * skip;
        e.light += e.lightStep * skip;
        e.q += e.qStep * static_cast<float>(skip);
        e.u += static_cast<float>(e.uStep) * static_cast<float>(skip);
        e.v += static_cast<float>(e.vStep) * static_cast<float>(skip);
        e.rowsDone = skip;
        e.remaining -= skip;
      }
      return true;
    }
  }
  return false;
}

// Called for both edges on every row, before the row is tested for visibility; otherwise a skipped
// row would leave the edges behind y.
void Advance(Edge& e) {
  e.x += e.xStep;
  e.light += e.lightStep;
  e.q += e.qStep;
  e.u += static_cast<float>(e.uStep);
  e.v += static_cast<float>(e.vStep);
  ++e.rowsDone;
  --e.remaining;
}

std::uint16_t Shaded(const std::int32_t (&shade)[64][32], int light, std::uint16_t c) {
  int level = light >> 16;
  // Light stepped along edges and spans can drift outside the table's levels, so it is clamped
  // before it is used as an index.
  level = level < 0 ? 0 : level > 63 ? 63 : level;
  const std::int32_t* s = shade[level];
  return static_cast<std::uint16_t>(s[c >> 10 & 31] << 10 | s[c >> 5 & 31] << 5 | s[c & 31]);
}

// The rows a polygon covers, from its top corner to its bottom row: 0 to draw them, 1 when
// it is flat or faces away, 2 when it lies wholly above or below the viewport.
template <typename Points>
int PolygonRows(const Points& p, int count, int viewportHeight, int& top, int& bottom) {
  // When 1 is returned `bottom` has not been set, so callers read it only after a 0.
  top = TopCorner(p, count);
  if (top < 0) return 1;
  bottom = p[0].sy;
  for (int i = 1; i < count; ++i) bottom = p[i].sy > bottom ? p[i].sy : bottom;
  return p[top].sy > viewportHeight - 1 || bottom < 0 ? 2 : 0;
}

// Light and 1/z along an edge from A to E.
void StartEdge(Edge& e, const ProjectedVertex& A, const ProjectedVertex& E) {
  e.light = A.light;
  // Relies on dy being the height of this edge, which TakeUp stores before it calls the setup.
  e.lightStep = (E.light - A.light) / e.dy;
  // Needs a depth other than 0. In DrawNear the clipping guarantees that, and DrawPolygonAffine is
  // given corners well in front of the eye.
  e.q = 1 / A.depth;
  e.qStep = static_cast<float>((1.0 / E.depth - 1.0 / A.depth) / e.dy);
}

// A row's span between the two edges, clipped to the viewport's width: false when nothing
// of it is drawn. The cut-off left columns advance 1/z and light as if drawn.
struct Span {
  // left may be negative. n is the full width before clipping, cut the columns lost on the left
  // and drawn what remains after both sides are clipped.
  int left, n, cut, drawn;
  float q, qStep;
  std::int32_t light, lightStep;
};

bool RowSpan(const Edge& left, const Edge& right, int viewportWidth, Span& s) {
  // Edges that meet or cross leave nothing to fill; this also keeps n positive for the divisions
  // below.
  if (left.x >= right.x) return false;
  const int L = left.x >> 16, R = right.x >> 16;
  if (!(L < viewportWidth - 1 && R > 0)) return false;
  s.left = L;
  s.n = R - L + 1;
  s.cut = L < 0 ? -L : 0;
  // In a viewport 320 wide, a span from -3 to 330 has n = 334 and cut = 3, and loses 11 columns on
  // the right, so 320 are drawn.
  s.drawn = s.n - s.cut - (R > viewportWidth - 1 ? R - (viewportWidth - 1) : 0);
  // Divided by the unclipped n, so the gradient across a row stays the same however much of it is
  // cut off.
  s.qStep = (right.q - left.q) / static_cast<float>(s.n);
  s.lightStep = (right.light - left.light) / s.n;
  s.q = left.q + s.qStep * static_cast<float>(s.cut);
  s.light = left.light + s.lightStep * s.cut;
  return true;
}

// A span stepped linearly across: texel coordinates, 1/z and light.
struct LinearSpan {
  // Back and depth buffer index of the first drawn column, and the distance from one column to the
  // next.
  int at, step, drawn;
  float q, qStep;
  std::int32_t light, lightStep, U, uStep, V, vStep;
};

void DrawLinearSpan(const RasterTarget& target, const Texture& tex, const std::int32_t (&shade)[64][32], LinearSpan s) {
  // Powers of two let a mask do the tiling, for negative coordinates too: -1 & 63 is 63.
  const int wMask = tex.width - 1, hMask = tex.height - 1, shift = tex.widthShift;
  for (int i = 0; i < s.drawn; ++i, s.at += s.step) {
    // Larger q is nearer, and a tie keeps the earlier pixel. The stepping below is outside this
    // test, since hidden pixels must advance the coordinates as well.
    if (s.q > target.depth[s.at]) {
      target.depth[s.at] = s.q;
      const std::uint8_t texel = tex.pixels[((s.U >> 16) & wMask) + (((s.V >> 16) & hMask) << shift)];
      target.pixels[s.at] = Shaded(shade, s.light, tex.palette[texel]);
    }
    s.q += s.qStep;
    s.light += s.lightStep;
    s.U += s.uStep;
    s.V += s.vStep;
  }
}

}  // namespace

int SoftwareRenderer::DrawTerrainPolygon(const TerrainTriangle& triangle) {
  // The count is passed as 3 whatever triangle.count holds.
  return DrawTerrainPolygon(TerrainPolygon{triangle.material, 3, {triangle.corners[0], triangle.corners[1], triangle.corners[2]}});
}

int SoftwareRenderer::DrawTerrainPolygon(const TerrainPolygon& polygon) {
  // Capped so that a larger count cannot read past the corner array.
  const PolygonView view{polygon.corners, polygon.count < kPolygonRoom ? polygon.count : kPolygonRoom};
  int nearest = 100000;
  for (int i = 0; i < view.count; ++i) {
    const int z = vertices[view.corners[i].vertex].z;
    if (z < nearest) nearest = z;
  }
  // Far polygons take the cheaper path, which steps the texture linearly along edges and rows. It
  // does not call ClipNear, so it depends on nearZ being at most 31: a corner before the near
  // plane has no real screen point.
  if (nearest >= 31) return DrawPolygonAffine(view);
  return DrawNear(view);
}

int SoftwareRenderer::DrawNear(PolygonView clipped) {
  // Comes first, because clipping can change the number of corners and replaces those that have no
  // screen point.
  clipped = ClipNear(clipped);
  if (clipped.count < 3 || IsPolygonOffScreen(clipped)) return 0;
  const Texture& tex = currentTexture;
  if (!tex.pixels) return 0;
  const Corners p{clipped, vertices};
  const int count = clipped.count;
  const int vw = target.viewportWidth, vh = target.viewportHeight;
  int top, bottom;
  // A flat or back-facing polygon is reported as 0, like a drawn one; 2 is kept for polygons
  // wholly above or below the viewport.
  if (const int rows = PolygonRows(p, count, vh, top, bottom); rows != 0) return rows == 2 ? 2 : 0;

  // Keeps both ends' depths and texture coordinates instead of row steps, since u and v do not
  // change evenly from row to row in perspective.
  auto setup = [&](Edge& e, int a, int next) {
    const ProjectedVertex &A = p[a], &E = p[next];
    StartEdge(e, A, E);
    e.zA = A.depth;
    e.zE = E.depth;
    e.uA = static_cast<float>(p.corner(a).u);
    e.vA = static_cast<float>(p.corner(a).v);
    e.uE = static_cast<float>(p.corner(next).u);
    e.vE = static_cast<float>(p.corner(next).v);
  };
  // Perspective-correct texture coordinates along an edge; linear in the rows where its
  // ends lie at one depth.
  auto edgeUV = [](const Edge& e, float& u, float& v) {
    if (std::fabs(e.zE - e.zA) >= 1.0f) {
      // Texture coordinates are linear in depth, so the depth is recovered from q first. Between
      // depths 100 and 300, halfway down the screen z is 150, which is a quarter of the way
      // through the texture and not half.
      const float z = 1 / e.q;
      u = e.uA + (z - e.zA) * (e.uE - e.uA) / (e.zE - e.zA);
      v = e.vA + (z - e.zA) * (e.vE - e.vA) / (e.zE - e.zA);
    } else {
      const float t = static_cast<float>(e.rowsDone) / static_cast<float>(e.dy);
      u = e.uA + t * (e.uE - e.uA);
      v = e.vA + t * (e.vE - e.vA);
    }
  };

  Edge left, right;
  left.start = right.start = top;
  right.direction = -1;
  const float width = static_cast<float>(tex.width), height = static_cast<float>(tex.height);
  const int wMask = tex.width - 1, hMask = tex.height - 1, shift = tex.widthShift;
  for (int y = p[top].sy > 0 ? p[top].sy : 0; y <= vh - 1 && y < bottom; ++y) {
    // remaining starts at 0, so the first row takes up both edges. Running out of edges ends the
    // polygon normally.
    if (left.remaining <= 0 && !TakeUp(left, p, count, setup)) return 0;
    if (right.remaining <= 0 && !TakeUp(right, p, count, setup)) return 0;
    Advance(left);
    Advance(right);
    Span span;
    if (!RowSpan(left, right, vw, span)) continue;
    float uL, vL, uR, vR;
    edgeUV(left, uL, vL);
    edgeUV(right, uR, vR);
    const int n = span.n, cl = span.cut, drawn = span.drawn;
    float q = span.q;
    const float qStep = span.qStep;
    std::int32_t light = span.light;
    const std::int32_t lightStep = span.lightStep;
    // Scales repeats to texels, still in 16.16: u = 65536 on a texture 64 wide becomes 64 texels.
    const float uSpan = (uR - uL) * width, vSpan = (vR - vL) * height;
    const float uStart = uL * width, vStart = vL * height;
    const float zL = 1 / left.q, zR = 1 / right.q;
    int at = target.PixelIndex(span.left + cl, y);
    const int step = target.ColumnStep();
    // With nearly equal depths at both ends the division by zR - zL would blow up, and linear
    // stepping is accurate there anyway.
    if (std::fabs(zR - zL) > 0.001f) {
      const float toZ = 1 / (zR - zL);
      for (int i = 0; i < drawn; ++i, at += step) {
        if (q > target.depth[at]) {
          target.depth[at] = q;
          // One division per visible pixel recovers the depth; (z - zL) * toZ is then the fraction
          // of the span's texture range.
          const float z = 1 / q;
          const int U = TruncateToInt((z - zL) * uSpan * toZ + uStart);
          const int V = TruncateToInt((z - zL) * vSpan * toZ + vStart);
          const std::uint8_t texel = tex.pixels[((U >> 16) & wMask) + (((V >> 16) & hMask) << shift)];
          target.pixels[at] = Shaded(shade, light, tex.palette[texel]);
        }
        q += qStep;
        light += lightStep;
      }
    } else {
      const std::int32_t uStep = TruncateToInt(uSpan / static_cast<float>(n));
      const std::int32_t vStep = TruncateToInt(vSpan / static_cast<float>(n));
      // The start is moved on by the cut columns, so clipping on the left does not shift the
      // texture.
      DrawLinearSpan(target, tex, shade,
                     {at, step, drawn, q, qStep, light, lightStep, TruncateToInt(uStart) + uStep * cl, uStep,
                      TruncateToInt(vStart) + vStep * cl, vStep});
    }
  }
  return 0;
}

int SoftwareRenderer::DrawPolygonAffine(PolygonView polygon) {
  if (polygon.count < 3 || IsPolygonOffScreen(polygon)) return 0;
  const Texture& tex = currentTexture;
  if (!tex.pixels) return 0;
  const Corners p{polygon, vertices};
  const int count = polygon.count;
  const int vw = target.viewportWidth, vh = target.viewportHeight;
  int top, bottom;
  if (const int rows = PolygonRows(p, count, vh, top, bottom); rows != 0) return rows == 2 ? 2 : 0;

  // 64-bit, because a texture 256 wide at 128 repeats already gives 2^31, one more than a 32-bit
  // int holds.
  const std::int64_t width = tex.width, height = tex.height;
  auto setup = [&](Edge& e, int a, int next) {
    StartEdge(e, p[a], p[next]);
    const std::int64_t uA = width * p.corner(a).u, uE = width * p.corner(next).u;
    const std::int64_t vA = height * p.corner(a).v, vE = height * p.corner(next).v;
    e.u = static_cast<float>(uA);
    e.v = static_cast<float>(vA);
    // Here the texture position moves by a fixed amount per row, which Advance adds and TakeUp
    // multiplies when it skips rows.
    e.uStep = static_cast<std::int32_t>((uE - uA) / e.dy);
    e.vStep = static_cast<std::int32_t>((vE - vA) / e.dy);
  };
  Edge left, right;
  left.start = right.start = top;
  right.direction = -1;
  for (int y = p[top].sy > 0 ? p[top].sy : 0; y <= vh - 1 && y < bottom; ++y) {
    if (left.remaining <= 0 && !TakeUp(left, p, count, setup)) return 0;
    if (right.remaining <= 0 && !TakeUp(right, p, count, setup)) return 0;
    Advance(left);
    Advance(right);
    Span span;
    if (!RowSpan(left, right, vw, span)) continue;
    // Divided by the full span, not by the drawn part; the cut columns are then added to the
    // start.
    const std::int32_t uStep = TruncateToInt((right.u - left.u) / static_cast<float>(span.n));
    const std::int32_t vStep = TruncateToInt((right.v - left.v) / static_cast<float>(span.n));
    DrawLinearSpan(target, tex, shade,
                   {target.PixelIndex(span.left + span.cut, y), target.ColumnStep(), span.drawn, span.q, span.qStep,
                    span.light, span.lightStep, TruncateToInt(left.u) + uStep * span.cut, uStep,
                    TruncateToInt(left.v) + vStep * span.cut, vStep});
  }
  return 0;
}

int SoftwareRenderer::FillPolygon(const ProjectedVertex* points, int count, std::uint16_t colour) {
  return FillFlat(points, count, colour, false);
}

// Blends the points at the front of the vertex buffer, such as those ProjectPoints leaves there.
// The limit keeps out the entries that ClipNear uses.
int SoftwareRenderer::FillPolygonBlend(int count, std::uint16_t colour) {
  return FillFlat(vertices.data(), count < kFirstClipVertex ? count : kFirstClipVertex, colour, true);
}

// Neither tests nor writes depth, so fills cover whatever was drawn before them. There is no
// facing test either: a convex polygon wound the other way has its edges crossed and every row is
// skipped.
int SoftwareRenderer::FillFlat(const ProjectedVertex* points, int count, std::uint16_t colour, bool blend) {
  if (count < 3) return 0;
  int top = 0, bottom = points[0].sy;
  for (int i = 1; i < count; ++i) {
    if (points[i].sy < points[top].sy) top = i;
    if (points[i].sy > bottom) bottom = points[i].sy;
  }
  const int vw = target.viewportWidth, vh = target.viewportHeight;
  if (points[top].sy > vh - 1 || bottom < 0) return 2;
  // A flat fill needs nothing but the columns, which TakeUp sets itself.
  auto setup = [](Edge&, int, int) {};
  Edge left, right;
  left.start = right.start = top;
  right.direction = -1;
  for (int y = points[top].sy > 0 ? points[top].sy : 0; y <= vh - 1 && y < bottom; ++y) {
    if (left.remaining <= 0 && !TakeUp(left, points, count, setup)) return 0;
    if (right.remaining <= 0 && !TakeUp(right, points, count, setup)) return 0;
    Advance(left);
    Advance(right);
    // The same test as in RowSpan: the right edge must reach column 1 and the left edge must start
    // before the last column.
    if (!(left.x < right.x && (left.x >> 16) < vw - 1 && right.x > 0xFFFF)) continue;
    const int from = left.x >> 16 > 0 ? left.x >> 16 : 0;
    const int to = right.x >> 16 < vw - 1 ? right.x >> 16 : vw - 1;
    int at = target.PixelIndex(from, y);
    const int step = target.ColumnStep();
    for (int x = from; x <= to; ++x, at += step) {
      if (blend) {
        const std::uint16_t b = target.pixels[at];
        // Each channel is averaged in place, and the outer masks drop bits shifted into the
        // channel below.
        target.pixels[at] = static_cast<std::uint16_t>((((colour & 0x7C00) + (b & 0x7C00)) >> 1 & 0x7C00) |
                                                       (((colour & 0x03E0) + (b & 0x03E0)) >> 1 & 0x03E0) |
                                                       (((colour & 0x1F) + (b & 0x1F)) >> 1));
      } else {
        target.pixels[at] = colour;
      }
    }
  }
  return 0;
}

}  // namespace teevale2
