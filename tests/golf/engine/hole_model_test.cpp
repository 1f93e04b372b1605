/*
 * Checks the hole model against the tiny hole, whose plane y = x / 10 lets expected heights,
 * normals and terrain be worked out by hand. The first group loads good records and queries
 * triangles, ground, objects, trees and map bounds. The validation group damages one field at a
 * time and expects the load to be refused and the model left empty, then covers the clamped light
 * and loading from a module's resources.
 */
#include "golf/engine/hole_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "support/bundled_resources.h"
#include "tests/golf/engine/hole_fixture.h"

namespace teevale2 {
namespace {

using testing::LoadRecords;
using testing::TinyHoleRecords;

// A failed ASSERT in SetUp keeps the test body from running, so the tests can take a loaded hole
// for granted.
class HoleModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSinCosTables();
    testing::SetTinyTreeSizes(hole_);
    ASSERT_TRUE(LoadRecords(hole_, TinyHoleRecords()));
  }
  HoleModel hole_;
};

// A keyword counts wherever it stands in the name. Rough wins over green in "rough_green", and a
// name with no keyword, such as "m_tee", is rough too.
TEST(HoleMaterials, KindByNameAndTheOutOfBoundsRough) {
  const struct {
    const char* name;
    TerrainKind kind;
  } cases[] = {{"m_rough", kRough},   {"m_rough_a", kRough}, {"m_FAIRWAY", kFairway}, {"m_water", kWater},
               {"m_green", kGreen},   {"m_SAND", kBunker},   {"deep_bunker", kBunker}, {"m_tee", kRough},
               {"rough_green", kRough}};
  for (const auto& c : cases) EXPECT_EQ(HoleModel::KindOfMaterial(c.name), c.kind) << c.name;

  // The first short rough name is out of bounds; a hole without one has none.
  HoleModel hole;
  ASSERT_TRUE(LoadRecords(hole, TinyHoleRecords()));
  EXPECT_EQ(hole.outOfBoundsMaterial(), 5);
  // Loads into the same model, so the 5 found before must not linger. Only the names change; there
  // are still six, which keeps the triangles' material indices valid.
  ASSERT_TRUE(hole.LoadRecords(
      golfcourse::WriteHoleRecords(testing::TinyHoleMesh(), {"g", "f", "s", "m_rough_a", "w", "m_rough_b"}).materials,
      TinyHoleRecords().vertices, TinyHoleRecords().triangles, TinyHoleRecords().objects));
  EXPECT_EQ(hole.outOfBoundsMaterial(), 0);  // "g": no keyword, rough, short
}

// A point on a shared edge belongs to every triangle touching it, and the lowest number wins.
// (150, 190) lies in the last cell, 50 along x and 90 along z, so it falls in that cell's second
// half, triangle 7.
TEST_F(HoleModelTest, TrianglesAreFoundInFileOrderEdgesIncluded) {
  EXPECT_EQ(hole_.FindTriangle(60, 20), 0);
  EXPECT_EQ(hole_.FindTriangle(20, 60), 1);
  EXPECT_EQ(hole_.FindTriangle(50, 50), 0);    // on the diagonal both share
  EXPECT_EQ(hole_.FindTriangle(100, 100), 0);  // a corner of six triangles
  EXPECT_EQ(hole_.FindTriangle(100, 50), 0);   // the edge between cells: the first cell's
  EXPECT_EQ(hole_.FindTriangle(150, 190), 7);
  EXPECT_EQ(hole_.FindTriangle(201, 50), -1);
  EXPECT_EQ(hole_.FindTriangle(-1, 0), -1);
}

TEST_F(HoleModelTest, GroundQueriesOnAndOffTheMesh) {
  EXPECT_NEAR(hole_.HeightAt(55.5f, 31), 5.55f, 1e-4);
  EXPECT_NEAR(hole_.HeightAt(180, 190), 18, 1e-4);
  EXPECT_EQ(hole_.HeightAt(-50, 20), 20.0f);  // off the mesh: vertex 2's height

  EXPECT_EQ(hole_.TerrainAt(60, 20), kFairway);
  // outOfBounds() reports on the latest TerrainAt call, so each check must directly follow its
  // query. Triangle 0 is fairway here; (150, 190) below lies in triangle 7, whose material 5 is
  // the out-of-bounds rough.
  EXPECT_EQ(hole_.outOfBounds(), 0);
  EXPECT_EQ(hole_.TerrainAt(160, 30), kRough);
  EXPECT_EQ(hole_.TerrainAt(130, 60), kBunker);
  EXPECT_EQ(hole_.TerrainAt(150, 190), kRough);
  EXPECT_EQ(hole_.outOfBounds(), 1);
  EXPECT_EQ(hole_.TerrainAt(-5, 5), kRough);
  // IsOutOfBounds takes its own point, and a point off the mesh counts as out.
  EXPECT_EQ(hole_.IsOutOfBounds(-5, 5), 1);
  EXPECT_EQ(hole_.IsOutOfBounds(60, 20), 0);

  // The plane's normal points down (the physics reads gy = -n.y); off the mesh it is level.
  const Vec3 n = hole_.SlopeAt(60, 20);
  // The plane y = x / 10 has the downward normal (0.1, -1, 0), whose length is the square root of
  // 1.01.
  EXPECT_NEAR(n.y, -1 / std::sqrt(1.01), 1e-6);
  EXPECT_NEAR(n.x, 0.1 / std::sqrt(1.01), 1e-6);
  const Vec3 flat = hole_.SlopeAt(500, 500);
  EXPECT_EQ(flat.x, 0);
  EXPECT_EQ(flat.y, -1);
  EXPECT_EQ(flat.z, 0);
  for (const TriangleInfo& t : hole_.triangleInfo()) EXPECT_LT(t.ny, 0);
}

