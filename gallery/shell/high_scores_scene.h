// The high-score scene (96, picture 132): the table of ten, and, when the last game's
// score qualifies, a name of up to four letters typed on the input panel.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

void DrawHighScoreTable();
void DrawNameEntry();

struct HighScoresScene {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tumbalo
