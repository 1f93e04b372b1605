/*
 * Keeps the window's device context and the two sheets in g in step with the scene.
 * LoadScenePictures lets go of the old objects, decodes the common sheet and then the scene's own,
 * and selects each into its memory device context. One failure sets g_failed, which refuses
 * further loading until ResetScenePictures clears it.
 */
#include "gallery/shell/scene_pictures.h"

#include <array>
#include <string>

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gif/gif_decoder.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

// Both codes belong to the range. The ranges in the table do not overlap, so the first match is
// the only one.
struct ScenePicture {
  int firstCode;
  int lastCode;
  int pictureId;
};

// The stages share their world's sheet; each front-end screen has its own.
constexpr std::array<ScenePicture, 18> kScenePictures{{
    {1, 4, 134},    {11, 14, 135},  {21, 23, 137},  {31, 33, 139},  {41, 43, 138},  {51, 52, 140},
    {61, 62, 141},  {71, 72, 142},  {81, 83, 143},  {91, 92, 144},  {95, 95, 133},  {96, 96, 132},
    {97, 97, 131},  {98, 98, 130},  {99, 99, 122},  {100, 100, 145}, {101, 101, 146}, {102, 102, 154},
}};

bool g_failed = false;

// The device context goes first because GDI does not delete a bitmap that is still selected into
// one. Both handles are passed by reference and set to null, so a second call does nothing.
void DeleteSheet(HDC& dc, HBITMAP& bitmap) {
  if (dc != nullptr) DeleteDC(dc);
  dc = nullptr;
  if (bitmap != nullptr) DeleteObject(bitmap);
  bitmap = nullptr;
}

// Decodes one picture into a DIB section owned by the caller (the decoder keeps no claim).
HBITMAP DecodeSheet(gif::GifDecoder& decoder, int pictureId) {
  HBITMAP bitmap = decoder.LoadResourceBitmap(g.windowDc, g.instance, pictureId);
  if (bitmap != nullptr) decoder.ReleaseKeptBitmap();
  return bitmap;
}

void ReportFatal(HWND window, int pictureId) {
  // Set before the message box opens: the box runs its own message loop, and a scene change made
  // from there must already be refused by LoadScenePictures.
  g_failed = true;
  const std::string text = "Fatal Error\nA picture resource (id " + std::to_string(pictureId) +
                           ") could not be loaded. The program will close.";
  // Widening character by character is enough because the text is plain ASCII.
  const std::u16string wide(text.begin(), text.end());
  MessageBoxW(window, wide.c_str(), nullptr, MB_OK);
  SendMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

int ScenePictureId(int scene) {
  for (const ScenePicture& entry : kScenePictures) {
    if (scene >= entry.firstCode && scene <= entry.lastCode) {
      // Inside a world's range only the real stages have a sheet.
      if (scene < SceneCode::StageSelect && !IsStageCode(scene)) return 0;
      return entry.pictureId;
    }
  }
  return 0;
}

bool ScenePicturesUsable() { return !g_failed; }

void ResetScenePictures() { g_failed = false; }

bool LoadScenePictures(HWND window, int scene) {
  if (g_failed) return false;
  gif::GifDecoder decoder(gif::GifDecoder::BitmapForm::kDibSection);

  if (g.sceneSheetDc != nullptr) DeleteDC(g.sceneSheetDc);
  g.sceneSheetDc = nullptr;
  if (g.sceneSheetBitmap != nullptr) DeleteObject(g.sceneSheetBitmap);
  g.sceneSheetBitmap = nullptr;
  if (g.windowDc != nullptr) ReleaseDC(window, g.windowDc);
  // Taken before the two memory device contexts, which are created to be compatible with it.
  g.windowDc = GetDC(window);
  if (g.commonSheetDc != nullptr) DeleteDC(g.commonSheetDc);

  g.sceneSheetDc = CreateCompatibleDC(g.windowDc);
  g.commonSheetDc = CreateCompatibleDC(g.windowDc);

  // The old common bitmap can be deleted here because the device context that held it is already
  // gone.
  if (g.commonSheetBitmap != nullptr) DeleteObject(g.commonSheetBitmap);
  g.commonSheetBitmap = DecodeSheet(decoder, kCommonSheetId);
  // Without the common sheet no frame picture could be drawn: as fatal as the scene's own.
  if (g.commonSheetBitmap == nullptr) {
    ReportFatal(window, kCommonSheetId);
    return false;
  }
  SelectObject(g.commonSheetDc, g.commonSheetBitmap);

  const int pictureId = scene >= SceneCode::StageSelect ? FrontEndSheetId(scene) : ScenePictureId(scene);
  // A scene code without a picture gives id 0 and takes the same fatal path as a picture that
  // fails to decode.
  g.sceneSheetBitmap = pictureId != 0 ? DecodeSheet(decoder, pictureId) : nullptr;
  if (g.sceneSheetBitmap == nullptr) {
    ReportFatal(window, pictureId);
    return false;
  }
  SelectObject(g.sceneSheetDc, g.sceneSheetBitmap);
  return true;
}

void FreeScenePictures(HWND window) {
  DeleteSheet(g.sceneSheetDc, g.sceneSheetBitmap);
  DeleteSheet(g.commonSheetDc, g.commonSheetBitmap);
  if (g.windowDc != nullptr) ReleaseDC(window, g.windowDc);
  g.windowDc = nullptr;
}

}  // namespace tumbalo
