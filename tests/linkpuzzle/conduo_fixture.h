// What the rules tests share: a headless device for the clock and the random numbers, a
// painter that records what the rules ask of it, fresh play values, and boards written
// as text rows in the level sources' notation.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "linkpuzzle/play_painter.h"
#include "support/headless_device.h"

namespace conduo::testing {

// Records every call as a short line, e.g. "sound 108", "repaint 0 130 240 170",
// "cell 3 4", "flow 3 4", "theme 2", "explosion frame 48 72 120" (source x, then the
// place), "slide frame 0 3 6".
class RecordingPainter : public PlayPainter {
 public:
  void PlaySound(int waveId, bool noStop) override;
  void Repaint(const RepaintArea& area) override;
  void RepaintAll() override { Add("repaint all"); }
  void UpdateNow() override { Add("update"); }
  void LoadTheme(int theme) override { Add("theme " + std::to_string(theme)); }
  void DrawCell(int column, int row) override { Add("cell " + Pos(column, row)); }
  void DrawCursor() override { Add("cursor"); }
  void DrawCellFlow(int column, int row) override { Add("flow " + Pos(column, row)); }
  void DrawChangedCells() override { Add("changed cells"); }
  void DrawPathEnd() override { Add("path end"); }
  void DrawCountdownBar() override { Add("countdown bar"); }
  void DrawFastForward() override { Add("fast forward"); }
  void DrawLinkCount() override { Add("link count"); }
  void DrawScore() override { Add("score"); }
  void DrawStartEndLabels() override { Add("labels"); }
  void DrawHint(int step) override { Add("hint " + std::to_string(step)); }
  void PrepareQueueSlide() override { Add("queue slide"); }
  void DrawStripFrame(AnimationStrip strip, const StripFrame& frame) override;
  void DrawQueueTiles() override { Add("queue tiles"); }
  void FillBlack(const RepaintArea& area) override;
  std::int32_t BestChallengeLinks() override { return bestChallengeLinks; }

  bool Saw(std::string_view call) const;
  int Count(std::string_view call) const;
  void Clear() { calls.clear(); }

  std::vector<std::string> calls;
  std::int32_t bestChallengeLinks = 50;

 private:
  static std::string Pos(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

class ConduoTest : public handheld::testing::HeadlessDeviceTest {
 protected:
  // Fresh play values, the recorder as painter, 100 ticks per second.
  void SetUp() override;
  void TearDown() override;

  // Fills the grids from ten rows of level tokens (solution pieces included), sets the
  // source, destination and tunnel offsets from them and traces the path.
  void SetBoard(const std::vector<std::string_view>& rows);
  // Moves the device clock on.
  void Wait(int milliseconds) { backend().Advance(static_cast<std::uint64_t>(milliseconds)); }
  // Timer ticks of the play states, 10 ms apart.
  void PlayTicks(int count = 1);
  // Plays the intro of a level of the current state up to the tick play begins.
  void PlayUntilPlayBegins();
  // A tap in the middle of a cell.
  void TapCell(int column, int row);
  // Lays the current piece on a cell: a tap to move the cursor there, a second to lay,
  // then waits out the lock.
  void LayAt(int column, int row, std::int32_t kind);

  RecordingPainter painter;
};

}  // namespace conduo::testing
