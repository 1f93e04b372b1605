/*
 * Builds and frees what the screens draw with. Both set-up functions work in one order: colour
 * table, new frame buffer, strips, then AttachToFrame. That last step has to follow every change
 * of frame buffer, because the fonts and the marker sprite hold a target taken from the buffer of
 * the moment. The glyph and marker strips stay in memory between calls, so a new buffer needs no
 * reload of its own.
 */
#include "linkpuzzle/theme_graphics.h"

#include "handheld/window.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/shell_handles.h"

namespace conduo {

// The flow colours come from the table the art's colour table is built from.
namespace {
constexpr COLORREF ToColorRef(const ThemeColour& colour) { return RGB(colour.r, colour.g, colour.b); }
constexpr COLORREF Pen(int theme) { return ToColorRef(kThemeFlowColours[static_cast<std::size_t>(theme)].pen); }
constexpr COLORREF Brush(int theme) { return ToColorRef(kThemeFlowColours[static_cast<std::size_t>(theme)].brush); }
}  // namespace

// Pictures in the order piece tiles, linked tiles, background, explosion, markers.
const std::array<ThemeRecord, kThemeCount> kThemes = {{
    {239, 238, 236, 237, 240, Pen(0), Brush(0)},  // jungle: water
    {244, 243, 241, 242, 245, Pen(1), Brush(1)},  // highway: a paved road
    {219, 218, 216, 217, 220, Pen(2), Brush(2)},  // oil field
    {249, 248, 246, 247, 250, Pen(3), Brush(3)},  // space: a light beam
}};

ThemeGraphics themeGraphics;
GlyphFont DigitFont;
GlyphFont CapitalFont;
GlyphFont SmallGlyphFont;
Sprite8 markerSprite;

namespace {

struct GlyphStrip {
  int id;
  std::int32_t glyphWidth;
  std::int32_t glyphHeight;
  std::int32_t glyphCount;
  std::vector<std::uint8_t> pixels;  // as loaded; empty until then

