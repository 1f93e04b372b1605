// A hole of the golf course: a textured triangle mesh with per-vertex light, the
// materials that tell the terrain under the ball, the tee and the pin, trees, drop points
// for balls that end in water and aim points for the computer player.
//
// A hole comes from four "FILE" resources of the course's module (materials, vertices,
// triangles, objects, at 2101 + 10 x index onwards). They are outside input: Load checks
// every count, index and name against the room below and refuses a hole that does not
// fit, leaving the model empty, so no query ever reads past what was loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "golf/engine/math3d.h"
#include "golf/engine/render_types.h"
#include "handheld/types.h"

namespace teevale2 {

class GolfDisplay;
struct TxrPicture;

enum TerrainKind : std::int32_t { kRough = 0, kFairway = 1, kWater = 2, kGreen = 3, kBunker = 4 };
inline constexpr int kTerrainKinds = 5;

// 28 bytes in the objects record.
struct HoleObject {
  std::int32_t x = 0, y = 0, z = 0;
  std::int32_t unused[3] = {0, 0, 0};
  std::int32_t kind = 0;
};

// The plane and ground box of a triangle; the normal's y is negative for a triangle wound
// counter-clockwise seen from above (x to the right, z upwards).
struct TriangleInfo {
  std::int32_t minX, minZ, maxX, maxZ;
  float nx, ny, nz, d;
};

inline constexpr int kHoleResourceBase = 2101;
inline constexpr int kPracticeGreenIndex = 18;
// The coordinate box that keeps the renderer's fixed-point products in range.
inline constexpr int kHoleCoordinateLimit = 3500;

class HoleModel {
 public:
  static constexpr int kMaxMaterials = 31;
  static constexpr int kMaxVertices = 2100;
  static constexpr int kMaxTriangles = 4300;
  static constexpr int kMaxTrees = 310;
  static constexpr int kMaxListed = 310;  // drop points, aim points
  static constexpr int kTreeKinds = 4;
  static constexpr int kTreeNearLimit = 24;

  // Finds a material's texture ("<name>.txr"); the texture may stay empty in tests.
  using TextureFinder = std::function<Texture(const std::string& pictureName)>;

  // `treeSizes` are the pictures' widths and heights of tree kinds 0 to 3.
  HoleModel();
  void SetTreeSizes(const int (&widths)[kTreeKinds], const int (&heights)[kTreeKinds]);
  void SetTextureFinder(TextureFinder finder) { findTexture_ = std::move(finder); }

  // Reads hole `index` (0 to 17, 18 the practice green) from `module`. False, with an
  // empty model, when any of its four resources is missing or does not fit.
  bool Load(HMODULE module, int index);
  // Whether hole `index` of `module` would load: the course's holes are checked when the
  // course is loaded, so that one that does not fit is never offered.
  static bool IsPlayable(HMODULE module, int index);
  // The same from the four records' bytes.
  bool LoadRecords(std::span<const std::uint8_t> materials, std::span<const std::uint8_t> vertices,
                   std::span<const std::uint8_t> triangles, std::span<const std::uint8_t> objects);
  bool loaded() const { return loaded_; }

  // Ground queries, on ground coordinates x and z.
  int FindTriangle(int x, int z) const;
  float HeightAt(float x, float z) const;
  TerrainKind TerrainAt(int x, int z);
  Vec3 SlopeAt(int x, int z) const;
  int IsOutOfBounds(int x, int z);
  int outOfBounds() const { return outOfBounds_; }

  Vec3 GetTee() const;
  Vec3 GetPin() const;
  Vec3 NearestDropPoint(const Vec3& from) const;
  Vec3 AimPoint(int n) const;
  int AimPointCount() const { return static_cast<int>(aimPoints_.size()); }

  // 0 no tree, 1 trunk, 2 crown; `offset` is the ball's position from the tree's base.
  int HitTree(const Vec3& ball, Vec3& offset, float ground) const;

