// Reading a hole's four resources into the HoleModel, refusing any that does not fit.
#include <cmath>
#include <cstring>

#include "golf/engine/hole_model.h"
#include "handheld/resources.h"

namespace teevale2 {

namespace {

// A cursor over one resource that never reads past its end: a read beyond it fails the
// whole record.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  // Zero after a failed read, so a size check against it refuses any further non-empty list.
  std::size_t remaining() const { return ok_ ? bytes_.size() - at_ : 0; }

  const std::uint8_t* TakeBytes(std::size_t n) {
    // at_ never exceeds the size, so this subtraction cannot wrap, whereas at_ + n could. A
    // failure is permanent: later reads also return null or zero, which lets callers read several
    // fields and test ok() once.
    if (!ok_ || n > bytes_.size() - at_) {
      ok_ = false;
      return nullptr;
    }
    const std::uint8_t* p = bytes_.data() + at_;
    at_ += n;
    return p;
  }
  std::uint8_t ReadByte() {
    const std::uint8_t* p = TakeBytes(1);
    return p ? p[0] : 0;
  }
  std::uint16_t ReadUInt16() {
    const std::uint8_t* p = TakeBytes(2);
    // The low byte comes first: 0x34, 0x12 reads as 0x1234.
    return p ? static_cast<std::uint16_t>(p[0] | p[1] << 8) : 0;
  }
  std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
  std::int32_t ReadInt32() {
    const std::uint8_t* p = TakeBytes(4);
    if (!p) return 0;
    // Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not
    // shift into the sign of an int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// These sizes must match what the readers take: a vertex is three 16-bit numbers and a light byte,
// a triangle a material byte and three 16-bit indices, an object seven 32-bit numbers.
constexpr std::size_t kMaterialNameBytes = 32;
constexpr std::size_t kVertexBytes = 7;
constexpr std::size_t kTriangleBytes = 7;
constexpr std::size_t kObjectBytes = 28;

// Both limits are allowed. Height is not checked here.
bool InCoordinateBox(std::int32_t x, std::int32_t z) {
  return x >= -kHoleCoordinateLimit && x <= kHoleCoordinateLimit && z >= -kHoleCoordinateLimit &&
         z <= kHoleCoordinateLimit;
}

// Fields are read in record order. A short record leaves zeros, so the caller has to test ok()
// before trusting the object.
HoleObject ReadObject(RecordReader& in) {
  HoleObject o;
  o.x = in.ReadInt32();
  o.y = in.ReadInt32();
  o.z = in.ReadInt32();
  for (std::int32_t& u : o.unused) u = in.ReadInt32();
  o.kind = in.ReadInt32();
  return o;
}

// A counted list of objects, each on the ground inside the coordinate box.
bool ReadObjectList(RecordReader& in, std::vector<HoleObject>& out, int room) {
  const std::int32_t count = in.ReadInt32();
  // The negative test comes before the cast, which would turn -1 into a huge size. The byte test
  // refuses a short list before anything is stored: 2 objects need 56 bytes.
  if (!in.ok() || count < 0 || count > room || static_cast<std::size_t>(count) * kObjectBytes > in.remaining()) {
    return false;
  }
  out.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    out.push_back(ReadObject(in));
    if (!InCoordinateBox(out.back().x, out.back().z)) return false;
  }
  return in.ok();
}

// Texture coordinates: one repeat every 35 units, in 16.16.
std::int32_t TextureU(std::int32_t x) { return static_cast<std::int32_t>(((x + 256) / 35.0 - 5.64) * 65536); }
// At z = -113 the result is -24.51 repeats, and at z = -78, 35 units on, -23.51, which is 65536
// more.
std::int32_t TextureV(std::int32_t z) { return static_cast<std::int32_t>(((z + 113) / 35.0 - 24.51) * 65536); }

// Returns a view of the resource's bytes, not a copy. A missing resource gives an empty span,
// which then fails at the first count or object read, so Load needs no test of its own.
std::span<const std::uint8_t> FileResource(HMODULE module, int id) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCE(id), u"FILE");
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
}

}  // namespace

