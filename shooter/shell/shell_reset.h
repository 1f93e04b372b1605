// Puts the shell's globals back as they are before WinMain, so that one process (a test
// program) can start the shell again and again. A new global of the shell is reset here.
#pragma once

namespace korvane {

// The input flags, the play view and progress, the data file record, the display and
// key lists, the window handles, the picture buffers, the fonts and the current screen
// with its counters. The screen links are left as they are: the world and the screens set
// them.
void ResetShellState();

}  // namespace korvane
