// An X display that goes away under the game (a logout, the X server stopping, a lost
// connection) ends the program at once, with one line and status 1. Left to itself Xlib
// would call exit() from inside whatever drawing call found the connection broken: the
// program's static objects would be destroyed while the rest of it still runs (the sound
// thread among it), and a destructor waiting for that thread could hang the process for
// ever. There is nothing left to show the game on and nothing to save that is not saved
// already (a save is written whole or not at all), so the process ends as it stands.
// Xlib is reached the way SDL reaches it, already loaded: without it there is no X
// display to lose.
#pragma once

namespace handheld {

// Installs the handler; only where SDL's video runs on X11.
void EndWhenTheDisplayGoes();

}  // namespace handheld
