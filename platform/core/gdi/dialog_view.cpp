#include "core/gdi/dialog_view.h"

#include <algorithm>

#include "core/gdi/system_font.h"
#include "core/gdi/text.h"
#include "handheld/gdi.h"

namespace handheld::gdi {

namespace {

// The system font's average character is 6 pixels wide and its lines 13 pixels high in
// dialog terms, which puts a 140-unit About box at 210 pixels: it fits the screen.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;
constexpr int kBorder = 1;
constexpr int kDoneWidth = 30;
// Room kept between a text and the box's right edge.
constexpr int kTextMargin = 2;
// A box grown to show its texts whole stays within the narrower side of the screen.
constexpr int kWidestBox = 240;

// A message box: room inside its border, between its buttons and around their labels.
constexpr int kBoxPadding = 8;
constexpr int kButtonGap = 8;
constexpr int kButtonMinWidth = 56;
constexpr int kButtonLabelRoom = 16;
constexpr int kBoxMinWidth = 120;

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kCaption = RGB(0, 60, 150);
const COLORREF kCaptionInk = RGB(255, 255, 255);

int CaptionHeight() { return SystemFont::Get().lineHeight() + 5; }

RECT ToRect(const IntRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

void Fill(HDC dc, const IntRect& r, COLORREF colour) {
  RECT rect = ToRect(r);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const IntRect& r, COLORREF colour, int width) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
}

void Text(HDC dc, std::u16string_view text, IntRect r, UINT format, COLORREF colour) {
  RECT rect = ToRect(r);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

bool IsButton(const DialogControl& c) {
  return c.kind == DialogControl::Kind::Button || c.kind == DialogControl::Kind::DefaultButton;
}

void PaintIcon(HDC dc, const IntRect& box, const IconImage& icon) {
  // Centred in its box, at its own size.
  int left = box.left + (box.right - box.left - icon.width) / 2;
  int top = box.top + (box.bottom - box.top - icon.height) / 2;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width) + static_cast<std::size_t>(x);
      if (icon.opaque[at]) SetPixel(dc, left + x, top + y, ToColorRef(icon.pixels[at]));
    }
  }
}

// The text's lines as a box shows them: wrapped at spaces to `width`, and a word wider
// than that broken between letters.
std::vector<std::u16string> WrapLines(std::u16string_view text, int width) {
  std::vector<std::u16string> lines;
  for (const TextLine& line : LayoutLines(text, width, true, false)) {
    std::u16string_view rest = text.substr(line.begin, line.end - line.begin);
    while (TextWidth(rest) > width) {
      std::size_t fits = 1;
      while (fits < rest.size() && TextWidth(rest.substr(0, fits + 1)) <= width) ++fits;
      lines.emplace_back(rest.substr(0, fits));
      rest.remove_prefix(fits);
    }
    lines.emplace_back(rest);
  }
  return lines;
}

}  // namespace

int DialogUnitsToPixelsX(int units) { return units * kBaseX / 4; }
int DialogUnitsToPixelsY(int units) { return units * kBaseY / 8; }

DialogLayout LayOutDialog(const DialogTemplate& dialog, std::optional<std::pair<int, int>> boxSize) {
  DialogLayout layout;
  int caption = CaptionHeight();
  if (boxSize) {
    layout.width = boxSize->first;
    layout.height = boxSize->second;
  } else {
    layout.width = DialogUnitsToPixelsX(dialog.width) + 2 * kBorder;
    layout.height = DialogUnitsToPixelsY(dialog.height) + caption + 2 * kBorder;
  }
  if (!boxSize) {
    // Our system font is wider than the handheld's, so a text its template fitted may
    // reach past the box; the box grows to show it whole rather than cut its last letters.
    int needed = layout.width;
    for (const DialogControl& c : dialog.controls) {
      // (A right-aligned text overflows to its left, into the box.)
      bool text = c.kind == DialogControl::Kind::LeftText || c.kind == DialogControl::Kind::CentreText;
      if (!text) continue;
      int left = kBorder + DialogUnitsToPixelsX(c.x);
      int width = TextWidth(c.text);
      if (c.kind == DialogControl::Kind::CentreText) {
        // Centred on its control: half the overflow falls to the right.
        int controlWidth = DialogUnitsToPixelsX(c.width);
        left += (controlWidth - width) / 2;
      }
      needed = std::max(needed, left + width + kTextMargin + kBorder);
    }
    layout.width = std::max(layout.width, std::min(needed, kWidestBox));
  }
  layout.caption = {kBorder, kBorder, layout.width - kBorder, kBorder + caption};
  layout.doneButton = {layout.width - kBorder - kDoneWidth - 2, kBorder + 2, layout.width - kBorder - 2,
                       kBorder + caption - 2};
  layout.client = {kBorder, kBorder + caption, layout.width - kBorder, layout.height - kBorder};
  for (const DialogControl& c : dialog.controls) {
    int left = layout.client.left + DialogUnitsToPixelsX(c.x);
    int top = layout.client.top + DialogUnitsToPixelsY(c.y);
    layout.controls.push_back({left, top, left + DialogUnitsToPixelsX(c.width), top + DialogUnitsToPixelsY(c.height)});
  }
  return layout;
}

