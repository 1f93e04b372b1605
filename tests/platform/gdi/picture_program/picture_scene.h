// A small program that draws one picture with the drawing calls the games rely on: keyed,
// mirrored and scaled sprites from an 8-bit sheet, a 16-bit section, text and shapes. Run
// it headless with --shot-at to see the picture; the test reads a few meaningful pixels.
#pragma once

#include "handheld/types.h"

namespace picture_scene {

// Where the scene puts things, for the test's checks (window pixels; the window covers
// the whole 240 x 320 screen).
constexpr int kSpriteSize = 16;
constexpr POINT kKeyed{10, 10};
constexpr POINT kMirrored{40, 10};
constexpr POINT kScaled{70, 10};  // drawn twice the size
constexpr RECT kTitle{10, 60, 230, 80};
constexpr RECT kWrapped{40, 90, 200, 160};
constexpr RECT kBox{10, 170, 60, 200};
constexpr RECT kDisc{80, 170, 130, 220};
constexpr RECT kSixteenBit{150, 170, 190, 210};

constexpr COLORREF kBackground = RGB(20, 30, 60);
constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kYellow = RGB(250, 220, 40);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(40, 180, 60);
constexpr COLORREF kMagenta = RGB(200, 40, 200);
constexpr COLORREF kCyan = RGB(0, 255, 255);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show);

}  // namespace picture_scene
