// The intro: the maker's picture fades in from black through white, its centre band
// opens out, then the whole picture stands until the title comes after four seconds.
#include <algorithm>

#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"

namespace conduo {

namespace {

constexpr std::uint32_t kIntroMs = 4000;
constexpr std::uint32_t kMsPerStep = 50;
constexpr int kFadeSteps = 20;
constexpr int kOpeningSteps = 40;

ScreenClock g_clock;
PictureDc g_picture;
std::int32_t g_step = 0;
std::int32_t g_drawnStep = -1;

}  // namespace

void LoadIntroPicture() { g_picture.Load(PictureIntro); }

void FreeIntroPicture() { g_picture.Release(); }

void IntroFrame(HDC dc, std::int32_t n) {
  if (n < kFadeSteps) {
    int v = std::min(n * 255 / 15, 255);
    RECT area{0, 0, 240, 300};
    HBRUSH grey = CreateSolidBrush(RGB(v, v, v));
    FillRect(dc, &area, grey);
    DeleteObject(grey);
  } else if (n < kOpeningSteps) {
    // A small area round the picture's centre widens to the whole band.
    StretchBlt(dc, 0, 115, 240, 51, g_picture.dc(), 234 - 6 * n, 140 - (5 * n - 95) / 4, 12 * n - 228,
               (5 * n - 95) / 2, SRCCOPY);
  } else {
    BitBlt(dc, 0, 0, 240, 294, g_picture.dc(), 0, 0, SRCCOPY);
  }
}

void IntroTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) {
      g_clock.Start();
      PlayWave(SoundIntro);
      g_step = 0;
      g_drawnStep = -1;
      LoadIntroPicture();
    }
    std::uint32_t elapsed = g_clock.Elapsed();
    if (elapsed > kIntroMs) {
      FreeIntroPicture();
      return StateTitle;
    }
    g_step = static_cast<std::int32_t>(elapsed / kMsPerStep);
    // A step stands for several ticks; it is drawn once.
    if (g_step != g_drawnStep) {
      IntroFrame(screenDc, g_step);
      g_drawnStep = g_step;
    }
    return std::nullopt;
  });
}

void PaintIntro(HDC dc) {
  BitBlt(dc, 0, 0, 240, 115, g_picture.dc(), 0, 0, SRCCOPY);
  IntroFrame(dc, g_step);
  BitBlt(dc, 0, 166, 240, 128, g_picture.dc(), 0, 171, SRCCOPY);
}

}  // namespace conduo
