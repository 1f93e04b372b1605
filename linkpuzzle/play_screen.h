// The play screen of the mission, challenge and demonstration levels: the whole screen
// by paint mode, and the small redraws that ticks and taps make between paints.
#pragma once

#include <cstdint>

#include "handheld/types.h"
#include "linkpuzzle/board.h"

namespace conduo {

// Places of the play screen.
inline constexpr int kLinkCountX = 192, kNeedX = 222, kCountsY = 17;
inline constexpr int kScoreX = 115, kScoreY = 270;
inline constexpr int kCountdownBarLeft = 24, kCountdownBarRight = 213;
inline constexpr int kCountdownBarTop = 254, kCountdownBarBottom = 258;
inline constexpr int kHintTop = 180, kHintBottom = 239;

// Marker strip frames.
enum MarkerFrame : int {
  MarkerCursorFirst = 0,  // 0 to 6: the cursor showing kinds 1 to 7
  MarkerPortalLeft = 7,
  MarkerPortalRight = 8,
  MarkerPortalTop = 9,
  MarkerPortalBottom = 10,
  MarkerArrowLeft = 11,  // solid; the outline is the next frame
  MarkerArrowRight = 13,
  MarkerArrowUp = 15,
  MarkerArrowDown = 17,
  MarkerOk = 19,
  MarkerLinkMore = 20,
};

// A board cell: its tile (from the linked tiles while on the traced path), or the
// background for an empty cell and for the border, where portals show their marker.
void DrawCell(HDC dc, int column, int row);
// The cell under the cursor with the cursor showing the current piece.
void DrawCursor(HDC dc);
// The flow inside a cell: growing in the front's cell, whole where it has passed.
void DrawCellFlow(HDC dc, int column, int row);
// A 4-pixel bar along a horizontal or vertical line, ends included.
void DrawFlowLine(HDC dc, int x1, int y1, int x2, int y2);
// A disc on the cell's centre, its radius growing with the progress in the cell.
void DrawFlowDisc(HDC dc, int column, int row, std::int32_t progress);
// The cells the last trace joined to the path or took off it.
void DrawChangedCells(HDC dc);
// The blinking arrow where the traced path ends, or Ok! / Link more on the destination.
void DrawPathEnd(HDC dc);
void DrawPortalMarkers(HDC dc);
void DrawCountdownBar(HDC dc);
// The same from the play tick, which asks every few ticks: only when the bar has grown
// since it was last drawn, or something was drawn over its row since.
void RefreshCountdownBar(HDC dc);
void DrawFastForward(HDC dc);
void DrawQueueTiles(HDC dc);
void DrawLinkCount(HDC dc);
void DrawScore(HDC dc);
void DrawStartEndLabels(HDC dc);
void DrawLevelBanner(HDC dc, std::int32_t number);
void DrawGoBanner(HDC dc);
// Raised: light left and top edges, dark right and bottom; pressed the other way round.
void DrawButtonFrame(HDC dc, int x, int y, int width, int height, bool pressed);
// The demonstration game's hint of a script step, drawn over the lower board.
void DrawHint(HDC dc, int step);

// WM_PAINT of states 400, 600 and 650.
void PaintPlayScreen(HWND window, HDC dc);

// The path-end arrow's blink phase (0 or 1) and the cell it was last drawn on.
extern std::int32_t arrowBlinkPhase;
extern CellPos previousArrowCell;
// Whether the marker sprite (cursor or arrow) has been drawn in this level: a full paint
// draws it again where it was last drawn.
extern bool markerOnScreen;
// Puts the three above back as the program starts.
void ResetPlayScreen();

}  // namespace conduo
