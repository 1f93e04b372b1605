// Small pieces that many stages share: meeting a shot with a box, drawing a sheet
// picture at another size, and the object that gets through and fails a stage at once.
#pragma once

#include "gallery/shell/common_sheet.h"
#include "handheld/types.h"

namespace tumbalo {

// True when the shot box meets the w x h box at (x, y).
bool ShotMeets(const RECT& shot, int x, int y, int w, int h);
// `source` of the scene sheet drawn w x h at (x, y), keyed.
void DrawSceneScaled(int x, int y, int w, int h, const SheetRect& source);
// The stage ends now, failed, and the repaint shows the result.
void FailStageNow();
// The end test of the stages that can be lost outright: hits - misses against the
// requirement, and never passed once failed.
void ShowResultUnlessFailed();

}  // namespace tumbalo