TEST_F(HoleModelTest, ObjectsStandOnTheGround) {
  const Vec3 tee = hole_.GetTee(), pin = hole_.GetPin();
  EXPECT_EQ(tee.x, 50);
  EXPECT_NEAR(tee.y, 5, 1e-4);
  EXPECT_NEAR(pin.y, 15, 1e-4);
  EXPECT_EQ(hole_.treeGround()[0], 10);
  EXPECT_EQ(hole_.AimPointCount(), 1);
  EXPECT_EQ(hole_.AimPoint(0).y, 77);  // the stored height, as it is
  // An index past the last aim point gives the pin.
  EXPECT_EQ(hole_.AimPoint(1).x, pin.x);
  // The hole has a single drop point, so it is the nearest from anywhere; its height comes out as
  // the ground's 2, not the 0 passed in.
  const Vec3 drop = hole_.NearestDropPoint({180, 0, 180});
  EXPECT_EQ(drop.x, 20);
  EXPECT_NEAR(drop.y, 2, 1e-4);

  // Texture coordinates are fixed to the ground: one repeat every 35 units.
  const PolygonCorner& corner = hole_.triangles()[0].corners[0];
  // The corner lies at x = 0, z = 0, so 256 and 113 are the bare offsets. The result is 16.16
  // fixed point, truncated: u is about 1.674 repeats, or 109725.
  EXPECT_EQ(corner.u, static_cast<std::int32_t>((256 / 35.0 - 5.64) * 65536));
  EXPECT_EQ(corner.v, static_cast<std::int32_t>((113 / 35.0 - 24.51) * 65536));
  // Truncation goes toward zero: -5.64 * 65536 is about -369623.04, which flooring would turn into
  // -369624.
  EXPECT_EQ(static_cast<std::int32_t>(((-256 + 256) / 35.0 - 5.64) * 65536), -369623);
}

TEST_F(HoleModelTest, HitTreeTellsTrunkCrownAndMiss) {
  // Tree at (100, 100) on ground 10: 109 high, crown 40 from the top, 24 wide.
  Vec3 offset;
  EXPECT_EQ(hole_.HitTree({101, 40.5f, 100}, offset, 10.1f), 1);
  EXPECT_EQ(offset.x, 1);
  // The offset comes back in whole units, with the fraction of the height above ground dropped.
  EXPECT_EQ(offset.y, 30);
  EXPECT_EQ(hole_.HitTree({105, 80, 100}, offset, 10), 2);   // radius 11 at 70 above
  // 12 units to the side is beyond the radius of 11 at this height, while the 5 units of the check
  // before are within it.
  EXPECT_EQ(hole_.HitTree({112, 80, 100}, offset, 10), 0);
  EXPECT_EQ(hole_.HitTree({100, 130, 100}, offset, 10), 0);  // above the tree
  EXPECT_EQ(hole_.HitTree({100, 5, 100}, offset, 10), 0);    // below the ground
  // Hiding the tree makes the very point that hit the trunk above a miss.
  hole_.treeHidden()[0] = 1;
  EXPECT_EQ(hole_.HitTree({101, 40.5f, 100}, offset, 10.1f), 0);
}

TEST_F(HoleModelTest, MapBoundsAreTheVerticesBox) {
  int x, z, w, d;
  hole_.SetMapMapping(x, z, w, d);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
  // Both ends count, so 0 to 200 is 201 wide.
  EXPECT_EQ(w, 201);
  EXPECT_EQ(d, 201);
  HoleModel empty;
  empty.SetMapMapping(x, z, w, d);
  // With no vertices the search limits stay at their starting values, and the width is -100000 -
  // 100000 + 1. Callers must not take it for a real size.
  EXPECT_EQ(x, 100000);
  EXPECT_EQ(w, -199999);
}

// Stores v with its low byte first: 2101, or 0x0835, becomes 35 08 00 00. The shift is done
// unsigned so that negative values keep their bit pattern; four bytes must exist from at onward.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

