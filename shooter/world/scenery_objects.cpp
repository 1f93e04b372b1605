#include "handheld/crt.h"
#include "shooter/world/scenery.h"

namespace korvane {
namespace {

using handheld::crt::rand;

// Anywhere ahead of the viewer, a little wider than the screen.
std::int32_t RandomAcross() { return rand() % 1200 - 500; }

}  // namespace

SceneryObject::SceneryObject() {
  depth = kSceneryNearest;
  keyColour = 0xF800;
}

void SceneryObject::Move() {
  if (state != kActive) return;
  x += vx;
  y += vy;
  z += vz;
}

void SceneryObject::Think() {
  if (z < kSceneryNearest) OnMessage(kMsgRemove, 0, 0);
  if (state != kActive) {
    OnMessage(kMsgActivate, 0, 0);
    Recycle();
  }
}

void SceneryObject::OnMessage(std::int32_t code, std::int32_t /*a*/, std::int32_t /*b*/) {
  if (code == kMsgActivate) {
    state = kActive;
  } else if (code == kMsgRemove) {
    state = kInactive;
  }
}

void SceneryObject::Draw() {
  frame = 0;
  if (state == kActive) DrawFrame(kDrawCopy, frame);
}

// Half the time back on the ground far away; else left where it is, to be tried again.
void SceneryObject::Recycle() {
  if (rand() % 2 != 0) return;
  x = RandomAcross();
  y = 180;
  z = kSceneryFarthest;
}

void LoopingScenery::Recycle() {
  z += kLoopLength;
  vx = 0;
  vy = 0;
  vz = -300;
}

void DriftingScenery::Recycle() {
  x = RandomAcross();
  y = rand() % 520 - 200;
  z = kSceneryFarthest;
  vx = 0;
  vy = 0;
  vz = -(rand() % 400) - 150;
}

void FullImageScenery::Recycle() {
  x = RandomAcross();
  y = rand() % 320 - 200;
  z = kSceneryFarthest;
}

void FullImageScenery::Draw() { DrawImage(kDrawCopy); }

}  // namespace korvane
