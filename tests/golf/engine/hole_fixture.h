// A tiny hole for the engine's tests: a 200 x 200 plane rising along x (y = x / 10) on a
// 3 x 3 grid of vertices, eight triangles wound as the course builder winds them, one
// tree, one drop point and one aim point, written by the course builder's record writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/golf/course/hole_mesher.h"
#include "golf/engine/hole_model.h"

namespace teevale2::testing {

golfcourse::HoleMesh TinyHoleMesh();
// Materials: 0 "m_green", 1 "m_fairway", 2 "m_SAND", 3 "m_rough_a", 4 "m_water", 5 "m_rough".
golfcourse::HoleRecords TinyHoleRecords();

// A level hole 6000 units square of one ground kind (a course material index: 0 green,
// 1 fairway, 2 sand, 3 rough, 4 water, 5 out of bounds), the pin at (0, 0, 1000), a tree
// at (0, 0, 500) when asked for.
golfcourse::HoleRecords FlatHoleRecords(int material, bool withTree = false);

// Tree pictures 40 x 180 for every kind.
void SetTinyTreeSizes(HoleModel& hole);

bool LoadRecords(HoleModel& hole, const golfcourse::HoleRecords& r);

}  // namespace teevale2::testing
