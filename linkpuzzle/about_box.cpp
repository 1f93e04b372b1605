#include "linkpuzzle/about_box.h"

namespace conduo {

void ShowAboutBox(HWND) {}
BOOL AboutBoxProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace conduo
