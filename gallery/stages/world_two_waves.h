// The sea of world 2: its animated wave strip, shared by stages 11, 12 and 14.
#pragma once

namespace tumbalo {

// With `advance` not 0 the strip moves on one frame (g.waveFrame, 0 to 2). Restores the
// band above the strip, draws the strip over the bottom of the playfield, then the bullets
// and the lives on top of it.
void DrawWaveStrip(int advance);
// The scheduler's wave tick.
void AdvanceWaveStrip();

}  // namespace tumbalo
