// The stage select (95, picture 133): the ten worlds as icons on a round board; a tap on
// a world with stages left zooms its stages up as two to four panels, and a tap on the
// panel of a stage still open starts that stage with its rules card. Passed worlds and
// stages carry the card's dark overlay and do not react. A stage the program has no
// module for yet is shown and treated as passed, so a player is never sent to an empty
// scene (nor left on panels with nothing to start).
#pragma once

#include "handheld/types.h"

namespace tumbalo {

struct StageSelectScene {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The ten icons, then the overlay on every world that takes no tap.
  static void DrawWorldIcons();
  // The world (1 to 10) whose icon the tap at (x, y) meets, when it takes taps; else 0.
  static int HitWorldIcon(int x, int y);
  // The world's panels, grown in 31 frames when `animate`, else at once; then their
  // pictures and overlays.
  static void ZoomWorldPanels(int world, bool animate);
  static void DrawWorldPanels(int world);
  // The stage code of the panel the tap meets, else 0.
  static int HitStagePanel(int x, int y, int world);

  // True when the stage can be started: still open, and the program has it.
  static bool StageOffered(int code);
  // True when the world's icon takes taps: open, with a stage on offer.
  static bool WorldOffered(int world);
};

}  // namespace tumbalo