int TruncateToInt(double value) {
  // NaN must be caught first, because both range comparisons are false for it and it would reach
  // the cast.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int.
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Room for the largest hole is reserved once. The readers refuse larger counts, so filling these
// lists never reallocates them.
HoleModel::HoleModel() {
  vertices_.reserve(kMaxVertices);
  triangles_.reserve(kMaxTriangles);
  info_.reserve(kMaxTriangles);
}

// Supplies the sizes HitTree needs when no pictures are loaded; FindPictures overwrites them.
void HoleModel::SetTreeSizes(const int (&widths)[kTreeKinds], const int (&heights)[kTreeKinds]) {
  for (int k = 0; k < kTreeKinds; ++k) {
    treeWidth_[k] = widths[k];
    treeHeight_[k] = heights[k];
  }
}

// Empties the hole but keeps the tree sizes, sprites, display and texture finder, which belong to
// the model rather than to one hole. Old material entries stay in their arrays, yet a
// materialCount_ of 0 puts them out of use.
void HoleModel::Clear() {
  loaded_ = false;
  materialCount_ = 0;
  outOfBoundsMaterial_ = -1;
  vertices_.clear();
  triangles_.clear();
  info_.clear();
  tee_ = pin_ = HoleObject{};
  trees_.clear();
  dropPoints_.clear();
  aimPoints_.clear();
  treeGround_.clear();
  treeHidden_.clear();
  teeGround_ = pinGround_ = 0;
}

bool HoleModel::Load(HMODULE module, int index) {
  // Ten numbers are set aside per hole, of which four are read: index 2 uses 2121 to 2124.
  const int base = kHoleResourceBase + 10 * index;
  if (index < 0 || index > kPracticeGreenIndex) {
    Clear();
    return false;
  }
  return LoadRecords(FileResource(module, base), FileResource(module, base + 1), FileResource(module, base + 2),
                     FileResource(module, base + 3));
}

bool HoleModel::IsPlayable(HMODULE module, int index) {
  // The scratch model has no display and no texture finder, so the check leaves the display's
  // vertex lights alone and looks up no pictures.
  HoleModel scratch;
  return scratch.Load(module, index);
}

bool HoleModel::LoadRecords(std::span<const std::uint8_t> materials, std::span<const std::uint8_t> vertices,
                            std::span<const std::uint8_t> triangles, std::span<const std::uint8_t> objects) {
  Clear();
  // The order matters: triangles are checked against the material count and the vertices, and take
  // their texture coordinates from the vertices.
  if (!ReadMaterials(materials) || !ReadVertices(vertices) || !ReadTriangles(triangles)) {
    Clear();
    return false;
  }
  // Has to come before the HeightAt calls below, which search info_ and solve its planes.
  BuildTriangleData();
  SetVertexLights();
  if (!ReadObjects(objects)) {
    Clear();
    return false;
  }
  // Ground heights of the objects, now that the mesh answers.
  treeGround_.clear();
  for (const HoleObject& tree : trees_) {
    treeGround_.push_back(TruncateToInt(HeightAt(static_cast<float>(tree.x), static_cast<float>(tree.z))));
  }
  teeGround_ = HeightAt(static_cast<float>(tee_.x), static_cast<float>(tee_.z));
  pinGround_ = HeightAt(static_cast<float>(pin_.x), static_cast<float>(pin_.z));
  // Every tree starts as not hidden, so all can be hit until Draw records what it really drew.
  treeHidden_.assign(trees_.size(), 0);
  loaded_ = true;
  return true;
}

bool HoleModel::ContainsNoCase(const char* text, const char* word) {
  const std::size_t n = std::strlen(text), m = std::strlen(word);
  // Written as i + m <= n because n - m would wrap for a word longer than the text. An empty word
  // matches any text.
  for (std::size_t i = 0; i + m <= n; ++i) {
    std::size_t k = 0;
    while (k < m) {
      char a = text[i + k], b = word[k];
      if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
      if (a != b) break;
      ++k;
    }
    if (k == m) return true;
  }
  return false;
}

// The first match wins, so a name holding both "rough" and "green" is rough. Unrecognised names
// are rough too.
TerrainKind HoleModel::KindOfMaterial(const char* name) {
  if (ContainsNoCase(name, "rough")) return kRough;
  if (ContainsNoCase(name, "fairway")) return kFairway;
  if (ContainsNoCase(name, "water")) return kWater;
  if (ContainsNoCase(name, "green")) return kGreen;
  if (ContainsNoCase(name, "bunker") || ContainsNoCase(name, "sand")) return kBunker;
  return kRough;
}

bool HoleModel::ReadMaterials(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  const std::int32_t count = in.ReadInt32();
  if (!in.ok() || count < 1 || count > kMaxMaterials) return false;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* raw = in.TakeBytes(kMaterialNameBytes);
    // The name is used in place in the resource bytes, so the string calls below rely on this
    // terminator.
    if (!raw || !std::memchr(raw, 0, kMaterialNameBytes)) return false;  // a name must end within its 32 bytes
    const char* name = reinterpret_cast<const char*>(raw);
    // Since unrecognised names are also rough, a short one such as "path" takes the out-of-bounds
    // place if no earlier material has it.
    materialKinds_[i] = KindOfMaterial(name);
    // The first short rough name ("m_rough", not "m_rough_a") is out of bounds.
    if (outOfBoundsMaterial_ < 0 && materialKinds_[i] == kRough && std::strlen(name) < 8) outOfBoundsMaterial_ = i;
    textures_[i] = findTexture_ ? findTexture_(std::string(name) + ".txr") : Texture{};
  }
  materialCount_ = count;
  return true;
}

