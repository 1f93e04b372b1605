// The play painter the program runs with: the rules' requests drawn on the game window
// through the renderer, sounds played with PlaySoundW.
#pragma once

#include "linkpuzzle/play_painter.h"

namespace conduo {

class ScreenPainter final : public PlayPainter {
 public:
  void PlaySound(int waveId, bool noStop) override;
  void Repaint(const RepaintArea& area) override;
  void RepaintAll() override;
  void UpdateNow() override;
  void LoadTheme(int theme) override;
  void DrawCell(int column, int row) override;
  void DrawCursor() override;
  void DrawCellFlow(int column, int row) override;
  void DrawChangedCells() override;
  void DrawPathEnd() override;
  void DrawCountdownBar() override;
  void DrawFastForward() override;
  void DrawLinkCount() override;
  void DrawScore() override;
  void DrawStartEndLabels() override;
  void DrawHint(int step) override;
  void PrepareQueueSlide() override;
  void DrawStripFrame(AnimationStrip strip, const StripFrame& frame) override;
  void DrawQueueTiles() override;
  void FillBlack(const RepaintArea& area) override;
  std::int32_t BestChallengeLinks() override;
};

extern ScreenPainter screenPainter;

}  // namespace conduo
