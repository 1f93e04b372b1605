// The pictures the 3-D scene draws over the terrain: four kinds of tree, the flags, the
// cup, the ball in three sizes with the box restored under it, and the ball and pin
// markers. Each comes with the position its record keeps (sprites stand centred on their
// foot point; the ball sprites sit inside the restore box).
#pragma once

#include <string>
#include <vector>

#include "toolkit/image/image.h"

namespace golfcourse {

struct ScenePicture {
  std::string name;  // "tree1.txr", ...
  toolkit::RgbaImage image;
  int x = 0, y = 0;
};

// Crown heights of the tree kinds as the game's hit test takes them: a tree picture is
// taller than its crown, which is full width at its bottom and narrows to a sixth at
// the top.
inline constexpr int kCrownHeights[4] = {67, 122, 67, 107};

std::vector<ScenePicture> DrawScenePictures();

}  // namespace golfcourse
