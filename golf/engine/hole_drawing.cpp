// Drawing the hole: the terrain through the renderer, then the slope grid, the trees and
// the flag as depth-tested sprites, and the marker that points out the pin or the ball.
#include <cmath>

#include "golf/engine/golf_display.h"
#include "golf/engine/hole_model.h"
#include "golf/engine/round_inputs.h"

namespace teevale2 {

namespace {

// The position of a name is its sprite kind, so the order must match the kinds DrawBillboard takes
// and the constants below; the first four are also the tree kinds.
const char* const kSpriteNames[HoleModel::kSpriteKinds] = {
    "tree1.txr", "tree2.txr", "tree3.txr",     "tree4.txr",    "flag1.txr",   "flag2.txr",
    "flag3.txr", "hole.txr",  "balll_pos.txr", "flag_top.txr", "hole_pos.txr"};
constexpr int kCupSprite = 7, kBallMarker = 8, kFlagFromAbove = 9, kPinMarker = 10;

float GroundDistance(const Vec3& a, const Vec3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Does nothing until FindPictures has stored a display, which lets IsPlayable load a scratch model
// without one.
void HoleModel::SetVertexLights() {
  if (display_) display_->SetVertexLights({1, -1, 1}, vertices_.data(), static_cast<int>(vertices_.size()));
}

// Must run before Draw, which uses sprites_ unchecked, and before the Load whose materials should
// get textures, since ReadMaterials looks them up. The finder keeps a reference to the display,
// which therefore has to outlive its use here.
void HoleModel::FindPictures(GolfDisplay& display) {
  display_ = &display;
  for (int k = 0; k < kSpriteKinds; ++k) sprites_[k] = display.FindPicture(kSpriteNames[k]);
  for (int k = 0; k < kTreeKinds; ++k) {
    treeWidth_[k] = sprites_[k]->width;
    treeHeight_[k] = sprites_[k]->height;
  }
  largestBallHeight_ = display.FindPicture("ball01.txr")->height;
  findTexture_ = [&display](const std::string& name) { return TextureOf(display.FindPicture(name.c_str())); };
}

void HoleModel::Draw(GolfDisplay& display, const View& view) {
  display.TransformVertices(vertices_.data(), static_cast<int>(vertices_.size()));
  for (const TerrainTriangle& t : triangles_) {
    display.SetTexture(textures_[t.material]);
    display.DrawTerrainPolygon(t);
  }
  // TerrainAt also rewrites outOfBounds_, so after this test that field can hold the answer for
  // the ball's position.
  if (gInputs.slopeGridOn == 1 && view.ballState != 2 && gInputs.drawSlopeGrid &&
      (TerrainAt(TruncateToInt(view.ball.x), TruncateToInt(view.ball.z)) == kGreen || gInputs.viewPreset == 3)) {
    gInputs.drawSlopeGrid(display);
  }
  for (std::size_t k = 0; k < trees_.size(); ++k) {
    const HoleObject& tree = trees_[k];
    const Vec3 base{static_cast<float>(tree.x), static_cast<float>(treeGround_[k]), static_cast<float>(tree.z)};
    // A tree that was not drawn is marked hidden, and HitTree skips it, so collisions depend on
    // the last frame drawn.
    treeHidden_[k] = DrawBillboard(display, base, tree.kind, 0.61f, view) == 1 ? 0 : 1;
  }
  DrawBillboard(display, view.pin, 4, 0.21f, view);
  // The marker: the ball in the back view, else the pin while it is far off.
  const TxrPicture* marker = nullptr;
  Vec3 at;
  if (view.viewPreset == 3) {
    marker = sprites_[kBallMarker];
    at = view.ball;
  } else if (GroundDistance(view.ball, view.pin) > 21.0 * 1.1 * view.yardScale) {
    // At a yardScale of 1 the pin marker shows beyond 21 x 1.1 = 23.1 ground units.
    marker = sprites_[kPinMarker];
    at = view.pin;
  }
  if (marker) {
    ProjectedVertex p;
    display.TransformFloat(p, at);
    // The offsets put the middle of the picture's lower edge on the projected point.
    if (p.z >= display.nearZ) display.DrawPicture(p.sx - marker->width / 2, p.sy - marker->height, marker);
  }
}

int HoleModel::DrawBillboard(GolfDisplay& display, const Vec3& point, int kind, float scale, const View& view) {
  ProjectedVertex p;
  int nearLimit;
  float size;
  if (kind < kTreeKinds) {
    display.TransformFixed(p, {TruncateToInt(point.x), TruncateToInt(point.y), TruncateToInt(point.z), 0});
    // The size shrinks with distance: a focal length of 200 and scale 0.61 give 200 x 0.61 / 122 =
    // 1.0 at depth 122. A zero depth gives 0 instead of a division by zero.
    size = p.z != 0 ? static_cast<float>(display.focalLength) * scale / static_cast<float>(p.z) : 0;
    nearLimit = view.cameraPitch > 0.7f ? 110 : kTreeNearLimit;
  } else {
    // The flag stands on the scene's pin; close by, the cup shows instead, and from above
    // the flag seen from above.
    display.TransformFloat(p, view.pin);
    // For the flag kinds `point` is ignored and view.pin is projected instead.
    size = p.z != 0 ? static_cast<float>(display.focalLength) * scale / static_cast<float>(p.z) : 0;
    nearLimit = display.nearZ;
    p.sy += sprites_[kCupSprite]->height / 2 + largestBallHeight_ / 2;
    const bool fromAbove = view.viewPreset == 1 || view.viewPreset == 2;
    if (GroundDistance(view.ball, view.pin) < 2.0 * view.yardScale && !fromAbove) kind = kCupSprite;
    if (fromAbove) {
      kind = kFlagFromAbove;
      size = 1.0f;
    }
  }
  // Draw turns this 0 into a hidden mark when the sprite is a tree.
  if (nearLimit >= p.z) return 0;
  return display.DrawSprite(p.sx, p.sy, sprites_[kind], size, 1 / p.depth);
}

}  // namespace teevale2
