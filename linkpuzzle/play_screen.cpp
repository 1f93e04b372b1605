/*
 * Draws the parts of the play screen through GDI: tiles, cursor, path-end arrow, flow, countdown
 * bar, counters and banners. DrawCell is the base layer and wipes what lay on its cell, so flow,
 * cursor and bar have to be drawn after it. Cursor and arrow share one sprite, markerSprite, which
 * keeps its last frame and place for a later full paint. The blink phase, the arrow's last cell
 * and the bar's last drawn end carry over between calls, so that a small redraw can restore what
 * the one before it covered.
 */
#include "linkpuzzle/play_screen.h"

#include <algorithm>
#include <string>

#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_sprite.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

std::int32_t arrowBlinkPhase = 0;
// The default value stands for no arrow drawn yet; DrawPathEnd then has no old cell to restore.
CellPos previousArrowCell;
// Set by DrawCursor and DrawPathEnd, and cleared by the two intro paints that show no board.
bool markerOnScreen = false;

void ResetPlayScreen() {
  arrowBlinkPhase = 0;
  previousArrowCell = {};
  markerOnScreen = false;
}

namespace {

// DrawCellFlow and the label positions use the literals 12, 23 and 24, which fit a 24-pixel cell
// and would have to change together with this.
constexpr int kCell = kTileSize;

// Where the bar's left end was last drawn by the play tick; -1 when the bar's row has
// been drawn over since.
int g_barDrawnLeft = -1;

// The bar's left end now; nothing before the countdown starts.
std::optional<int> CountdownBarLeft() {
  // BeginPlay sets the start time, so a full paint during the intro draws no bar.
  if (countdownStart == 0) return std::nullopt;
  // Sum and difference are taken in 32 unsigned bits, so the elapsed time stays right when
  // GetTickCount wraps to 0. The 64-bit variable keeps the multiplication by 192 from overflowing.
  std::int64_t elapsed = static_cast<std::uint32_t>(GetTickCount() + static_cast<std::uint32_t>(fastForwardBonus) -
                                                    countdownStart);
  // With a countdown of 40000 ms and 10000 ms gone, the end stands at 216 - 48 = 168. The formula
  // runs towards 216 - 192 = 24, which is kCountdownBarLeft, so the change to the fixed value
  // makes no jump. A countdown of 0 skips the division and gives the full bar.
  if (countdown > 0 && elapsed < countdown) return static_cast<int>(216 - elapsed * 192 / countdown);
  return kCountdownBarLeft;
}

HDC PieceTiles() { return themeGraphics.pieceTiles.dc(); }
HDC LinkedTiles() { return themeGraphics.linkedTiles.dc(); }
HDC Background() { return themeGraphics.background.dc(); }

// Right and bottom are the last pixels copied, hence the + 1 on both sizes; FillArea below takes
// them as exclusive, as FillRect does.
void CopyFromBackground(HDC dc, int left, int top, int right, int bottom) {
  BitBlt(dc, left, top, right - left + 1, bottom - top + 1, Background(), left, top, SRCCOPY);
}

void FillArea(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT area{left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  // A GDI brush stays allocated until it is deleted, and the button frame makes four of them per
  // call.
  DeleteObject(brush);
}

// A marker frame over a cell without touching the cursor's sprite.
void DrawMarkerAt(HDC dc, int frame, int x, int y) {
  // The frame is loaded into the shared markerSprite, so its contents are put aside first and
  // moved back afterwards, whether or not the load worked. Without this a later full paint would
  // bring back a portal marker in place of the cursor or arrow.
  Sprite8 saved = markerSprite;
  if (LoadMarkerFrame(frame)) {
    markerSprite.MoveTo(x, y);
    markerSprite.Draw(dc);
  }
  markerSprite = std::move(saved);
}

// The marker of a portal in a border cell.
std::optional<int> PortalMarker(int column, int row) {
  // Columns are tested before rows, so a corner would count as left or right.
  if (column == 0) return MarkerPortalLeft;
  if (column == kGridSize - 1) return MarkerPortalRight;
  if (row == 0) return MarkerPortalTop;
  if (row == kGridSize - 1) return MarkerPortalBottom;
  return std::nullopt;
}

void DrawTile(HDC dc, HDC tiles, std::int32_t kind, int column, int row) {
  // A kind without a place in the tile strip draws nothing and leaves the pixels as they were.
  if (std::optional<int> tileX = TileStripX(kind)) {
    BitBlt(dc, CellLeft(column), CellTop(row), kCell, kCell, tiles, *tileX, 0, SRCCOPY);
  }
}

}  // namespace

void DrawCell(HDC dc, int column, int row) {
  if (!InGrid(column, row)) return;
  // The bar lies over the bottom row, so drawing a cell there may cover it. The bar's end lies
  // between 24 and 216, so -1 matches none of its positions and the next RefreshCountdownBar draws
  // it again.
  if (row == kGridSize - 1) g_barDrawnLeft = -1;
  std::int32_t kind = At(pieces, column, row);
  int x = CellLeft(column);
  int y = CellTop(row);
  if (kind != KindEmpty && TileStripX(kind)) {
    // The trace must be up to date before this call, since tracedPath alone decides between the
    // linked and the plain tile.
    DrawTile(dc, At(tracedPath, column, row) != 0 ? LinkedTiles() : PieceTiles(), kind, column, row);
    return;
  }
  // Empty cells, the border and anything without a tile show the background.
  BitBlt(dc, x, y, kCell, kCell, Background(), x, y, SRCCOPY);
  if (IsPortal(kind)) {
    if (std::optional<int> frame = PortalMarker(column, row)) DrawMarkerAt(dc, *frame, x, y);
  }
}

void DrawCursor(HDC dc) {
  // Repainting the cell first clears the cursor drawn there before, which may show another piece.
  DrawCell(dc, tappedCell.column, tappedCell.row);
  // Kinds count from 1 and frames from 0: kind 1 takes frame 0 and kind 7 takes frame 6.
  if (LoadMarkerFrame(pieceQueue[kCurrentPiece] - 1 + MarkerCursorFirst)) {
    markerSprite.MoveTo(CellLeft(tappedCell.column), CellTop(tappedCell.row));
    markerSprite.Draw(dc);
    markerOnScreen = true;
  }
}

void DrawFlowLine(HDC dc, int x1, int y1, int x2, int y2) {
  // The ends may come in either order, as lines are drawn from the centre outwards as well as
  // inwards; sorting them gives Rectangle its left and top first.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  FlowTools tools(dc);
  if (y1 == y2) {
    // Rectangle leaves out its right and bottom edges. For y1 = 12 the bar covers rows 10 to 13,
    // and the + 1 on x2 keeps the end pixel in.
    Rectangle(dc, x1, y1 - 2, x2 + 1, y1 + 2);
  } else {
    Rectangle(dc, x1 - 2, y1, x2 + 2, y2 + 1);
  }
}

void DrawFlowDisc(HDC dc, int column, int row, std::int32_t progress) {
  // With 40 ticks per cell, progress 20 gives radius 5 and progress 39 gives 9. The lower limit of
  // 1 avoids a division by zero before a level has set its speed.
  std::int32_t radius = progress * 10 / std::max(currentTicksPerCell, 1);
  int cx = CellLeft(column) + kCell / 2;
  int cy = CellTop(row) + kCell / 2;
  FlowTools tools(dc);
  Ellipse(dc, cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
}

// A cell the flow has left is drawn whole from its mark; the front's cell is drawn from flowFront
// and flowSubTick. The play tick depends on this difference: it draws the same cell again after
// AdvanceFlow to complete it.
void DrawCellFlow(HDC dc, int column, int row) {
  if (!InGrid(column, row)) return;
  const int x0 = CellLeft(column);
  const int cx = x0 + 12;
  const int x1 = x0 + 23;
  const int y0 = CellTop(row);
  const int cy = y0 + 12;
  const int y1 = y0 + 23;
  const std::int32_t t = flowSubTick;
  const std::int32_t T = std::max(currentTicksPerCell, 1);
  // Progress turned into pixels: with T = 40, t = 20 gives 12, the cell's centre, and t = 39 gives
  // 23, its far edge.
  const std::int32_t L = t * kCell / T;
  const std::int32_t mark = At(flowedMarks, column, row);

  if (column != flowFront.column || row != flowFront.row) {
    if (mark == 0) return;
    if (IsSlowCell(mark)) {
      // T - 1 is the last progress the growing disc is drawn with in normal running, so the
      // finished disc keeps that size.
      DrawFlowDisc(dc, column, row, T - 1);
    } else if (mark == kCrossPassedHorizontally) {
      DrawFlowLine(dc, x0, cy, x1, cy);
    } else if (mark == kCrossPassedVertically) {
      DrawFlowLine(dc, cx, y0, cx, y1);
    } else {
      // Every side that a piece opens to its neighbour; a portal's far side is not drawn.
      const SideSteps& steps = StepsOf(mark);
      // Steps of 1 or -1 lead to a neighbouring cell. Larger ones jump elsewhere and get no line
      // here.
      if (steps[SideLeft] == 1 || steps[SideLeft] == -1) DrawFlowLine(dc, cx, cy, x0, cy);
      if (steps[SideRight] == 1 || steps[SideRight] == -1) DrawFlowLine(dc, cx, cy, x1, cy);
      if (steps[SideUp] == 1 || steps[SideUp] == -1) DrawFlowLine(dc, cx, cy, cx, y0);
      if (steps[SideDown] == 1 || steps[SideDown] == -1) DrawFlowLine(dc, cx, cy, cx, y1);
    }
    return;
  }

  // The front's cell.
  const FlowFront& front = flowFront;
  const bool enteredVertically = front.fromTop != 0 || front.fromBottom != 0;
  if (mark == kCrossPassedBothWays) {
    // The crossing made earlier stays whole.
    if (enteredVertically) {
      DrawFlowLine(dc, cx, cy, x0, cy);
      DrawFlowLine(dc, cx, cy, x1, cy);
    } else {
      DrawFlowLine(dc, cx, cy, cx, y0);
      DrawFlowLine(dc, cx, cy, cx, y1);
    }
  }
  // The range test depends on the order of the kinds: one inserted between these two would get a
  // growing disc as well.
  if (mark >= KindValveHorizontal && mark <= KindDestinationDown) DrawFlowDisc(dc, column, row, t);
  if (t <= T / 2) {
    // The entry half grows from the edge the flow came in by.
    if (front.fromTop != 0) DrawFlowLine(dc, cx, y0, cx, y0 + L);
    if (front.fromBottom != 0) DrawFlowLine(dc, cx, y1, cx, y0 + 23 - L);
    if (front.fromLeft != 0) DrawFlowLine(dc, x0, cy, x0 + L, cy);
    if (front.fromRight != 0) DrawFlowLine(dc, x1, cy, x0 + 23 - L, cy);
    return;
  }
  if (front.fromTop != 0) DrawFlowLine(dc, cx, y0, cx, cy);
  if (front.fromBottom != 0) DrawFlowLine(dc, cx, cy, cx, y1);
  if (front.fromLeft != 0) DrawFlowLine(dc, x0, cy, cx, cy);
  if (front.fromRight != 0) DrawFlowLine(dc, cx, cy, x1, cy);

  // The exit half grows in the cell the flow leaves from: across a tunnel or a portal
  // that is the far side.
  const CellPos exit = FarSide({column, row}, At(pieces, column, row));
  const int ex = CellLeft(exit.column) + 12;
  const int ey = CellTop(exit.row) + 12;
  const int left = CellLeft(exit.column);
  const int top = CellTop(exit.row);
  // L is past the centre by now, so the line runs from the centre outwards: L = 18 ends it 5
  // pixels below the top edge, L = 23 on the edge itself.
  if (front.drawExits[SideUp] != 0) DrawFlowLine(dc, ex, ey, ex, top + 23 - L);
  if (front.drawExits[SideDown] != 0) DrawFlowLine(dc, ex, ey, ex, top + L);
  if (front.drawExits[SideLeft] != 0) DrawFlowLine(dc, ex, ey, left + 23 - L, ey);
  if (front.drawExits[SideRight] != 0) DrawFlowLine(dc, ex, ey, left + L, ey);
}

void DrawChangedCells(HDC dc) {
  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
      std::int32_t change = At(changeGrid, column, row);
      if (change == kChangeJoined) {
        // The tile covers the whole cell, including flow drawn there, so the flow has to follow
        // it.
        DrawTile(dc, LinkedTiles(), At(pieces, column, row), column, row);
        DrawCellFlow(dc, column, row);
      } else if (change == kChangeLeft) {
        // A cell that left the path may be empty now, so DrawCell chooses between plain tile and
        // background.
        DrawCell(dc, column, row);
        DrawCellFlow(dc, column, row);
      }
    }
  }
}

