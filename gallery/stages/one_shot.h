// The tap of the stages whose gun holds one bullet and whose hit test ends the stage
// with the result: the gun is drawn empty before the hit test, so that nothing is drawn
// over the result card after it.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

// Takes a tap while the stage is playing (true: handled, the caller does nothing more);
// anything else is left to the frame's common shape (false).
bool TakeOneShot(HWND window, UINT message, LPARAM lParam, void (*hitTest)(int x, int y));

// The one shot's outcome after its hit test: a hit scores `points` and plays
// `showBurst` (its frames with their pauses), then a pause; a miss leaves the mark where
// the shot went and a longer pause. Either way the stage ends and shows the result.
void FinishOneShot(bool hit, int points, int x, int y, void (*showBurst)());

}  // namespace tumbalo
