// What the screens around play share: loading their pictures, starting and stopping their
// music and effects, the fire-or-tap test, leaving, and the mosaic that the logo and the
// hall of fame sharpen.
#pragma once

#include <cstdint>

#include "shooter/shell/screen_flow.h"
#include "shooter/shell/screen_pictures.h"

namespace korvane {

// The module file the side screens play when the player put one in the data folder.
inline constexpr char16_t kSideScreenModuleFile[] = u"\\xxxxx.mod";

// A pool buffer of the picture's size with the picture decoded into it (black when the
// picture cannot be had); null only when the pool is full.
std::uint16_t* LoadScreenPicture(const PictureSpec& picture);

// Music of a "MOD" resource, or of the side screens' module file (silence without it),
// started at once when sound is on.
void StartMusic(int moduleId);
void StartSideScreenMusic();
// An effect channel, when an engine is there to play it.
void PlayEffectIfSound(int channel);

bool FireOrTap();
void ClearFireAndTap();
// Clears fire and tap, stops the music and stores the next screen (SwitchScreen).
void LeaveWithMusicStopped(ScreenFunction next);

// The 240 x 320 picture as blocks of `block` pixels: pixel (x, y) shows the picture at
// row block x (y / block) and column block x ((x + block / 2) / block), the column held
// to 239. Block 1 is the picture itself.
void DrawMosaic(const std::uint16_t* picture, int block);

// The first `count` characters of a typed text, never past its end.
void DrawTypedText(const char16_t* text, int count, int x, int y);

}  // namespace korvane
