// A desktop service with no handheld counterpart: showing the screen turned upright for a
// game that lays its picture out sideways.
//
// The handheld's screen is 240 x 320 and stays so for the game: a game played with the
// device held sideways draws its 320 x 240 picture turned a quarter turn into the
// portrait screen (landscape point (x, y) at screen column y, row 319 - x) and turns
// stylus points back itself. On the desktop nobody turns the monitor, so while a game
// says its picture is turned the window shows it upright, 320 wide and 240 high, and
// turns the mouse back into screen coordinates, so that the game receives exactly what
// the handheld would have given it. Headless screenshots and input scripts use the window
// as it is shown.
#pragma once

namespace handheld {

// On: the window shows the screen turned upright. Off (the start): as it is.
void SetScreenTurned(bool turned);
bool ScreenTurned();

}  // namespace handheld
