// The program's entry and its one window: start-up as the only running copy, the window
// of 240 x 294 below the handheld's task bar, the 10 ms timer, the message loop with the
// accelerators, the window procedure and the About box.
#pragma once

#include "handheld/types.h"

namespace conduo {

int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

// False when another copy is running (it is brought to the front) or the window cannot
// be made.
BOOL InitPuzzleInstance(HINSTANCE instance, int showCommand);
ATOM RegisterPuzzleClass(HINSTANCE instance, LPCWSTR className);
void InitGame(HINSTANCE instance, HWND window);
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void CreatePuzzleMenuBar(HWND window);
void ReleaseGameObjects();

// Window-procedure commands and resources of the shell.
inline constexpr WORD kAboutCommand = 40003;
inline constexpr int kAcceleratorTable = 3;
inline constexpr int kAboutDialog = 103;
inline constexpr int kMenuBar = 102;
inline constexpr UINT kClassNameString = 3;
inline constexpr UINT kTitleString = 1;
inline constexpr int kGameIcon = 101;
inline constexpr UINT kTickMs = 10;

}  // namespace conduo