// Restores the cell the arrow stood on, then draws the next blink frame at the path's present end.
// A call made while nothing has changed still flips the phase, so the caller's rhythm sets the
// blinking speed.
void DrawPathEnd(HDC dc) {
  // Where the path goes on, and the arrow that points there.
  CellPos end{pathTrace.endColumn, pathTrace.endRow};
  CellPos arrow = end;
  int base = 0;
  const SideSteps& exits = pathTrace.exits;
  bool exitOpen = true;
  // The first open side in the order left, right, up, down wins. The arrow moves one cell out
  // through it and takes the frames named for the opposite side; without an open side it stays on
  // the end cell.
  if (exits[SideLeft] != 0) {
    arrow.column -= 1;
    base = MarkerArrowRight;
  } else if (exits[SideRight] != 0) {
    arrow.column += 1;
    base = MarkerArrowLeft;
  } else if (exits[SideUp] != 0) {
    arrow.row -= 1;
    base = MarkerArrowDown;
  } else if (exits[SideDown] != 0) {
    arrow.row += 1;
    base = MarkerArrowUp;
  } else {
    exitOpen = false;
  }

  CellPos previous = previousArrowCell;
  if (!(arrow == previous) && !(previous == CellPos{})) {
    DrawCell(dc, previous.column, previous.row);
    DrawCellFlow(dc, previous.column, previous.row);
  }
  DrawCell(dc, arrow.column, arrow.row);
  DrawCellFlow(dc, arrow.column, arrow.row);
  // The redraws above wiped the cursor if it stood on either cell.
  if (arrow == tappedCell || previous == tappedCell) DrawCursor(dc);

  int frame = 0;
  if (!(arrow == destinationCell) || exitOpen) {
    // A cell redrawn in the bottom row covers the bar. Before the flow starts the play tick
    // repairs that itself, but it stops asking for the bar once the flow runs, so it is drawn
    // here.
    if (arrow.row != 0 && previous.row != 0 && (arrow.row == kGridSize - 1 || previous.row == kGridSize - 1) &&
        flowRunning != 0) {
      DrawCountdownBar(dc);
    }
    // The queue lies over the top row. While its slide animation runs the tiles are left alone,
    // since the tick draws them when the animation finishes.
    if ((arrow.row == 0 || previous.row == 0) && queueSlideAnimation.running == 0) DrawQueueTiles(dc);
    frame = base + arrowBlinkPhase;
  } else {
    // On the destination the blink alternates between the bare tile at phase 0 and the message at
    // phase 1. The early return has to do the bookkeeping of the last two lines itself.
    if (arrowBlinkPhase == 0) {
      // The destination's tile shows this time.
      arrowBlinkPhase = 1;
      previousArrowCell = arrow;
      return;
    }
    frame = linkCount >= need ? MarkerOk : MarkerLinkMore;
  }
  if (LoadMarkerFrame(frame)) {
    markerSprite.MoveTo(CellLeft(arrow.column), CellTop(arrow.row));
    markerSprite.Draw(dc);
    markerOnScreen = true;
  }
  arrowBlinkPhase = 1 - arrowBlinkPhase;
  previousArrowCell = arrow;
}

