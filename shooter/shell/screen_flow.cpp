#include "shooter/shell/screen_flow.h"

#include "shooter/shell/picture_buffers.h"

namespace korvane {

ScreenFunction gCurrentScreen = nullptr;
std::int32_t frameCounter = 0;
std::int32_t textCounter = 0;
std::int32_t gStageScriptCursor = 0;

void RunCurrentScreen() {
  if (gCurrentScreen != nullptr) gCurrentScreen();
}

void SwitchScreen(ScreenFunction next) {
  FreePictureBuffers();
  gCurrentScreen = next;
  gStageScriptCursor = 0;
  frameCounter = 0;
  textCounter = 0;
}

}  // namespace korvane
