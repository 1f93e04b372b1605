/*
 * Animates the sea from one shared counter, g.waveFrame, which selects the strip's row on the
 * sheet.
 */
#include "gallery/stages/world_two_waves.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/stages/world_two_sheet.h"

namespace tumbalo {

void DrawWaveStrip(int advance) {
  using namespace world_two_sheet;
  if (advance != 0 && ++g.waveFrame > kWaveFrames - 1) g.waveFrame = 0;
  EraseFromScene(0, kWaveTop, kWaveW, kWaveClearRows);
  // Frame 2 is read from row 295 + 2 * 55 = 405. The strip covers screen rows 240 to 294.
  DrawScene(0, kWaveTop, kWaveW, kWaveH, 0, kWaveY + kWaveH * g.waveFrame);
  DrawBullets(g.bullets);
  DrawLives();
}

void AdvanceWaveStrip() { DrawWaveStrip(1); }

}  // namespace tumbalo