void DrawPortalMarkers(HDC dc) {
  for (int line = kFirstBoardLine; line <= kLastBoardLine; ++line) {
    // Any non-zero border cell counts as a portal here. Corners are skipped because the loop
    // covers just the board lines.
    if (At(pieces, 0, line) != 0) DrawMarkerAt(dc, MarkerPortalLeft, 0, CellTop(line));
    if (At(pieces, kGridSize - 1, line) != 0) DrawMarkerAt(dc, MarkerPortalRight, CellLeft(kGridSize - 1), CellTop(line));
    if (At(pieces, line, 0) != 0) DrawMarkerAt(dc, MarkerPortalTop, CellLeft(line), CellTop(0));
    if (At(pieces, line, kGridSize - 1) != 0) DrawMarkerAt(dc, MarkerPortalBottom, CellLeft(line), CellTop(kGridSize - 1));
  }
}

// Draws without looking at or updating g_barDrawnLeft, which suits callers that have just covered
// the bar's row.
void DrawCountdownBar(HDC dc) {
  std::optional<int> left = CountdownBarLeft();
  if (!left) return;
  RECT bar{*left, kCountdownBarTop, kCountdownBarRight + 1, kCountdownBarBottom + 1};
  if (themeGraphics.flowBrush != nullptr) FillRect(dc, &bar, themeGraphics.flowBrush);
}

