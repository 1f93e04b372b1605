/*
 * Sets the shell's globals back one after another and ends with no current screen, so
 * RunCurrentScreen does nothing until a screen is stored.
 */
#include "shooter/shell/shell_reset.h"

#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/display.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {

void ResetShellState() {
  gInputState = {};
  gPlayView = {};
  gGameProgress = {};
  SetDataFileDefaults(gDataFile);
  gDisplayProperties = {};
  gKeyList = {};
  gQuitRequested = 0;
  gInstance = nullptr;
  gWindow = nullptr;
  FreePictureBuffers();
  for (BitmapFont* font : {&gNormalFont, &gSmallFont, &gLargeFont}) *font = BitmapFont{};
  // This also zeroes the frame and text counters and the script cursor, which have no line of
  // their own here.
  SwitchScreen(nullptr);
}

}  // namespace korvane