TEST(HoleValidation, AHoleThatDoesNotFitIsRefused) {
  using Records = golfcourse::HoleRecords;
  // The offsets follow the record layout: a 4-byte count, then the entries. A triangle holds a
  // material byte and three 16-bit vertex indices, so copying bytes 7 and 8 over 9 and 10 makes
  // two corners the same. The indices 6 and 9 are the first past the six materials and nine
  // vertices.
  const struct {
    const char* what;
    std::function<void(Records&)> spoil;
  } cases[] = {
      {"materials over room", [](Records& r) { Put32(r.materials, 0, 32); }},
      {"no materials", [](Records& r) { Put32(r.materials, 0, 0); }},
      {"name without its end", [](Records& r) { std::memset(&r.materials[4], 'a', 32); }},
      {"materials cut short", [](Records& r) { r.materials.resize(100); }},
      {"vertices over room", [](Records& r) { Put32(r.vertices, 0, 2101); }},
      {"two vertices", [](Records& r) { Put32(r.vertices, 0, 2); }},
      {"vertices cut short", [](Records& r) { r.vertices.pop_back(); }},
      {"vertex outside the box", [](Records& r) { r.vertices[4] = 0xA0, r.vertices[5] = 0x0F; }},  // x 4000
      {"triangles over room", [](Records& r) { Put32(r.triangles, 0, 4301); }},
      {"no triangles", [](Records& r) { Put32(r.triangles, 0, 0); }},
      {"material index past the list", [](Records& r) { r.triangles[4] = 6; }},
      {"vertex index past the list", [](Records& r) { r.triangles[5] = 9; }},
      {"triangle without ground area", [](Records& r) { r.triangles[9] = r.triangles[7], r.triangles[10] = r.triangles[8]; }},
      {"objects cut short", [](Records& r) { r.objects.pop_back(); }},
      {"negative tree count", [](Records& r) { Put32(r.objects, 56, -1); }},
      {"tree kind 4", [](Records& r) { Put32(r.objects, 60 + 24, 4); }},
      {"tee outside the box", [](Records& r) { Put32(r.objects, 0, -9000); }},
      {"missing record", [](Records& r) { r.objects.clear(); }},
  };
  for (const auto& c : cases) {
    // Each case starts from fresh records, so only its own damage can cause the refusal.
    Records records = TinyHoleRecords();
    c.spoil(records);
    HoleModel hole;
    EXPECT_FALSE(LoadRecords(hole, records)) << c.what;
    EXPECT_FALSE(hole.loaded()) << c.what;
    // A refusal must leave nothing behind, even where the bad field is in the objects and the
    // triangles were good.
    EXPECT_EQ(hole.FindTriangle(50, 50), -1) << c.what;
    EXPECT_TRUE(hole.trees().empty()) << c.what;
  }
}

TEST(HoleValidation, ALightBeyondTheShadeTableIsTheBrightest) {
  golfcourse::HoleRecords records = TinyHoleRecords();
  // Skips the 4-byte count and the first vertex's three 16-bit coordinates to reach its light. The
  // 200 is limited to 63, and vertex 1 keeps its 40.
  records.vertices[4 + 6] = 200;
  HoleModel hole;
  ASSERT_TRUE(LoadRecords(hole, records));
  EXPECT_EQ(hole.vertices()[0].light, 63 << 16);
  EXPECT_EQ(hole.vertices()[1].light, 40 << 16);
}

// The ids follow 2101 + 10 * hole + part: hole 2 starts at 2121 and hole 3 at 2131, so the absent
// objects of hole 3 would be 2134.
TEST(HoleValidation, LoadReadsTheFourResourcesOfAModule) {
  const golfcourse::HoleRecords r = TinyHoleRecords();
  const std::vector<std::uint8_t>* parts[4] = {&r.materials, &r.vertices, &r.triangles, &r.objects};
  std::vector<handheld::ResourceEntry> entries;
  for (int k = 0; k < 4; ++k) {
    // Hole index 2 is whole; hole 3 lacks its objects.
    entries.push_back({u"FILE", 0, nullptr, static_cast<std::uint16_t>(2121 + k), parts[k]->data(),
                       static_cast<std::uint32_t>(parts[k]->size())});
    if (k < 3) {
      entries.push_back({u"FILE", 0, nullptr, static_cast<std::uint16_t>(2131 + k), parts[k]->data(),
                         static_cast<std::uint32_t>(parts[k]->size())});
    }
  }
  handheld::testing::HeadlessDevice device;
  // The table points into entries, which must not grow from here on.
  const handheld::ResourceTable table{entries.data(), entries.size()};
  HMODULE module = handheld::ModuleHandle(table);
  HoleModel hole;
  EXPECT_TRUE(hole.Load(module, 2));
  EXPECT_EQ(hole.triangles().size(), 8u);
  EXPECT_FALSE(hole.Load(module, 3));
  EXPECT_FALSE(hole.Load(module, 0));
  EXPECT_FALSE(hole.Load(module, 19));
  // The good load of hole 2 does not survive the failed ones after it.
  EXPECT_FALSE(hole.loaded());
  EXPECT_TRUE(HoleModel::IsPlayable(module, 2));
  EXPECT_FALSE(HoleModel::IsPlayable(module, 3));
}

}  // namespace
}  // namespace teevale2