void RefreshCountdownBar(HDC dc) {
  std::optional<int> left = CountdownBarLeft();
  // The bar only grows to the left, so drawing the longer one over the old needs no erasing. At
  // 40000 ms it gains a pixel about every 208 ms, and most calls end here.
  if (!left || *left == g_barDrawnLeft) return;
  DrawCountdownBar(dc);
  g_barDrawnLeft = *left;
}

void DrawFastForward(HDC dc) {
  if (fastForward != 0) {
    DrawBitmapSprite(dc, PictureFastForward, kFastForwardLeft, kFastForwardTop, kCell, kCell);
  } else {
    CopyFromBackground(dc, kFastForwardLeft, kFastForwardTop, kFastForwardRight, kFastForwardBottom);
  }
}

void DrawQueueTiles(HDC dc) {
  for (int i = 0; i < kQueueLength; ++i) {
    std::optional<int> tileX = TileStripX(pieceQueue[static_cast<std::size_t>(i)]);
    if (tileX) BitBlt(dc, kCell * i, kQueueY, kCell, kCell, PieceTiles(), *tileX, 0, SRCCOPY);
  }
}

void DrawLinkCount(HDC dc) {
  // The old digits go first, since a new number may cover fewer pixels. The area ends at x 207,
  // short of the need count at 222.
  CopyFromBackground(dc, 178, 17, 207, 32);
  DrawNumber(DigitFont, dc, linkCount, kLinkCountX, kCountsY, Background());
}