bool HoleModel::ReadVertices(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  const std::int32_t count = in.ReadInt32();
  // At least 3 vertices also guarantees the one HeightAt falls back on off the mesh.
  if (!in.ok() || count < 3 || count > kMaxVertices || static_cast<std::size_t>(count) * kVertexBytes > in.remaining()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    HoleVertex v;
    v.x = in.ReadInt16();
    v.y = in.ReadInt16();
    v.z = in.ReadInt16();
    const int light = in.ReadByte();
    // The shade goes into the upper 16 bits: 40 becomes 2621440, and 200 is held at 63 first.
    v.light = (light > 63 ? 63 : light) << 16;  // a shade level beyond the table is the brightest
    if (!InCoordinateBox(v.x, v.z)) return false;
    vertices_.push_back(v);
  }
  return in.ok();
}

bool HoleModel::ReadTriangles(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  const std::int32_t count = in.ReadInt32();
  if (!in.ok() || count < 1 || count > kMaxTriangles ||
      static_cast<std::size_t>(count) * kTriangleBytes > in.remaining()) {
    return false;
  }
  const int vertexCount = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    TerrainTriangle t;
    t.material = in.ReadByte();
    t.count = 3;
    if (t.material >= materialCount_) return false;
    for (PolygonCorner& c : t.corners) {
      c.vertex = in.ReadUInt16();
      // Must precede the two lookups below, which index vertices_ with it.
      if (c.vertex >= vertexCount) return false;
      c.u = TextureU(vertices_[c.vertex].x);
      c.v = TextureV(vertices_[c.vertex].z);
    }
    // A triangle with no ground area would have no height anywhere on it.
    const HoleVertex& a = vertices_[t.corners[0].vertex];
    const HoleVertex& b = vertices_[t.corners[1].vertex];
    const HoleVertex& c = vertices_[t.corners[2].vertex];
    // Twice the signed ground area: (0,0), (10,0), (0,10) gives 100, while (0,0), (5,5), (10,10)
    // gives 50 - 50 = 0. Refusing zero also keeps BuildTriangleData from dividing by a zero length
    // and HeightAt by a zero ny.
    if (static_cast<std::int64_t>(b.x - a.x) * (c.z - a.z) - static_cast<std::int64_t>(b.z - a.z) * (c.x - a.x) == 0) {
      return false;
    }
    triangles_.push_back(t);
  }
  return in.ok();
}

// The record holds the tee, the pin, then the tree, drop point and aim point lists, each with its
// own count, so they must be read in this order. Bytes left over at the end are ignored.
bool HoleModel::ReadObjects(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  tee_ = ReadObject(in);
  pin_ = ReadObject(in);
  if (!in.ok() || !InCoordinateBox(tee_.x, tee_.z) || !InCoordinateBox(pin_.x, pin_.z)) return false;
  if (!ReadObjectList(in, trees_, kMaxTrees)) return false;
  for (const HoleObject& tree : trees_) {
    // The kind later indexes the tree sizes, crown heights and sprites without another check. The
    // other lists' kinds are never used that way.
    if (tree.kind < 0 || tree.kind >= kTreeKinds) return false;
  }
  return ReadObjectList(in, dropPoints_, kMaxListed) && ReadObjectList(in, aimPoints_, kMaxListed);
}

// Adds one entry per triangle in the same order, because FindTriangle returns an index into info_
// that callers also use for triangles_.
void HoleModel::BuildTriangleData() {
  info_.clear();
  for (const TerrainTriangle& t : triangles_) {
    // The box starts inside out, beyond any 16-bit coordinate, so the first corner sets all four
    // sides.
    TriangleInfo info{70000, 70000, -70000, -70000, 0, 0, 0, 0};
    for (const PolygonCorner& c : t.corners) {
      const HoleVertex& v = vertices_[c.vertex];
      if (v.x < info.minX) info.minX = v.x;
      if (v.z < info.minZ) info.minZ = v.z;
      if (v.x > info.maxX) info.maxX = v.x;
      if (v.z > info.maxZ) info.maxZ = v.z;
    }
    const HoleVertex& p0 = vertices_[t.corners[0].vertex];
    const HoleVertex& p1 = vertices_[t.corners[1].vertex];
    const HoleVertex& p2 = vertices_[t.corners[2].vertex];
    const float d1x = static_cast<float>(p0.x - p1.x), d1y = static_cast<float>(p0.y - p1.y),
                d1z = static_cast<float>(p0.z - p1.z);
    const float d2x = static_cast<float>(p1.x - p2.x), d2y = static_cast<float>(p1.y - p2.y),
                d2z = static_cast<float>(p1.z - p2.z);
    // Cross product of two edges. Corners (0,5,0), (10,5,0), (0,5,10) give (0,-100,0), which
    // becomes (0,-1,0) with d = -5, and HeightAt gets back -5 / -1 = 5.
    float nx = d1y * d2z - d1z * d2y, ny = d1z * d2x - d1x * d2z, nz = d1x * d2y - d1y * d2x;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= length;
    ny /= length;
    nz /= length;
    info.nx = nx;
    info.ny = ny;
    info.nz = nz;
    info.d = nx * static_cast<float>(p0.x) + ny * static_cast<float>(p0.y) + nz * static_cast<float>(p0.z);
    info_.push_back(info);
  }
}

}  // namespace teevale2
