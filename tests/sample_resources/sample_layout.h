// The sample resource set that shows the asset pipeline end to end, with no game: what
// the generators draw and where, shared by the generators and the test that loads the
// set back through the platform.
#pragma once

#include "toolkit/image/color.h"

namespace sample_resources {

// "GIF" 1: a sprite sheet keyed as the shooter keys its pictures (RGB565 0xF800): four
// frames of a lit ball turning, side by side, and a caption strip below them.
inline constexpr int kSheetId = 1;
inline constexpr int kFrameSize = 24;
inline constexpr int kFrames = 4;
inline constexpr int kSheetWidth = kFrameSize * kFrames;
inline constexpr int kCaptionTop = kFrameSize;
inline constexpr int kCaptionHeight = 14;
inline constexpr int kSheetHeight = kFrameSize + kCaptionHeight;
inline constexpr toolkit::Rgb kSheetKey{255, 0, 0};
inline constexpr toolkit::Rgb kBallColor{40, 120, 220};
inline constexpr toolkit::Rgb kCaptionInk{255, 230, 90};

// BITMAP 2: a raised button with its label, keyed on palette index 0 (black) as 8-bit
// sheets are; 37 pixels wide so that its rows need padding.
inline constexpr int kButtonId = 2;
inline constexpr int kButtonWidth = 37;
inline constexpr int kButtonHeight = 21;
inline constexpr int kButtonInset = 2;  // a transparent margin round the button
inline constexpr toolkit::Rgb kButtonKey{0, 0, 0};
inline constexpr toolkit::Rgb kButtonFace{70, 150, 90};

}  // namespace sample_resources
