/*
 * Opens a modal dialog from a template resource in the game's own module and answers its messages.
 * ShowAboutBox passes AboutBoxProc to the dialog call, which returns once that procedure calls
 * EndDialog; a template that cannot be found or loaded means no dialog.
 */
#include "linkpuzzle/about_box.h"

#include "handheld/dialog.h"
#include "handheld/resources.h"
#include "handheld/shell.h"
#include "handheld/window.h"
#include "linkpuzzle/puzzle_window.h"
#include "linkpuzzle/shell_handles.h"

namespace conduo {

namespace {
// A Done button, full screen, the input panel down.
constexpr DWORD kAboutDialogFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
}  // namespace

void ShowAboutBox(HWND window) {
  HRSRC found = FindResourceW(gameInstance, MAKEINTRESOURCEW(kAboutDialog), RT_DIALOG);
  if (found == nullptr) return;
  const void* dialogTemplate = LockResource(LoadResource(gameInstance, found));
  if (dialogTemplate == nullptr) return;
  DialogBoxIndirectParamW(gameInstance, static_cast<LPCDLGTEMPLATEW>(dialogTemplate), window, AboutBoxProc, 0);
}

BOOL AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SHINITDLGINFO info{SHIDIM_FLAGS, dialog, kAboutDialogFlags};
      SHInitDialog(&info);
      return TRUE;
    }
    case WM_COMMAND:
      // The Done button that SHIDIF_DONEBUTTON asks for arrives as IDOK, so this branch ends the
      // modal loop.
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace conduo
