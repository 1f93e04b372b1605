// How a dialog box looks: the layout of a template in pixels (dialog units of the system
// font, a caption bar with the handheld's "ok" button, the controls) and the painting of
// it, plainly and legibly, into a device context the size of the box.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gdi/dialog_template.h"
#include "core/gdi/icon.h"
#include "core/gdi/raster.h"
#include "handheld/types.h"

namespace handheld::gdi {

// Pixels of dialog units: 4 units are a character's width, 8 a line's height.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

struct DialogLayout {
  int width = 0;   // the whole box, border included
  int height = 0;
  IntRect caption;     // the caption bar
  IntRect doneButton;  // "ok" at the caption bar's right end; empty in a message box
  IntRect client;      // the area the controls are placed in
  std::vector<IntRect> controls;  // box pixels, one per template control
};

// The template's own size, or a box of `boxSize` pixels (width, height) when the box is
// stretched to cover an area; the controls keep their places from the top left.
DialogLayout LayOutDialog(const DialogTemplate& dialog, std::optional<std::pair<int, int>> boxSize = std::nullopt);

// A message box laid out in pixels, as a dialog without a template: the caption bar
// (without "ok": its buttons answer it), the text as left-aligned lines wrapped to fit,
// and the buttons in a row beneath it, centred. It is no wider than `maxWidth` (a line
// too long even alone is broken between letters, so nothing is cut) and no higher than
// `maxHeight` (lines past that are left out). A button marked default is drawn so.
struct MessageBoxButtonText {
  int id;
  std::u16string label;
};
struct MessageBoxLook {
  DialogTemplate dialog;  // its controls: the lines, then the buttons in order
  DialogLayout layout;
};
MessageBoxLook LayOutMessageBox(std::u16string_view text, std::u16string_view caption,
                                std::span<const MessageBoxButtonText> buttons, int maxWidth, int maxHeight);

// What a point of the box (box pixels) would press: a button's control index, the caption
// bar's "ok", or nothing.
constexpr int kNoControl = -1;
constexpr int kDoneButton = -2;
int HitDialog(const DialogTemplate& dialog, const DialogLayout& layout, int x, int y);

// Paints the whole box. `icons` has one entry per control (only icons use theirs);
// `pressed` is a button shown held down (kNoControl for none).
void PaintDialog(HDC dc, const DialogTemplate& dialog, const DialogLayout& layout,
                 const std::vector<std::optional<IconImage>>& icons, int pressed);

}  // namespace handheld::gdi
