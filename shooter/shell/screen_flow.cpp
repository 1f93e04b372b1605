/*
 * Runs the current screen and resets the shared state when one screen hands over to the next.
 */
#include "shooter/shell/screen_flow.h"

#include "shooter/shell/picture_buffers.h"

namespace korvane {

ScreenFunction gCurrentScreen = nullptr;
std::int32_t gFrameCounter = 0;
std::int32_t gTextCounter = 0;
std::int32_t gStageScriptCursor = 0;

void RunCurrentScreen() {
  if (gCurrentScreen != nullptr) gCurrentScreen();
}

void SwitchScreen(ScreenFunction next) {
  // Picture pointers the old screen still holds dangle from here on.
  FreePictureBuffers();
  gCurrentScreen = next;
  gStageScriptCursor = 0;
  // A screen that counts up after this call would make the next one miss its frame 0.
  gFrameCounter = 0;
  gTextCounter = 0;
}

}  // namespace korvane
