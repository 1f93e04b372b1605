// Scene control: which handler a scene code reaches, and the scene switch every scene uses.
#pragma once

#include "gallery/shell/stage_module.h"
#include "handheld/types.h"

namespace tumbalo {

// The handler of a scene code: a stage's HandleMessage or a front-end screen's; null for
// a code outside the table.
SceneHandler HandlerFor(int scene);

// Switches to another scene: clears sceneReady, stores the code, loads the scene's
// pictures and repaints at once, so the new scene's set-up and first paint run before it
// returns (also from inside another scene's paint, tap or scheduled operation). Stops
// after a fatal picture failure (the window is closing).
void ChangeScene(int code);

}  // namespace tumbalo
