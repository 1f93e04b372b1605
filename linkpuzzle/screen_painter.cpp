/*
 * Carries out the play rules' drawing and sound requests, forwarding nearly all of them to the
 * renderer with the shared screenDc, so those drawings reach the window without waiting for a
 * paint message. Repaint and RepaintAll only mark areas as invalid, and UpdateNow has Windows
 * deliver the pending paint at once. For the queue animation, PrepareQueueSlide must fill the
 * off-screen strip before DrawStripFrame copies frames out of it.
 */
#include "linkpuzzle/screen_painter.h"

#include "handheld/gdi.h"
#include "handheld/window.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

ScreenPainter screenPainter;

void ScreenPainter::PlaySound(int waveId, bool noStop) { PlayWave(waveId, noStop); }

void ScreenPainter::Repaint(const RepaintArea& area) { InvalidateArea(area.left, area.top, area.right, area.bottom); }

void ScreenPainter::RepaintAll() { InvalidateWindow(); }

void ScreenPainter::UpdateNow() { UpdateWindow(gameWindow); }

void ScreenPainter::LoadTheme(int theme) { LoadThemeGraphics(screenDc, theme); }

// The conduo:: prefix is needed here and below: inside the member, the bare name would find the
// member itself, which takes no device context.
void ScreenPainter::DrawCell(int column, int row) { conduo::DrawCell(screenDc, column, row); }

void ScreenPainter::DrawCursor() { conduo::DrawCursor(screenDc); }

void ScreenPainter::DrawCellFlow(int column, int row) { conduo::DrawCellFlow(screenDc, column, row); }

void ScreenPainter::DrawChangedCells() { conduo::DrawChangedCells(screenDc); }

void ScreenPainter::DrawPathEnd() { conduo::DrawPathEnd(screenDc); }

void ScreenPainter::DrawCountdownBar() { RefreshCountdownBar(screenDc); }

void ScreenPainter::DrawFastForward() { conduo::DrawFastForward(screenDc); }

void ScreenPainter::DrawLinkCount() { conduo::DrawLinkCount(screenDc); }

void ScreenPainter::DrawScore() { conduo::DrawScore(screenDc); }

void ScreenPainter::DrawStartEndLabels() { conduo::DrawStartEndLabels(screenDc); }

void ScreenPainter::DrawHint(int step) { conduo::DrawHint(screenDc, step); }

void ScreenPainter::PrepareQueueSlide() {
  // The four older pieces go into the strip that slides; the current piece's place
  // turns black until the slide ends.
  HDC strip = themeGraphics.queueStrip.dc();
  for (int i = 0; i < kCurrentPiece; ++i) {
    // Piece i goes to x = kTileSize * i in the strip; one without a tile picture is skipped.
    if (std::optional<int> tileX = TileStripX(pieceQueue[static_cast<std::size_t>(i)])) {
      BitBlt(strip, kTileSize * i, 0, kTileSize, kTileSize, themeGraphics.pieceTiles.dc(), *tileX, 0, SRCCOPY);
    }
  }
  FillBlack({kTileSize * kCurrentPiece, kQueueY, kTileSize * kQueueLength, kQueueY + kTileSize});
}

void ScreenPainter::DrawStripFrame(AnimationStrip strip, const StripFrame& frame) {
  // Any strip other than Explosion is read from the queue strip.
  HDC source = strip == AnimationStrip::Explosion ? themeGraphics.explosion.dc() : themeGraphics.queueStrip.dc();
  BitBlt(screenDc, frame.x, frame.y, frame.width, frame.height, source, frame.sourceX, frame.sourceY, SRCCOPY);
}

void ScreenPainter::DrawQueueTiles() { conduo::DrawQueueTiles(screenDc); }

void ScreenPainter::FillBlack(const conduo::RepaintArea& area) {
  RECT rect{area.left, area.top, area.right, area.bottom};
  // A stock brush belongs to the system, so it is not deleted here.
  FillRect(screenDc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

std::int32_t ScreenPainter::BestChallengeLinks() {
  // Reads into the shared saveData rather than a local copy, so a call can replace what other
  // screens hold there.
  ReadSaveFile(saveData, kSaveFileName);
  return saveData.challengeScores[0].links;
}

}  // namespace conduo
