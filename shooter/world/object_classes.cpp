#include "shooter/world/object_classes.h"

namespace korvane {

PlayerShip gPlayerShip;
std::array<ThrusterGlow, 2> gCraftGlows;

PlayerShip::PlayerShip() {
  lives = 3;
  bombs = 3;
  hitPoints = 100;
}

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

ScriptedEnemy::ScriptedEnemy() {
  hitPoints = 200;
  scoreValue() = 200;
  shotDamage() = 20;
  shotSpeed() = 80;
}

void ScriptedEnemy::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  if (code == kMsgActivate) {
    state = kActive;
  } else if (code == kMsgRemove) {
    GameObject::OnMessage(code, a, b);
  }
}

void ScriptedEnemy::OnScriptCommand(std::int32_t /*opcode*/, const std::int32_t* /*arguments*/) {}

}  // namespace korvane
