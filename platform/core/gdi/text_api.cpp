// Text: SetTextColor, SetBkColor, SetBkMode, DrawTextW, ExtTextOutW, GetTextExtentPoint32W.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/gdi/api_support.h"
#include "core/gdi/system_font.h"
#include "core/gdi/text.h"
#include "handheld/gdi.h"

using handheld::gdi::DeviceContext;
using handheld::gdi::DrawTarget;
using handheld::gdi::FindDc;
using handheld::gdi::FromColorRef;
using handheld::gdi::IntRect;
using handheld::gdi::SystemFont;
using handheld::gdi::TheGraphics;
using handheld::gdi::ToColorRef;

namespace {

// A negative length means the text runs to its terminator; otherwise exactly that many units are
// taken. Null gives an empty view. The view borrows the caller's buffer.
std::u16string_view TextOf(LPCWSTR text, int length) {
  if (text == nullptr) return {};
  if (length < 0) return std::u16string_view(text);
  return std::u16string_view(text, static_cast<std::size_t>(length));
}

// A logical rectangle moved onto the surface, clamped so extreme values cannot overflow.
IntRect OnSurface(const DrawTarget& t, IntRect r) {
  // The sum is made in 64 bits before the clamp: 2147483647 with an origin of 26 gives 2147483673,
  // which becomes 16777216. That limit leaves headroom for DrawLine to add a width or line height
  // as int.
  auto shift = [](int v, int origin) {
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(v) + origin, -(1 << 24), 1 << 24));
  };
  return {shift(r.left, t.originX), shift(r.top, t.originY), shift(r.right, t.originX), shift(r.bottom, t.originY)};
}

// One line of text at surface position (x, y): the background box when opaque, then the
// glyphs.
void DrawLine(const DrawTarget& t, const DeviceContext& dc, std::u16string_view text, int width, int x, int y,
              const IntRect& clip) {
  // The box must be filled before the glyphs or it would cover them. It spans the line's own
  // width, not the caller's rectangle, and obeys the same clip as the glyphs.
  if (dc.backMode == OPAQUE) {
    handheld::gdi::FillSurfaceRect({t.surface, 0, 0, clip}, {x, y, x + width, y + SystemFont::Get().lineHeight()},
                                   t.surface->PixelFor(dc.backColour));
  }
  handheld::gdi::DrawRun(*t.surface, text, x, y, clip, t.surface->PixelFor(dc.textColour));
}

}  // namespace

// The old colour is read before it is overwritten, so the caller can put it back later.
COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return CLR_INVALID;
  COLORREF previous = ToColorRef(found->textColour);
  found->textColour = FromColorRef(colour);
  return previous;
}

// ExtTextOutW fills with this colour for ETO_OPAQUE whatever the background mode; DrawLine uses it
// only in OPAQUE mode.
COLORREF SetBkColor(HDC dc, COLORREF colour) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return CLR_INVALID;
  COLORREF previous = ToColorRef(found->backColour);
  found->backColour = FromColorRef(colour);
  return previous;
}

// Returns 0 on failure, which is neither mode's value; an unknown mode leaves the current one in
// place.
int SetBkMode(HDC dc, int mode) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = found->backMode;
  found->backMode = mode;
  return previous;
}

// Prefixes are stripped before layout, so widths and line offsets refer to the text as shown.
int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr || rect == nullptr) return 0;
  // Holds the stripped copy that `view` then points into, so it has to live until the last line is
  // drawn.
  std::u16string owned;
  std::u16string_view view = TextOf(text, length);
  if ((format & DT_NOPREFIX) == 0) {
    owned = handheld::gdi::StripPrefixes(view);
    view = owned;
  }
  const int lineHeight = SystemFont::Get().lineHeight();
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  // A rectangle with right 40 and left 50 gives a width of 0, not -10.
  int boxWidth = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(rect->right) - rect->left, 0, 1 << 24));
  auto lines = handheld::gdi::LayoutLines(view, boxWidth, (format & DT_WORDBREAK) != 0, singleLine);
  int height = static_cast<int>(lines.size()) * lineHeight;

  if ((format & DT_CALCRECT) != 0) {
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }

  std::int64_t top = rect->top;
  // Centring wins over bottom alignment. A 40 high rectangle and a 12 high line put the top 14
  // down; a line taller than the rectangle starts above it.
  if (singleLine && (format & DT_VCENTER) != 0) {
    top = rect->top + (static_cast<std::int64_t>(rect->bottom) - rect->top - lineHeight) / 2;
  } else if (singleLine && (format & DT_BOTTOM) != 0) {
    top = static_cast<std::int64_t>(rect->bottom) - lineHeight;
  }
  auto target = TheGraphics().TargetOf(*found);
  if (target) {
    // DT_NOCLIP lifts only the rectangle's limit; the target's own clip still holds.
    IntRect clip = target->clip;
    if ((format & DT_NOCLIP) == 0) clip = IntRect::Intersect(clip, OnSurface(*target, {rect->left, rect->top, rect->right, rect->bottom}));
    std::int64_t y = top;
    for (const auto& line : lines) {
      std::int64_t x = rect->left;
      if ((format & DT_CENTER) != 0) {
        x = rect->left + (static_cast<std::int64_t>(boxWidth) - line.width) / 2;
      } else if ((format & DT_RIGHT) != 0) {
        x = static_cast<std::int64_t>(rect->right) - line.width;
      }
      IntRect at = OnSurface(*target, {static_cast<int>(std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX)),
                                       static_cast<int>(std::clamp<std::int64_t>(y, INT32_MIN, INT32_MAX)), 0, 0});
      DrawLine(*target, *found, view.substr(line.begin, line.end - line.begin), line.width, at.left, at.top, clip);
      y += lineHeight;
    }
  }
  // The offset counts too: a 12 high line placed 14 down returns 26, even when there is no target
  // to draw on.
  return static_cast<int>(top - rect->top) + height;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length, const int*) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return FALSE;
  auto target = TheGraphics().TargetOf(*found);
  if (!target) return TRUE;
  IntRect clip = target->clip;
  if (rect != nullptr) {
    IntRect box = OnSurface(*target, {rect->left, rect->top, rect->right, rect->bottom});
    // The fill covers the whole rectangle under the target's clip; ETO_CLIPPED narrows only the
    // text that follows.
    if ((options & ETO_OPAQUE) != 0) {
      handheld::gdi::FillSurfaceRect(*target, box, target->surface->PixelFor(found->backColour));
    }
    if ((options & ETO_CLIPPED) != 0) clip = IntRect::Intersect(clip, box);
  }
  std::u16string_view view = text == nullptr ? std::u16string_view() : std::u16string_view(text, length);
  IntRect at = OnSurface(*target, {x, y, 0, 0});
  DrawLine(*target, *found, view, handheld::gdi::TextWidth(view), at.left, at.top, clip);
  return TRUE;
}

// A negative length is refused here, so TextOf never searches for a terminator. The height is one
// line, even for empty text.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  if (FindDc(dc) == nullptr || size == nullptr || length < 0) return FALSE;
  size->cx = handheld::gdi::TextWidth(TextOf(text, length));
  size->cy = SystemFont::Get().lineHeight();
  return TRUE;
}
