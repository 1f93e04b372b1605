/*
 * Draws small hand-made polygons into buffers in memory and checks single pixels, depths and
 * return values, then pins a whole scene by checksum. Corners refer by index to the renderer's
 * shared vertex array, so a test fills or changes the vertices first and draws afterwards. Pixels
 * start at a marker colour that tells undrawn places from drawn ones. The depth buffer outlives
 * each draw, so a test that draws again at the same depth has to refill it first.
 */
#include "golf/engine/software_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/image_checksum.h"
#include "tests/golf/engine/hole_fixture.h"

namespace teevale2 {
namespace {

// A 240 x 320 back buffer and depth buffer, and a 16 x 2 texture whose texel i (first
// row) has colour i x 0x0421 (grey i).
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSinCosTables();
    // 0x1234 is not a grey, so no palette colour of this fixture can be mistaken for an undrawn
    // pixel.
    pixels_.assign(240 * 320, 0x1234);
    depth_.assign(240 * 320, ClearedInverseDepth());
    r_.target.pixels = pixels_.data();
    r_.target.depth = depth_.data();
    for (int i = 0; i < 16; ++i) {
      palette_[i] = static_cast<std::uint16_t>(i * 0x0421);
      texels_[i] = static_cast<std::uint8_t>(i);
      texels_[16 + i] = static_cast<std::uint8_t>(i);
    }
    r_.SetTexture({16, 2, 4, 16, palette_, texels_});
  }
  // Screen-space corner k of a polygon, in the vertex buffer.
  PolygonCorner Put(int k, int sx, int sy, int z, int u, int v, int level = 50) {
    // Slot k is overwritten, so a second polygon built with the same k changes the corners of the
    // first.
    ProjectedVertex& p = r_.vertices[k];
    p.sx = sx;
    p.sy = sy;
    p.z = z;
    // This undoes the projection sx = 120 + x * 240 / z in whole numbers: sx -5 at z 100 gives
    // -125 * 100 / 240 = -52.
    p.x = (sx - 120) * z / 240;
    p.y = 0;
    p.depth = static_cast<float>(z) * 65536;
    p.light = level << 16;
    return {k, u, v};
  }
  // The rectangle x -5 to 10, rows 0 to 10 at depth z, texture left to right one texel a
  // pixel from texel 0.
  TerrainPolygon Band(int z, int level = 50) {
    TerrainPolygon poly;
    poly.count = 4;
    // The corners run top left, bottom left, bottom right, top right. That is counter-clockwise on
    // screen, the direction that gets drawn; the opposite order draws nothing.
    poly.corners[0] = Put(0, -5, 0, z, 0, 0, level);
    poly.corners[1] = Put(1, -5, 10, z, 0, 0, level);
    poly.corners[2] = Put(2, 11, 10, z, 65536, 0, level);
    poly.corners[3] = Put(3, 11, 0, z, 65536, 0, level);
    return poly;
  }
  std::uint16_t At(int x, int y) const { return pixels_[y * 240 + x]; }

  SoftwareRenderer r_;
  std::vector<std::uint16_t> pixels_;
  std::vector<float> depth_;
  std::uint16_t palette_[256] = {};
  std::uint8_t texels_[32] = {};
};

TEST_F(RendererTest, ARowCutOnTheLeftStartsAtColumnZeroAdvanced) {
  TerrainPolygon band = Band(100);
  band.corners[2].u = band.corners[3].u = 65536;  // 16 texels over 16 pixels
  // Moving the right edge from 11 to 10 makes column 10 the last one drawn, so column 11 must keep
  // the marker.
  r_.vertices[2].sx = r_.vertices[3].sx = 10;
  EXPECT_EQ(r_.DrawTerrainPolygon(band), 0);
  for (int y = 0; y < 10; ++y) {
    EXPECT_EQ(At(0, y), palette_[5]) << y;  // five columns cut off, texture advanced by 5
    EXPECT_EQ(At(10, y), palette_[15]) << y;
    EXPECT_EQ(At(11, y), 0x1234) << y;
  }
  EXPECT_EQ(At(0, 10), 0x1234);  // the bottom row is not drawn
  // The buffer holds the inverse of the depth, so a nearer surface has the greater value.
  EXPECT_EQ(depth_[0], 1 / (100.0f * 65536));
}

