// The look the record screens share: a cream card with a title band, ruled panels,
// labels, and buttons (green at rest, gold while pressed).
#pragma once

#include <string>

#include "toolkit/draw/canvas.h"

namespace teevale2_art::card {

inline constexpr toolkit::Rgb kCream{248, 243, 224};
inline constexpr toolkit::Rgb kPaper{255, 252, 240};
inline constexpr toolkit::Rgb kStripe{236, 242, 222};
inline constexpr toolkit::Rgb kRule{178, 196, 160};
inline constexpr toolkit::Rgb kBand{30, 96, 52};
inline constexpr toolkit::Rgb kBandDark{18, 62, 34};
inline constexpr toolkit::Rgb kGold{236, 200, 100};
inline constexpr toolkit::Rgb kGoldDark{128, 96, 32};
inline constexpr toolkit::Rgb kInk{49, 49, 49};
inline constexpr toolkit::Rgb kSoftInk{96, 110, 92};
inline constexpr toolkit::Rgb kWhite{250, 250, 246};

toolkit::Rgba A(toolkit::Rgb c, int alpha = 255);

// The card: the full screen with the backdrop showing round a rounded cream sheet from
// `top` to `bottom`, and a title band at its head.
// A band `band` pixels high.
toolkit::Canvas Sheet(int top, int bottom, const std::string& title, int band = 26);
// The title band alone, with its top left at (x, top).
void TitleBand(toolkit::Canvas& c, int x, int top, int band, const std::string& title);
inline constexpr int kBandX = 8;
inline constexpr int kBandWidth = 224;

// A white panel with a thin rule round it.
void Panel(toolkit::Canvas& c, int x, int y, int w, int h);
// Striped rows inside a panel: `count` rows of `pitch` from `top`.
void Stripes(toolkit::Canvas& c, int x, int w, int top, int pitch, int count);
// A small label in soft ink with its top left (or right, or centre) at (x, y).
void Label(toolkit::Canvas& c, const std::string& text, double x, double y, toolkit::Align align = toolkit::Align::kLeft,
           bool bold = false);

// A button at (x, y): green with a white label at rest, gold with a dark label pressed.
void ButtonFace(toolkit::Canvas& c, int x, int y, int w, int h, const std::string& label, bool pressed);
// A button alone, as a picture of its own size (the pressed looks).
toolkit::RgbaImage Button(int w, int h, const std::string& label, bool pressed);

}  // namespace teevale2_art::card
