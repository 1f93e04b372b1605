// A hole's four resources: whatever they hold, loading either refuses the hole or gives a
// model whose ground queries stay within it and answer finite heights.
//
// Input: four little-endian 16-bit lengths, then the materials, vertices, triangles and
// objects records one after the other (each cut to what is there).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "golf/engine/hole_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::span<const std::uint8_t> parts[4];
  std::size_t at = 8;
  for (int k = 0; k < 4; ++k) {
    std::size_t length = static_cast<std::size_t>(data[2 * k] | data[2 * k + 1] << 8);
    if (length > size - at) length = size - at;
    parts[k] = {data + at, length};
    at += length;
  }
  teevale2::BuildSinCosTables();
  teevale2::HoleModel hole;
  const int widths[4] = {40, 40, 40, 40}, heights[4] = {180, 180, 180, 180};
  hole.SetTreeSizes(widths, heights);
  if (!hole.LoadRecords(parts[0], parts[1], parts[2], parts[3])) {
    if (hole.loaded() || hole.FindTriangle(0, 0) != -1) std::abort();
    return 0;
  }
  for (int x = -4000; x <= 4000; x += 250) {
    for (int z = -4000; z <= 4000; z += 250) {
      const float y = hole.HeightAt(static_cast<float>(x), static_cast<float>(z));
      if (!std::isfinite(y)) std::abort();
      if (hole.TerrainAt(x, z) > teevale2::kBunker) std::abort();
      const teevale2::Vec3 n = hole.SlopeAt(x, z);
      if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) std::abort();
      teevale2::Vec3 offset;
      hole.HitTree({static_cast<float>(x), y + 20, static_cast<float>(z)}, offset, y);
    }
  }
  hole.NearestDropPoint({0, 0, 0});
  hole.AimPoint(0);
  return 0;
}