TEST_F(RendererTest, LightShadesThroughTheTable) {
  // The expected factor is level + 18, at most 64, over 64. Level 46 just reaches 64 and leaves
  // the colour alone; level 30 gives 15 * 48 >> 6 = 11 and level 0 gives 15 * 18 >> 6 = 4.
  const struct {
    int level;
    std::uint16_t colour;  // of texel 15 (every channel 15)
  } cases[] = {{50, 15 * 0x0421}, {46, 15 * 0x0421}, {0, (15 * 18 >> 6) * 0x0421}, {30, (15 * 48 >> 6) * 0x0421}};
  for (const auto& c : cases) {
    // The bands all lie at depth 100, and an equal depth is refused, so without this refill the
    // second case would still show the first one's colour.
    std::fill(depth_.begin(), depth_.end(), ClearedInverseDepth());
    TerrainPolygon band = Band(100, c.level);
    r_.vertices[2].sx = r_.vertices[3].sx = 10;
    r_.DrawTerrainPolygon(band);
    EXPECT_EQ(At(10, 5), c.colour) << c.level;
  }
}

TEST_F(RendererTest, TheDepthTestIsStrict) {
  TerrainPolygon band = Band(100);
  std::fill(depth_.begin(), depth_.end(), 1 / (100.0f * 65536));
  r_.DrawTerrainPolygon(band);
  EXPECT_EQ(At(3, 3), 0x1234);
  // A stored depth of 101 is farther than the band's 100, so the same band now passes.
  std::fill(depth_.begin(), depth_.end(), 1 / (101.0f * 65536));
  r_.DrawTerrainPolygon(band);
  EXPECT_NE(At(3, 3), 0x1234);
}

TEST_F(RendererTest, NothingDrawnForAReversedPolygonOrOneBelowTheView) {
  TerrainPolygon band = Band(100);
  std::reverse(band.corners, band.corners + 4);
  // The result is 0 here as well as for a polygon that was drawn, so only the pixels tell the two
  // apart.
  EXPECT_EQ(r_.DrawTerrainPolygon(band), 0);
  TerrainPolygon triangle;
  triangle.count = 3;
  triangle.corners[0] = Put(0, 10, 10, 100, 0, 0);
  triangle.corners[1] = Put(1, 60, 60, 100, 0, 0);  // clockwise on screen
  triangle.corners[2] = Put(2, 10, 60, 100, 0, 0);
  EXPECT_EQ(r_.DrawTerrainPolygon(triangle), 0);
  // These corners run counter-clockwise, so the direction does not reject the triangle; its rows
  // start at 330, below the last row 319, and that gives the result 2.
  triangle.corners[0] = Put(0, 10, 330, 100, 0, 0);
  triangle.corners[1] = Put(1, 10, 380, 100, 0, 0);
  triangle.corners[2] = Put(2, 60, 380, 100, 0, 0);
  EXPECT_EQ(r_.DrawTerrainPolygon(triangle), 2);
  EXPECT_TRUE(std::all_of(pixels_.begin(), pixels_.end(), [](std::uint16_t p) { return p == 0x1234; }));
}