  // The vertices' bounding box for the hole map: min x, min z, width, depth.
  void SetMapMapping(int& x, int& z, int& width, int& depth) const;

  void BuildTriangleData();

  // Looks up the object pictures (trees, flags, cup, markers) and takes the material
  // textures from the display's picture pack from now on.
  void FindPictures(GolfDisplay& display);

  // What drawing the hole needs to know of the ball, the scene and the camera.
  struct View {
    Vec3 ball;
    int ballState = 0;
    Vec3 pin;
    float yardScale = 1;
    float cameraPitch = 0;
    int viewPreset = 0;
  };
  // The terrain, the slope grid on the green, the trees, the flag and the marker.
  void Draw(GolfDisplay& display, const View& view);
  // Sprite kinds: 0 to 3 trees, 4 to 6 flags, 7 cup, 8 ball marker, 9 flag from above,
  // 10 pin marker. 1 when drawn.
  int DrawBillboard(GolfDisplay& display, const Vec3& point, int kind, float scale, const View& view);
  static constexpr int kSpriteKinds = 11;

  // The mesh and objects, for drawing and for the course tools' checks.
  std::span<const HoleVertex> vertices() const { return vertices_; }
  std::span<const TerrainTriangle> triangles() const { return triangles_; }
  std::span<const TriangleInfo> triangleInfo() const { return info_; }
  std::span<const TerrainKind> materialKinds() const { return {materialKinds_, static_cast<std::size_t>(materialCount_)}; }
  const Texture& materialTexture(int material) const { return textures_[material]; }
  int outOfBoundsMaterial() const { return outOfBoundsMaterial_; }
  std::span<const HoleObject> trees() const { return trees_; }
  std::span<const HoleObject> dropPoints() const { return dropPoints_; }
  std::span<const std::int32_t> treeGround() const { return treeGround_; }
  std::vector<std::uint8_t>& treeHidden() { return treeHidden_; }

  static TerrainKind KindOfMaterial(const char* name);
  static bool ContainsNoCase(const char* text, const char* word);

 private:
  void Clear();
  // The vertices' baked light into the display's vertex buffer.
  void SetVertexLights();
  bool ReadMaterials(std::span<const std::uint8_t> bytes);
  bool ReadVertices(std::span<const std::uint8_t> bytes);
  bool ReadTriangles(std::span<const std::uint8_t> bytes);
  bool ReadObjects(std::span<const std::uint8_t> bytes);
  bool PointInTriangle(int triangle, int x, int z) const;

  bool loaded_ = false;
  int materialCount_ = 0;
  TerrainKind materialKinds_[kMaxMaterials] = {};
  Texture textures_[kMaxMaterials] = {};
  int outOfBoundsMaterial_ = -1;
  int outOfBounds_ = 0;
  std::vector<HoleVertex> vertices_;
  std::vector<TerrainTriangle> triangles_;
  std::vector<TriangleInfo> info_;
  HoleObject tee_, pin_;
  std::vector<HoleObject> trees_, dropPoints_, aimPoints_;
  std::vector<std::int32_t> treeGround_;
  std::vector<std::uint8_t> treeHidden_;
  float teeGround_ = 0, pinGround_ = 0;
  int treeWidth_[kTreeKinds] = {};
  int treeHeight_[kTreeKinds] = {};
  static constexpr int kCrownHeight[kTreeKinds] = {67, 122, 67, 107};
  TextureFinder findTexture_;
  GolfDisplay* display_ = nullptr;  // gets the vertex lights at each load
  const TxrPicture* sprites_[kSpriteKinds] = {};
  int largestBallHeight_ = 0;
};

// A float truncated toward zero to an int, with NaN and values beyond the int range held
// at 0 and the ends, so that a ball flung far away never makes the conversion undefined.
int TruncateToInt(double value);

}  // namespace teevale2
