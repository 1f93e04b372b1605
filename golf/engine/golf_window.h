// The golf program's entry: one instance, one full-screen window, the application object,
// and a message loop that never waits and runs the game tick whenever 19 ms have passed.
#pragma once

#include <cstdint>

#include "handheld/handheld.h"

namespace teevale2 {

inline constexpr UINT kTitleString = 1;
inline constexpr UINT kClassNameString = 3;
inline constexpr int kIconId = 101;
inline constexpr int kAcceleratorTable = 3;
inline constexpr int kAboutDialog = 103;
inline constexpr WPARAM kCommandClose = 40002;
inline constexpr WPARAM kCommandAbout = 40003;
inline constexpr std::int32_t kTickMs = 19;

extern std::uint32_t tickBase;
extern HINSTANCE golfInstance;
extern HWND golfWindow;

int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
BOOL InitGolfInstance(HINSTANCE instance, int showCommand);
ATOM RegisterGolfClass(HINSTANCE instance, LPCWSTR className);
LRESULT GolfWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void GolfTick();
// Whether a tick is due at `now`: a wrapping 32-bit difference, taken as signed, of 19 ms
// or more since `base`.
bool TickDue(std::uint32_t now, std::uint32_t base);
BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A stylus point of a window message, turned into landscape coordinates while the
// display is in its landscape mode.
void StylusPoint(LPARAM lParam, int& x, int& y);

}  // namespace teevale2
