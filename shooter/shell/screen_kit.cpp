/*
 * Wraps the steps that the screens around play have in common: pictures, music, fire or tap, and
 * leaving. Sound calls do nothing without an engine, so screens need not test for one. Screens get
 * raw picture pointers that the pool owns until SwitchScreen frees them.
 */
#include "shooter/shell/screen_kit.h"

#include <algorithm>
#include <cstddef>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

std::uint16_t* LoadScreenPicture(const PictureSpec& picture) {
  std::uint16_t* pixels = AllocPictureBuffer(static_cast<std::size_t>(picture.width) * picture.height);
  // The result can be ignored: on failure the buffer stays black, and a null buffer from a full
  // pool is skipped by the loader.
  LoadPictureResource(gInstance, picture.id, pixels, picture.width, picture.height);
  return pixels;
}

void StartMusic(int moduleId) {
  PlayModuleResource(moduleId);
  if (gSoundEngine) gSoundEngine->Start();
}

void StartSideScreenMusic() {
  PlayModuleFile(kSideScreenModuleFile);
  if (gSoundEngine) gSoundEngine->Start();
}

void PlayEffectIfSound(int channel) {
  if (gSoundEngine) gSoundEngine->PlayEffect(channel);
}

bool FireOrTap() { return gInputState.fire != 0 || gInputState.stylusDown != 0; }

void ClearFireAndTap() {
  gInputState.fire = 0;
  gInputState.stylusDown = 0;
}

void LeaveWithMusicStopped(ScreenFunction next) {
  ClearFireAndTap();
  StopMusic();
  SwitchScreen(next);
}

void DrawMosaic(const std::uint16_t* picture, int block) {
  if (picture == nullptr) return;
  // A block of 0 would divide by zero below.
  block = std::max(block, 1);
  const int half = block / 2;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint16_t* sourceRow = picture + static_cast<std::ptrdiff_t>(block * (y / block)) * kScreenWidth;
    std::uint16_t* row = gBackBuffer + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    // With block 8, x = 3 reads column 0 and x = 4 reads column 8; x = 239 would read column 240,
    // which belongs to the next row, so it is held to 239.
    for (int x = 0; x < kScreenWidth; ++x) row[x] = sourceRow[std::min(block * ((x + half) / block), kScreenWidth - 1)];
  }
}

void DrawTypedText(const char16_t* text, int count, int x, int y) { DrawFontTextPart(gSmallFont, text, count, x, y); }

}  // namespace korvane
