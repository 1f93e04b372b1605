#include "shooter/shell/main_loop.h"

#include "handheld/clock.h"
#include "handheld/gapi.h"
#include "handheld/window.h"
#include "shooter/shell/display.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {

int WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPWSTR /*commandLine*/, int showCommand) {
  gQuitRequested = 0;
  SwitchScreen(gScreenLinks.first);
  if (!StartUp(instance, showCommand)) return 0;
  DWORD last = GetTickCount();
  MSG message{};
  while (gQuitRequested == 0) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else if (TickDue(GetTickCount(), last)) {
      // The time spent in the tick is not made up: the next one is due a tick's time
      // after this one started, however long it took.
      last = GetTickCount();
      RunCurrentScreen();
      PresentBackBuffer();
    }
  }
  GXCloseDisplay();
  GXCloseInput();
  // The window procedure posts the quit message with 0 as it sets gQuitRequested, so the
  // loop ends before taking that message; 0 is its code.
  return 0;
}

}  // namespace korvane
