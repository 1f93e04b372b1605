// WM_PAINT of the play screen: what it shows depends on the paint mode the play tick set.
#include <utility>

#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/result_animation.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

namespace {

void CopyBackground(HDC dc) { BitBlt(dc, 0, 0, kFrameWidth, 300, themeGraphics.background.dc(), 0, 0, SRCCOPY); }

// An empty frame draws nothing, so callers can pass an animation's result on unchecked.
void DrawStrip(HDC dc, HDC strip, const std::optional<StripFrame>& frame) {
  if (frame) BitBlt(dc, frame->x, frame->y, frame->width, frame->height, strip, frame->sourceX, frame->sourceY, SRCCOPY);
}

// The board as it stands, without the texts of the intro.
void ComposePlayScreen(HDC dc) {
  // The order is the layering: background first, then tiles, then cursor, animations, flow, bar
  // and marker. The cells are opaque, so anything moved ahead of them would be covered.
  CopyBackground(dc);
  DrawQueueTiles(dc);
  DrawPortalMarkers(dc);
  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) DrawCell(dc, column, row);
  }
  // The cursor takes the marker sprite; the arrow, if it was the last drawn, comes back.
  Sprite8 lastMarker = markerSprite;
  // Read before DrawCursor, which sets the flag itself.
  bool markerWasShown = markerOnScreen;
  DrawCursor(dc);
  DrawStrip(dc, themeGraphics.explosion.dc(), explosionAnimation.Draw());
  DrawStrip(dc, themeGraphics.queueStrip.dc(), queueSlideAnimation.DrawFixed(0));
  if (flowRunning != 0) {
    for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
      for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
        // The marks decide which cells are visited; DrawCellFlow then chooses between whole and
        // growing flow.
        if (At(flowedMarks, column, row) != 0) DrawCellFlow(dc, column, row);
      }
    }
  }
  // The background has just wiped the bar, so it is drawn outright; RefreshCountdownBar could skip
  // it because its position is unchanged.
  DrawCountdownBar(dc);
  if (markerWasShown) {
    // The sprite still knows its place, so the marker returns where it was last drawn.
    markerSprite = std::move(lastMarker);
    markerSprite.Draw(dc);
  }
  HDC background = themeGraphics.background.dc();
  DrawNumber(DigitFont, dc, linkCount, kLinkCountX, kCountsY, background);
  DrawNumber(DigitFont, dc, need, kNeedX, kCountsY, background);
  DrawNumber(DigitFont, dc, score, kScoreX, kScoreY, background);
}

void PaintIntroBanner(HDC dc) {
  CopyBackground(dc);
  switch (gameState) {
    // Level set-up has already counted this level, so the first one shows 1.
    case StatePlayMission: DrawLevelBanner(dc, levelCounter); break;
    case StatePlayChallenge: DrawText8(CapitalFont, dc, "    CHALLENGE\n\n  THE BESTSCORES", 20, 120, dc); break;
    case StateHowToPlay:
      DrawText8(SmallGlyphFont, dc, "TAP THE SCREEN TO SKIP", 34, 150, dc);
      DrawText8(CapitalFont, dc, "HOW TO PLAY", 60, 110, dc);
      break;
    default: break;
  }
}

void PaintNeedLine(HDC dc) {
  switch (gameState) {
    case StatePlayMission:
      DrawText8(CapitalFont, dc, "need", 45, 140, dc);
      DrawNumber(DigitFont, dc, need, 115, 140, dc);
      DrawText8(CapitalFont, dc, "links ", 135, 140, dc);
      break;
    case StatePlayChallenge:
      DrawText8(CapitalFont, dc, "CHALLENGE", 15, 140, dc);
      DrawNumber(DigitFont, dc, need, 145, 140, dc);
      DrawText8(CapitalFont, dc, "links ", 170, 140, dc);
      break;
    // This also leaves the hint in the frame buffer, from where the play paint below takes it.
    case StateHowToPlay: DrawHint(dc, demoScriptStep); break;
    default: break;
  }
}

// The result or Game Over: the board is composed once, then each step draws into the
// frame buffer, which keeps what the earlier steps drew.
void PaintAnimation(HDC dc) {
  HDC frame = frameBuffer.dc;
  if (frame == nullptr) return;
  if (resultStep == 0) {
    PictureDc board;
    if (board.Create(kFrameWidth, kFrameHeight)) {
      ComposePlayScreen(board.dc());
      BitBlt(frame, 0, 0, kFrameWidth, kWindowHeight, board.dc(), 0, 0, SRCCOPY);
    }
    board.Release();
  }
  if (paintMode == PaintGameOver) {
    GameOverStep(frame, resultStep);
  } else {
    ResultAnimationStep(frame, resultStep);
  }
  BitBlt(dc, 0, 0, kFrameWidth, kWindowHeight, frame, 0, 0, SRCCOPY);
}

}  // namespace

void PaintPlayScreen(HWND /*window*/, HDC dc) {
  switch (paintMode) {
    case PaintLevelBanner:
      // Forgets the marker of the level before; otherwise the first full board paint would bring
      // it back and the first arrow would restore a cell it was not on.
      markerOnScreen = false;
      previousArrowCell = {};
      PaintIntroBanner(dc);
      break;
    case PaintStartAndEnd:
      markerOnScreen = false;
      previousArrowCell = {};
      // The labels are missing here on purpose: the tick draws them directly, and a repaint in
      // this mode is the blink's off phase.
      CopyBackground(dc);
      DrawCell(dc, sourceCell.column, sourceCell.row);
      DrawCell(dc, destinationCell.column, destinationCell.row);
      break;
    case PaintBoardWithNeed:
    case PaintReadyBanner:
    case PaintPlay:
      ComposePlayScreen(dc);
      if (paintMode == PaintBoardWithNeed) PaintNeedLine(dc);
      if (paintMode == PaintPlay && gameState == StateHowToPlay && frameBuffer.dc != nullptr) {
        // Composing the board covered the demonstration's hint, so its band is copied back from
        // the frame buffer.
        BitBlt(dc, 0, kHintTop, kFrameWidth, kHintBottom - kHintTop + 1, frameBuffer.dc, 0, kHintTop, SRCCOPY);
      }
      if (paintMode == PaintReadyBanner) DrawGoBanner(dc);
      DrawFastForward(dc);
      break;
    case PaintResult:
    case PaintGameOver: PaintAnimation(dc); break;
    default: break;
  }
}

}  // namespace conduo
