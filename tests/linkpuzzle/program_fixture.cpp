/*
 * Serves the tests a table of made-up bitmap resources in which a pixel's value tells which tile,
 * letter or digit it came from. SetUp puts a headless device over that table before it resets the
 * game, and TearDown takes the device away last. Between them, LoadTheme runs the game's own
 * loader on the pictures, and a test reads back what was drawn as palette indices, from a
 * true-colour surface with IndexAt or from the 8-bit frame with FrameAt. The table is built once
 * and shared by the tests, so it must stay unchanged.
 */
#include "program_fixture.h"

#include "game_session.h"

#include <array>
#include <map>
#include <numeric>

#include "handheld/resource_table.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/result_animation.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/state_reset.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo::testing {

namespace {

using Pixels = std::vector<std::uint8_t>;

// A strip of equal cells, cell n filled by `fill(n, x, y)`.
Pixels Strip(int cellWidth, int height, int cells, auto fill) {
  Pixels pixels(static_cast<std::size_t>(cellWidth * cells * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < cellWidth * cells; ++x) {
      // The quotient picks the cell and the remainder the column inside it: with cells 24 wide, x
      // = 50 is column 2 of cell 2.
      pixels[static_cast<std::size_t>(y * cellWidth * cells + x)] =
          static_cast<std::uint8_t>(fill(x / cellWidth, x % cellWidth, y));
    }
  }
  return pixels;
}

Pixels Filled(int width, int height, int index) { return Pixels(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(index)); }

struct CraftedResources {
  std::map<int, std::vector<std::uint8_t>> bitmaps;
  std::vector<handheld::ResourceEntry> entries;
  handheld::ResourceTable table{};

  CraftedResources() {
    auto add = [this](int id, int width, int height, const Pixels& pixels) {
      bitmaps[id] = PackedBitmap(width, height, pixels);
    };
    add(216, 240, 296, Filled(240, 296, kBackgroundIndex));
    add(219, 648, 24, Strip(24, 24, 27, [](int n, int, int) { return kPieceTileIndex + n; }));
    add(218, 648, 24, Strip(24, 24, 27, [](int n, int, int) { return kLinkedTileIndex + n; }));
    add(217, 192, 24, Strip(24, 24, 8, [](int n, int, int) { return 100 + n; }));
    add(220, 504, 24, Strip(24, 24, 21, [](int n, int x, int y) { return x == 0 && y == 0 ? 0 : kMarkerIndex + n; }));
    add(146, 100, 16, Strip(10, 16, 10, [](int n, int, int) { return kDigitIndex + n; }));
    add(194, 312, 14, Strip(12, 14, 26, [](int n, int, int) { return kGlyphIndex + n; }));
    add(228, 288, 8, Strip(8, 8, 36, [](int n, int, int) { return kGlyphIndex + n; }));
    // Each letter fills only its own width of the 24-pixel cell; the rest is index 0, which
    // sprites treat as transparent.
    add(190, 192, 24, Strip(24, 24, 8, [](int n, int x, int) {
          return x < kGameOverLetterWidths[static_cast<std::size_t>(n)] ? kLetterIndex + n : 0;
        }));
    add(193, 24, 24, Filled(24, 24, kPressedButtonIndex));
    add(172, 240, 294, Filled(240, 294, kBackgroundIndex));
    // Entries hold bare pointers into the vectors of the map, so they are made only once every
    // picture is stored.
    for (auto& [id, bytes] : bitmaps) {
      entries.push_back({nullptr, 2, nullptr, static_cast<std::uint16_t>(id), bytes.data(),
                         static_cast<std::uint32_t>(bytes.size())});
    }
    // The table points into this object's own entries, so a copy of the object would still refer
    // to the original.
    table = {entries.data(), entries.size()};
  }
};

const CraftedResources& Crafted() {
  static const CraftedResources resources;
  return resources;
}

}  // namespace

COLORREF CraftedColour(int i) { return RGB(i, 255 - i, (7 * i) & 255); }

std::vector<std::uint8_t> PackedBitmap(int width, int height, const std::vector<std::uint8_t>& topDown) {
  // Rounds the row up to a multiple of 4 bytes: a width of 230 gives 232.
  const int stride = (width + 3) & ~3;
  // A 40-byte header and 256 colours of 4 bytes come first, so the pixels start at byte 1064.
  // Bytes not set below stay 0, among them the compression field, which marks the picture as
  // uncompressed.
  std::vector<std::uint8_t> bytes(40 + 1024 + static_cast<std::size_t>(stride * height), 0);
  auto put32 = [&bytes](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  put32(0, 40);
  put32(4, static_cast<std::uint32_t>(width));
  put32(8, static_cast<std::uint32_t>(height));
  bytes[12] = 1;
  bytes[14] = 8;
  for (int i = 0; i < 256; ++i) {
    COLORREF c = CraftedColour(i);
    std::size_t at = 40 + static_cast<std::size_t>(4 * i);
    // The colour table of a DIB runs blue, green, red, the reverse of the byte order in a
    // COLORREF.
    bytes[at] = GetBValue(c);
    bytes[at + 1] = GetGValue(c);
    bytes[at + 2] = GetRValue(c);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top row is stored last: with 3 rows, y = 0 goes to stored row 2.
      bytes[1064 + static_cast<std::size_t>((height - 1 - y) * stride + x)] =
          topDown[static_cast<std::size_t>(y * width + x)];
    }
  }
  return bytes;
}

void ProgramTest::SetUp() {
  handheld::Options options;
  options.resources = &Crafted().table;
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  gameInstance = nullptr;
  gameWindow = nullptr;
  screenDc = nullptr;
  ResetGameForStart();
  gameState = StatePlayMission;
  SetTicksPerSecond(100);
  ticksPerCell = currentTicksPerCell = 250;
  canvas.Create(240, 320);
}

void ProgramTest::TearDown() {
  // Surfaces and theme pictures are released while the device they were made on still exists.
  canvas.Release();
  ReleaseGraphics();
  SetPainter(nullptr);
  device_.reset();
}

void ProgramTest::LoadTheme() { LoadThemeGraphics(nullptr, 2); }

int ProgramTest::IndexAt(HDC dc, int x, int y) const {
  COLORREF colour = GetPixel(dc, x, y);
  // The red part of a crafted colour is the index itself, so at most one entry can match.
  for (int i = 0; i < 256; ++i) {
    if (CraftedColour(i) == colour) return i;
  }
  return -1;
}

int ProgramTest::FrameAt(int x, int y) const {
  // There is no range check: the frame buffer must be set up first, as LoadTheme does, and the
  // point must lie inside the frame.
  return frameBuffer.pixels[static_cast<std::size_t>(y * kFrameWidth + x)];
}

}  // namespace conduo::testing