void DrawScore(HDC dc) {
  CopyFromBackground(dc, 20, 270, 134, 285);
  DrawNumber(DigitFont, dc, score, kScoreX, kScoreY, Background());
}

void DrawStartEndLabels(HDC dc) {
  // Offsets and sizes of both labels match the areas that the tick's DrawStartEndLabels repaints
  // to blink them off; they have to change together.
  DrawBitmapSprite(dc, PictureStartLabel, 24 * sourceCell.column - 10, 24 * sourceCell.row - 12, 44, 32);
  DrawBitmapSprite(dc, PictureEndLabel, 24 * destinationCell.column - 4, 24 * destinationCell.row - 13, 32, 33);
}

void DrawLevelBanner(HDC dc, std::int32_t number) {
  DrawBitmapSprite(dc, PictureStage, 50, 133, 92, 34);
  // The limit at 0 keeps a minus sign out of the text, which would give a negative place in the
  // digit strip below.
  std::string digits = std::to_string(std::max(number, 0));
  std::vector<std::uint8_t> strip(240 * 24, 0);
  if (!LoadBitmapPixels(PictureBigDigits, strip, 240, 24)) return;
  int x = 157;
  for (char digit : digits) {
    Sprite8 sprite;
    sprite.Attach(24, 24, FrameTarget());
    // The strip holds ten digits of 24 pixels. Number 12 reads columns 24 and 48 and lands at x
    // 157 and 181.
    sprite.LoadPixels(strip, 240, true, 24 * (digit - '0'), 0);
    sprite.MoveTo(x, 136);
    sprite.Draw(dc);
    x += 24;
  }
}

// The tick clears this banner by repainting exactly its rectangle, 60 to 180 by 130 to 168.
void DrawGoBanner(HDC dc) { DrawBitmapSprite(dc, PictureReady, 60, 130, 120, 38); }

void DrawButtonFrame(HDC dc, int x, int y, int width, int height, bool pressed) {
  COLORREF light = RGB(250, 250, 250);
  COLORREF dark = RGB(0, 0, 0);
  COLORREF topLeft = pressed ? dark : light;
  COLORREF bottomRight = pressed ? light : dark;
  FillArea(dc, x, y, x + 2, y + height, topLeft);
  FillArea(dc, x, y, x + width, y + 2, topLeft);
  // Drawn after the light or dark top and left edges, so this colour wins in the corners where
  // they meet.
  FillArea(dc, x + width - 2, y, x + width, y + height, bottomRight);
  FillArea(dc, x, y + height - 2, x + width, y + height, bottomRight);
}

void DrawHint(HDC dc, int step) {
  const char* hint = DemoHint(step);
  if (hint == nullptr || frameBuffer.dc == nullptr) return;
  // The hint is composed in the frame buffer, which keeps the band so that a later full paint can
  // copy it back. The background goes in first to remove the previous hint.
  BitBlt(frameBuffer.dc, 0, kHintTop, 240, kHintBottom - kHintTop + 1, Background(), 0, kHintTop, SRCCOPY);
  DrawTextDirect(SmallGlyphFont, hint, 10, 190);
  BitBlt(dc, 0, kHintTop, 240, kHintBottom - kHintTop + 1, frameBuffer.dc, 0, kHintTop, SRCCOPY);
}

}  // namespace conduo
