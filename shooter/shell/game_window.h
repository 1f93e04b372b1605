// The game's one window: start-up, the window procedure that turns messages into the
// input flags, leaving play from the pause question, and shut-down.
#pragma once

#include <cstdint>

#include "handheld/gapi.h"
#include "handheld/window.h"

namespace korvane {

inline constexpr char16_t kWindowClass[] = u"Korvane";
inline constexpr char16_t kWindowTitle[] = u"Korvane";

extern HINSTANCE gInstance;
extern HWND gWindow;
// Set when the window is destroyed; ends the main loop.
extern std::uint8_t gQuitRequested;
// The hardware buttons as GAPI reported them (vkC is not used).
extern GXKeyList gKeyList;

// One running copy, a window over the whole screen, the GAPI display, the shared
// resources, then GAPI input, the display's properties and its keys. False when another
// copy is running (it is brought to the front) or the window or display cannot be had.
bool StartUp(HINSTANCE instance, int showCommand);
void RegisterGameClass(HINSTANCE instance, const char16_t* className);
// The one-time set-up of what every screen shares: the random seed, the fonts, the world's
// generated sprites, the sine table, the data file and the particle count.
void SetUpGame(HWND window, HINSTANCE instance);
LRESULT CALLBACK GameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Releases the objects and the pictures when the window goes.
void ShutDownGame();
// Abandons the game in play: its score is lost and the title menu comes next.
void QuitToTitle();

}  // namespace korvane
