// Thruster glows: five jittering circles from the glow sprites, drawn behind the centre
// of the craft or the enemy they follow, the far ones blended, the nearest a white core.
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/world/glow_sprites.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

// Circle k's sprite scaled into the box from (x0, y0) to (x1, y1) at `depth`, blended or
// key-copied (the sprites' key is 0).
void DrawCircle(int sprite, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t depth, int opaque) {
  const GlowSprite& glow = gGlowSprites[static_cast<std::size_t>(sprite)];
  if (glow.pixels.empty()) return;
  const std::int32_t left = ProjectX(x0, depth), top = ProjectY(y0, depth);
  const std::int32_t w = ProjectX(x1, depth) - left, h = ProjectY(y1, depth) - top;
  if (w <= 0 || h <= 0) return;
  BlitScaledKeyedOrBlend(gBackBuffer, left, top, w, h, glow.pixels.data(), 0, 0, glow.pitch(), glow.pitch(),
                         glow.pitch(), 0, opaque);
}

std::int32_t Jitter(std::int32_t steps) { return 2 * (Random() % steps); }

}  // namespace

void ThrusterGlow::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  if (code == kMsgActivate) {
    state = kActive;
  } else if (code == kMsgRemove || code == kMsgTargetGone) {
    state = kInactive;
    target = nullptr;
    if (ownedFlag == 0) GameObject::OnMessage(kMsgRemove, a, b);
  }
}

void LayOutThrusterGlows(ThrusterGlow& glow, std::int32_t size) {
  constexpr std::int32_t kSizes[] = {26, 22, 18, 14, 10};
  constexpr std::int32_t kDepths[] = {-150, -100, -60, -30, -10};
  for (std::size_t k = 0; k < glow.circleSize.size(); ++k) {
    glow.circleSize[k] = size * kSizes[k] / 26;
    glow.depthOffset[k] = size * kDepths[k] / 22;
  }
}

void ThrusterGlow::Draw() {
  if (target == nullptr || state == kInactive || target->state != kActive) return;
  // Glows an enemy attaches flicker while they ignite.
  if (glowOffsetY == 0 && age < 13 && Random() % 2 == 0) return;
  const std::int32_t cx = CentreX(*target) + glowOffsetX;
  const std::int32_t cy = CentreY(*target) + glowOffsetY;
  for (int k = 0; k < 3; ++k) {
    const std::int32_t r = circleSize[static_cast<std::size_t>(k)];
    const std::int32_t jx = Jitter(3), jy = Jitter(3), jx2 = Jitter(3), jy2 = Jitter(3);
    DrawCircle(k, cx + jx - r - 2, cy + jy - r - 2, cx + jx2 + r - 2, cy + jy2 + r - 2,
               target->z + depthOffset[static_cast<std::size_t>(k)], 0);
  }
  if (Random() % 27 == 0) return;
  for (int k = 3; k < 5; ++k) {
    const std::int32_t r = circleSize[static_cast<std::size_t>(k)];
    const std::int32_t jx = Jitter(2), jy = Jitter(2), jx2 = Jitter(2), jy2 = Jitter(2);
    DrawCircle(k, cx + jx - r - 1, cy + jy - r - 1, cx + jx2 + r - 1, cy + jy2 + r - 1,
               target->z + depthOffset[static_cast<std::size_t>(k)], k == 4 ? 1 : 0);
  }
}

}  // namespace korvane