  // One byte per pixel with the glyphs side by side: the digit strip takes 10 * 16 * 10 = 1600
  // bytes.
  std::size_t Size() const {
    return static_cast<std::size_t>(glyphWidth) * static_cast<std::size_t>(glyphHeight) *
           static_cast<std::size_t>(glyphCount);
  }
  // Loads into a separate buffer and moves it in only on success, so a failed load keeps the
  // pixels of an earlier one.
  bool Load() {
    std::vector<std::uint8_t> loaded(Size(), 0);
    if (!LoadBitmapPixels(id, loaded, glyphWidth * glyphCount, glyphHeight)) return false;
    pixels = std::move(loaded);
    return true;
  }
  void AttachTo(GlyphFont& font, const PixelTarget& target) const {
    font.Attach(pixels, glyphWidth, glyphHeight, glyphCount, target);
  }
};

GlyphStrip g_digitStrip{PictureDigitFont, 10, 16, 10, {}};
GlyphStrip g_capitalStrip{PictureCapitalFont, 12, 14, 26, {}};
GlyphStrip g_smallStrip{PictureSmallFont, 8, 8, 36, {}};
std::vector<std::uint8_t> g_markerStrip;

void ReportLoadFailure(const char16_t* what) { MessageBoxW(gameWindow, what, u"error", MB_OK); }

void LoadDigitStrip() {
  if (!g_digitStrip.Load()) ReportLoadFailure(u"font load");
}

void LoadLetterStrips() {
  g_capitalStrip.Load();
  g_smallStrip.Load();
}

// The fonts and the marker sprite write into the frame buffer of the moment.
void AttachToFrame() {
  PixelTarget target = FrameTarget();
  g_digitStrip.AttachTo(DigitFont, target);
  g_capitalStrip.AttachTo(CapitalFont, target);
  g_smallStrip.AttachTo(SmallGlyphFont, target);
  // The marker frame loaded last is put aside and restored after Attach, so it outlives a change
  // of frame buffer. When the sizes differ, as when the sprite had no pixels yet, it keeps what
  // Attach left.
  std::vector<std::uint8_t> frame = markerSprite.pixels;
  markerSprite.Attach(kMarkerSize, kMarkerSize, target);
  if (frame.size() == markerSprite.pixels.size()) markerSprite.pixels = std::move(frame);
}

void ReleaseThemePictures() {
  themeGraphics.pieceTiles.Release();
  themeGraphics.linkedTiles.Release();
  themeGraphics.background.Release();
  themeGraphics.explosion.Release();
  themeGraphics.queueStrip.Release();
}

// Nulling the handles makes a second call harmless and tells FlowTools there is nothing to select.
// GDI objects must not be deleted while selected, so no FlowTools may be alive here.
void ReleaseFlowTools() {
  if (themeGraphics.flowPen != nullptr) DeleteObject(themeGraphics.flowPen);
  if (themeGraphics.flowBrush != nullptr) DeleteObject(themeGraphics.flowBrush);
  themeGraphics.flowPen = nullptr;
  themeGraphics.flowBrush = nullptr;
}

}  // namespace

bool LoadMarkerFrame(int frame) {
  if (frame < 0 || frame >= kMarkerFrames || g_markerStrip.empty()) return false;
  // The frames lie in one row, so frame 3 is read from x = 72, y = 0.
  markerSprite.LoadPixels(g_markerStrip, kMarkerSize * kMarkerFrames, true, frame * kMarkerSize, 0);
  return true;
}

void LoadThemeGraphics(HDC /*dc*/, int theme) {
  // An index outside the table falls back to theme 2 instead of reading past the array.
  const ThemeRecord& record = kThemes[static_cast<std::size_t>(theme >= 0 && theme < kThemeCount ? theme : 2)];
  // The old pen and brush go first, since the assignments below overwrite their only handles.
  ReleaseFlowTools();
  themeGraphics.flowBrush = CreateSolidBrush(record.flowBrush);
  themeGraphics.flowPen = CreatePen(PS_SOLID, 1, record.flowPen);

  ReleaseThemePictures();
  themeGraphics.pieceTiles.Load(record.pieceTiles);
  themeGraphics.linkedTiles.Load(record.linkedTiles);
  themeGraphics.background.Load(record.background);
  themeGraphics.explosion.Load(record.explosion);
  themeGraphics.queueStrip.Create(96, 24);

  // The palette comes from the piece tiles and is loaded before the frame buffer that is to carry
  // it.
  LoadColourTable(record.pieceTiles);
  RecreateFrameBuffer();

  // 504 x 24 pixels, 12096 bytes. The marker sprite itself still shows its old frame until
  // LoadMarkerFrame is called again.
  std::vector<std::uint8_t> markers(static_cast<std::size_t>(kMarkerSize * kMarkerFrames * kMarkerSize), 0);
  if (LoadBitmapPixels(record.markerStrip, markers, kMarkerSize * kMarkerFrames, kMarkerSize)) {
    g_markerStrip = std::move(markers);
  } else {
    ReportLoadFailure(u"cursor load");
  }
  LoadDigitStrip();
  // The letters come with the front-end screens; a game started straight into play
  // (a tool, a benchmark) loads them here.
  if (g_capitalStrip.pixels.empty() || g_smallStrip.pixels.empty()) LoadLetterStrips();
  AttachToFrame();
}

// Leaves the theme's pictures, pen and brush alone. Without `withDigits` the digit font is still
// attached, with the pixels of any earlier load.
void SetUpScreenFrame(HDC /*dc*/, bool withDigits) {
  LoadColourTable(PictureFrontEnd);
  RecreateFrameBuffer();
  LoadLetterStrips();
  if (withDigits) LoadDigitStrip();
  AttachToFrame();
}

void ReleaseGraphics() {
  ReleaseFlowTools();
  ReleaseThemePictures();
  DeleteFrameBuffer();
  // Replaces the targets that the fonts and the sprite took from the buffer just deleted.
  AttachToFrame();
}

// SelectObject returns the object it displaces, which is kept for the destructor. A missing tool
// leaves null here, and the destructor then skips it.
FlowTools::FlowTools(HDC dc)
    : dc_(dc),
      pen_(themeGraphics.flowPen != nullptr ? SelectObject(dc, themeGraphics.flowPen) : nullptr),
      brush_(themeGraphics.flowBrush != nullptr ? SelectObject(dc, themeGraphics.flowBrush) : nullptr) {}

FlowTools::~FlowTools() {
  if (pen_ != nullptr) SelectObject(dc_, pen_);
  if (brush_ != nullptr) SelectObject(dc_, brush_);
}

}  // namespace conduo