TEST_F(RendererTest, NearClippingCutsATriangleIntoAQuad) {
  // View-space corners: one behind the near plane (z 2), two beyond it.
  const int z[3] = {2, 40, 40};
  const int x[3] = {0, -20, 20};
  TerrainPolygon tri;
  tri.count = 3;
  for (int k = 0; k < 3; ++k) {
    ProjectedVertex& v = r_.vertices[k];
    v = {x[k], -10, z[k], 0, 0, static_cast<float>(z[k]) * 65536, 40 << 16};
    tri.corners[k] = {k, k * 65536, 0};
  }
  // The walk starts with the edge from the last corner to the first. Edges 2-0 and 0-1 each cross
  // the near plane at z 7 and give a new vertex, corner 0 drops out, and corners 1 and 2 stay,
  // which makes four.
  const PolygonView clipped = r_.ClipNear({tri.corners, 3});
  ASSERT_EQ(clipped.count, 4);
  EXPECT_EQ(clipped.corners[0].vertex, kFirstClipVertex);  // on the edge from corner 2 to 0
  EXPECT_EQ(clipped.corners[1].vertex, kFirstClipVertex + 1);
  EXPECT_EQ(clipped.corners[2].vertex, 1);
  EXPECT_EQ(clipped.corners[3].vertex, 2);
  const ProjectedVertex& made = r_.vertices[kFirstClipVertex];
  EXPECT_EQ(made.z, 7);
  EXPECT_EQ(made.depth, 7.0f * 65536);
  EXPECT_EQ(made.x, 2);  // g = 5 / 38 of the way to (20, 40)
  // With x 2 and z 7 this is 120 + 480 / 7 = 188, so a made vertex is projected as well as
  // interpolated.
  EXPECT_EQ(made.sx, 120 + 2 * 240 / 7);
  EXPECT_EQ(clipped.corners[0].u, static_cast<int>(5.0f / 38 * (2 * 65536)));

  r_.vertices[1].z = r_.vertices[2].z = 3;
  // The corners now have z 2, 3 and 3, all nearer than 7, so nothing is left.
  EXPECT_EQ(r_.ClipNear({tri.corners, 3}).count, 0);
  for (int k = 0; k < 3; ++k) r_.vertices[k].z = 50;
  // With no corner to cut, the view points at the caller's own corners, which must therefore
  // outlive it.
  EXPECT_EQ(r_.ClipNear({tri.corners, 3}).corners, tri.corners);
}

TEST_F(RendererTest, ACornerNearerThan31TakesThePerspectivePath) {
  // A deep triangle: affine and perspective texturing differ inside it.
  auto draw = [&](int nearZ, bool affine) {
    // The checksum covers the whole image and the depth test sees earlier draws, so both buffers
    // start afresh each time.
    std::fill(pixels_.begin(), pixels_.end(), 0x1234);
    std::fill(depth_.begin(), depth_.end(), ClearedInverseDepth());
    TerrainPolygon tri;
    tri.count = 3;
    tri.corners[0] = Put(0, 120, 100, 400, 0, 0);
    tri.corners[1] = Put(1, 20, 300, nearZ, 0, 0);
    tri.corners[2] = Put(2, 220, 300, nearZ, 16 * 65536, 0);
    if (affine) r_.DrawPolygonAffine({tri.corners, 3});
    else r_.DrawTerrainPolygon(tri);
    return handheld::testing::ImageChecksum<std::uint16_t>(pixels_);
  };
  // At 31 both routes must give the same image; at 30 they must differ, which also shows that the
  // triangle is deep enough to tell them apart.
  EXPECT_EQ(draw(31, false), draw(31, true));
  EXPECT_NE(draw(30, false), draw(30, true));
}

TEST_F(RendererTest, OffScreenByTheSideRatio) {
  const struct {
    int x0, x1;
    int off;
  } cases[] = {{-100, 100, 0}, {900, 1000, 1}, {-1000, -900, 1}, {800, 1000, 0}, {-850, -820, 0}};
  for (const auto& c : cases) {
    // The screen positions stay 0, so the answer has to come from the view-space x and z.
    r_.vertices[0] = {c.x0, 0, 100, 0, 0, 0, 0};
    r_.vertices[1] = {c.x1, 0, 100, 0, 0, 0, 0};
    const PolygonCorner corners[2] = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(r_.IsPolygonOffScreen({corners, 2}), c.off) << c.x0;
  }
}

