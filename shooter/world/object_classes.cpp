/*
 * Holds the craft and its glows as static objects, and a box test that centres one object on its z
 * but takes the other's z as its near face.
 */
#include "shooter/world/object_classes.h"

namespace korvane {

PlayerShip gPlayerShip;
std::array<ThrusterGlow, 2> gCraftGlows;

bool InsetOverlaps(const GameObject& self, const GameObject& other) {
  const std::int32_t left = self.x + self.insetX;
  const std::int32_t right = self.x + self.width - self.insetX - 1;
  const std::int32_t top = self.y + self.insetY;
  const std::int32_t bottom = self.y + self.height - self.insetY - 1;
  // Both faces are inclusive: z 200, depth 140 and no inset give 130 to 269.
  const std::int32_t nearFace = self.z + self.insetZ - self.depth / 2;
  const std::int32_t farFace = self.z + self.depth / 2 - self.insetZ - 1;
  return left <= other.x + other.width - 1 && other.x <= right && top <= other.y + other.height - 1 &&
         other.y <= bottom && nearFace <= other.z + other.depth - 1 && other.z <= farFace;
}

}  // namespace korvane
