#include "gallery/shell/game_window.h"

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/scene_pictures.h"
#include "gallery/shell/stage_frame.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

constexpr const WCHAR* kClassName = u"Tumbalo";
constexpr const WCHAR* kTitle = u"Tumbalo";
// The handheld's task bar takes the top 26 rows of the screen.
constexpr int kTaskBarHeight = 26;
constexpr DWORD kFocusPauseMs = 100;

// WM_CREATE: the sounds, the settings, a new game, and the intro with its pictures.
// False when the pictures could not be made (the window is then closing).
bool StartGame(HWND window) {
  g.mainWindow = window;
  g.smallIcon = static_cast<HICON>(
      LoadImageW(g.instance, MAKEINTRESOURCEW(kSmallIconId), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  if (g.smallIcon != nullptr) SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(g.smallIcon));
  LoadSounds();
  ReadSettings();
  NewGame();
  g.sceneReady = 0;
  g.score = 0;
  g.inputLocked = 0;
  g.stageRunning = 1;
  g.scene = SceneCode::Intro;
  if (!LoadScenePictures(window, SceneCode::Intro)) return false;
  g.lives = 3;
  return true;
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  if (HWND running = FindWindowW(kClassName, kTitle)) {
    SetForegroundWindow(running);
    SetFocus(running);
    return 0;
  }
  g.scene = SceneCode::StageSelect;
  g.instance = instance;
  if (RegisterGalleryClass() == 0) return 0;
  InitCommonControls();
  if (CreateMainWindow() == 0) return 0;
  if (!IsWindow(g.mainWindow)) return 0;

  MSG message{};
  g.loopRunning = 1;
  while (g.loopRunning == 1) {
    if (GetForegroundWindow() == g.mainWindow || g.scene == SceneCode::Intro) {
      if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      } else {
        RunIdleTick();
      }
    } else if (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The loop ends at WM_DESTROY, before the quit message it posts (with 0) is taken, so
  // `message` is whatever came last (a tap's word parameter): a normal end is status 0.
  return 0;
}

ATOM RegisterGalleryClass() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = SceneWndProc;
  windowClass.hInstance = g.instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kClassName;
  return RegisterClassW(&windowClass);
}

int CreateMainWindow() {
  g.mainWindow = CreateWindowExW(0, kClassName, kTitle, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, nullptr, nullptr, g.instance, nullptr);
  if (g.mainWindow == nullptr) return 0;
  RECT placed{};
  GetWindowRect(g.mainWindow, &placed);
  MoveWindow(g.mainWindow, placed.left, placed.top, placed.right, placed.bottom - kTaskBarHeight, FALSE);
  SHFullScreen(g.mainWindow, SHFS_HIDESIPBUTTON);
  ShowWindow(g.mainWindow, SW_SHOW);
  UpdateWindow(g.mainWindow);
  return 1;
}

LRESULT SceneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // -1 makes CreateWindowExW fail when the pictures could not be made.
      if (!StartGame(window)) return -1;
      break;
    case WM_DESTROY:
      FreeScenePictures(window);
      PostQuitMessage(0);
      g.loopRunning = 0;
      return 0;
    case WM_SETFOCUS:
      Sleep(kFocusPauseMs);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      break;
    default: break;
  }
  // After a fatal picture failure the window is closing: no scene may draw or set up.
  if (ScenePicturesUsable()) {
    if (SceneHandler handler = HandlerFor(g.scene)) handler(window, message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tumbalo