TEST_F(RendererTest, LandscapeTurnsTheRowsUpTheColumns) {
  r_.target.landscape = true;
  r_.target.viewportWidth = 320;
  r_.target.viewportHeight = 240;
  TerrainPolygon band = Band(100);
  r_.vertices[2].sx = r_.vertices[3].sx = 10;
  r_.DrawTerrainPolygon(band);
  // Landscape point (x, y) lies at column y, row 319 - x.
  EXPECT_EQ(At(3, 319 - 0), palette_[5]);
  EXPECT_EQ(At(3, 319 - 10), palette_[15]);
  // This is landscape point (0, 10), the band's bottom row, which stays undrawn when turned too.
  EXPECT_EQ(At(10, 319), 0x1234);
}

TEST_F(RendererTest, FlatFillsCoverTheirRowsWithoutDepth) {
  ProjectedVertex square[4];
  const int xy[4][2] = {{10, 10}, {10, 20}, {30, 20}, {30, 10}};
  for (int k = 0; k < 4; ++k) square[k].sx = xy[k][0], square[k].sy = xy[k][1];
  r_.FillPolygon(square, 4, 0x7FFF);
  EXPECT_EQ(At(10, 10), 0x7FFF);
  // Columns 10 and 30 are both filled, but of rows 10 to 20 the last is left out.
  EXPECT_EQ(At(30, 19), 0x7FFF);
  EXPECT_EQ(At(31, 15), 0x1234);
  EXPECT_EQ(At(15, 20), 0x1234);
  EXPECT_EQ(depth_[10 * 240 + 10], ClearedInverseDepth());
  // The blending fill takes its corners from the renderer's own vertices, not from an array passed
  // in.
  for (int k = 0; k < 4; ++k) r_.vertices[k] = square[k];
  r_.FillPolygonBlend(4, 0);
  // Each channel goes from 31 to 31 / 2 = 15, and three channels of 15 make 0x3DEF.
  EXPECT_EQ(At(12, 12), 0x3DEF);  // halfway from white to black
}

// A fixed scene, the tiny hole seen from above one corner, pixel for pixel: any change to
// the transforms, clipping, texturing, shading or depth test shows here.
TEST_F(RendererTest, AFixedSceneDrawsTheSamePixels) {
  HoleModel hole;
  ASSERT_TRUE(testing::LoadRecords(hole, testing::TinyHoleRecords()));
  Matrix4 view;
  view.Translate(-20, -60, 10);
  view.RotateY(-30);
  view.RotateX(-25);
  // Both matrices must be set before the vertices are transformed, and the vertices transformed
  // and lit before the triangles that refer to them are drawn.
  r_.SetViewMatrix(view);
  r_.SetModelMatrix(Matrix4());
  const auto vertices = hole.vertices();
  r_.TransformVertices(vertices.data(), static_cast<int>(vertices.size()));
  r_.SetVertexLights({1, -1, 1}, vertices.data(), static_cast<int>(vertices.size()));
  for (const TerrainTriangle& t : hole.triangles()) r_.DrawTerrainPolygon(t);
  const int drawn = static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [](std::uint16_t p) { return p != 0x1234; }));
  // More than 20000 of the 76800 pixels must be drawn, so a nearly empty picture fails with a
  // count that says more than a checksum.
  EXPECT_GT(drawn, 20000);
  EXPECT_EQ(handheld::testing::ImageChecksum<std::uint16_t>(pixels_), 4213517573515653345u);
  // The depths are compared as exact floats, so even a rounding change that leaves the colours
  // alone fails here.
  EXPECT_EQ(handheld::testing::ImageChecksum<float>(depth_), 5161718345938431933u);
}

}  // namespace
}  // namespace teevale2
