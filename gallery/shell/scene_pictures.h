// The two picture sheets every scene draws from: the scene's own sheet and the common
// sheet (picture 129), each an 8-bit DIB section in a memory device context, and the
// window's device context that everything is drawn on.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

inline constexpr int kCommonSheetId = 129;

// The scene sheet's picture id for a scene code; 0 for a code without one.
int ScenePictureId(int scene);

// Frees the old sheets, takes a new window device context and decodes the common sheet
// and the scene's sheet. A sheet that cannot be made is fatal: a "Fatal Error" message
// box, then WM_CLOSE to the window; the result is then false and the caller stops.
bool LoadScenePictures(HWND window, int scene);

// False from a fatal picture failure on: the window is closing and no scene may run.
bool ScenePicturesUsable();

// Frees both sheets (each memory device context before its bitmap) and releases the
// window's device context (WM_DESTROY).
void FreeScenePictures(HWND window);

// Clears the fatal-failure mark (a new run of the program, or a test).
void ResetScenePictures();

}  // namespace tumbalo