MessageBoxLook LayOutMessageBox(std::u16string_view text, std::u16string_view caption,
                                std::span<const MessageBoxButtonText> buttons, int maxWidth, int maxHeight) {
  const int line = SystemFont::Get().lineHeight();
  const int captionHeight = CaptionHeight();
  const int buttonHeight = line + 9;
  const int frame = 2 * kBorder + 2 * kBoxPadding;  // from the box's edge to its contents, both sides
  std::vector<std::u16string> lines = WrapLines(text, std::max(maxWidth - frame, 1));

  std::vector<int> buttonWidths;
  int row = 0;
  for (const MessageBoxButtonText& button : buttons) {
    buttonWidths.push_back(std::max(kButtonMinWidth, TextWidth(button.label) + kButtonLabelRoom));
    row += buttonWidths.back() + (row > 0 ? kButtonGap : 0);
  }
  // The lines that fit beneath the caption and above the buttons.
  const int fixedHeight = 2 * kBorder + captionHeight + 3 * kBoxPadding + buttonHeight;
  const std::size_t room = static_cast<std::size_t>(std::max(maxHeight - fixedHeight, line) / line);
  if (lines.size() > room) lines.resize(room);

  int contents = std::max(row, TextWidth(caption) + 4);
  for (const std::u16string& shown : lines) contents = std::max(contents, TextWidth(shown));

  MessageBoxLook look;
  look.dialog.caption = std::u16string(caption);
  DialogLayout& layout = look.layout;
  layout.width = std::min(std::max(contents + frame, kBoxMinWidth), maxWidth);
  layout.height = fixedHeight + static_cast<int>(lines.size()) * line;
  layout.caption = {kBorder, kBorder, layout.width - kBorder, kBorder + captionHeight};
  layout.client = {kBorder, kBorder + captionHeight, layout.width - kBorder, layout.height - kBorder};
  int y = layout.client.top + kBoxPadding;
  for (std::u16string& shown : lines) {
    DialogControl control;
    control.kind = DialogControl::Kind::LeftText;
    control.text = std::move(shown);
    control.id = -1;
    look.dialog.controls.push_back(std::move(control));
    layout.controls.push_back({layout.client.left + kBoxPadding, y, layout.client.right - kBoxPadding, y + line});
    y += line;
  }
  y += kBoxPadding;
  int x = (layout.width - row) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    DialogControl control;
    control.kind = DialogControl::Kind::Button;
    control.text = buttons[i].label;
    control.id = buttons[i].id;
    look.dialog.controls.push_back(std::move(control));
    layout.controls.push_back({x, y, x + buttonWidths[i], y + buttonHeight});
    x += buttonWidths[i] + kButtonGap;
  }
  return look;
}

int HitDialog(const DialogTemplate& dialog, const DialogLayout& layout, int x, int y) {
  if (layout.doneButton.Contains(x, y)) return kDoneButton;
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    if (IsButton(dialog.controls[i]) && layout.controls[i].Contains(x, y)) return static_cast<int>(i);
  }
  return kNoControl;
}

void PaintDialog(HDC dc, const DialogTemplate& dialog, const DialogLayout& layout,
                 const std::vector<std::optional<IconImage>>& icons, int pressed) {
  const IntRect box{0, 0, layout.width, layout.height};
  Fill(dc, box, kPaper);
  Frame(dc, box, kInk, kBorder);

  // Caption bar: the caption at the left, "ok" (when the box has it) at the right.
  Fill(dc, layout.caption, kCaption);
  IntRect title = layout.caption;
  title.left += 4;
  title.right = layout.doneButton.Empty() ? layout.caption.right - 2 : layout.doneButton.left - 2;
  Text(dc, dialog.caption, title, DT_LEFT | DT_VCENTER, kCaptionInk);
  if (!layout.doneButton.Empty()) {
    bool donePressed = pressed == kDoneButton;
    if (donePressed) Fill(dc, layout.doneButton, kCaptionInk);
    Frame(dc, layout.doneButton, kCaptionInk, 1);
    Text(dc, u"ok", layout.doneButton, DT_CENTER | DT_VCENTER, donePressed ? kCaption : kCaptionInk);
  }

  // Controls: text is not cut at its control's width (the handheld's font was narrower),
  // only at the box.
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const DialogControl& c = dialog.controls[i];
    IntRect r = layout.controls[i];
    r.bottom = std::max(r.bottom, r.top + SystemFont::Get().lineHeight());
    switch (c.kind) {
      case DialogControl::Kind::Icon:
        if (i < icons.size() && icons[i]) PaintIcon(dc, r, *icons[i]);
        break;
      case DialogControl::Kind::LeftText:
        Text(dc, c.text, {r.left, r.top, layout.client.right, r.bottom}, DT_LEFT, kInk);
        break;
      case DialogControl::Kind::CentreText:
        Text(dc, c.text, r, DT_CENTER | DT_NOCLIP, kInk);
        break;
      case DialogControl::Kind::RightText:
        Text(dc, c.text, {layout.client.left, r.top, r.right, r.bottom}, DT_RIGHT, kInk);
        break;
      case DialogControl::Kind::Button:
      case DialogControl::Kind::DefaultButton: {
        bool down = pressed == static_cast<int>(i);
        Fill(dc, r, down ? kInk : kPaper);
        Frame(dc, r, kInk, c.kind == DialogControl::Kind::DefaultButton ? 2 : 1);
        Text(dc, c.text, r, DT_CENTER | DT_VCENTER, down ? kPaper : kInk);
        break;
      }
    }
  }
}

}  // namespace handheld::gdi
