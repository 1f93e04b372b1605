// What the rules ask of the screen, the speaker and the score book while a level is
// played. The program implements it with the renderer and the play painter; tests put a
// recorder in its place. Every operation does nothing by default.
#pragma once

#include <cstdint>

#include "linkpuzzle/frame_animation.h"

namespace conduo {

// A rectangle of the window to repaint: left, top, right, bottom (right and bottom
// exclusive).
struct RepaintArea {
  std::int32_t left, top, right, bottom;
  friend bool operator==(const RepaintArea&, const RepaintArea&) = default;
};

// The strips the play screen animates.
enum class AnimationStrip { Explosion, QueueSlide };

// WAVE resources the rules play.
enum SoundId : int {
  SoundLevelBanner = 106,
  SoundLay = 108,
  SoundReplace = 109,
  SoundCursor = 110,
  SoundConnected = 111,
  SoundGameOver = 119,
  SoundFastForward = 233,
};

class PlayPainter {
 public:
  virtual ~PlayPainter() = default;

  // PlaySoundW of a WAVE resource, asynchronous; `noStop` leaves a playing sound alone.
  virtual void PlaySound(int /*waveId*/, bool /*noStop*/) {}
  // InvalidateRect of an area, or of the whole window.
  virtual void Repaint(const RepaintArea& /*area*/) {}
  virtual void RepaintAll() {}
  // UpdateWindow: paints what is invalid at once.
  virtual void UpdateNow() {}

  // The pictures, colours and strips of a theme (0 to 3).
  virtual void LoadTheme(int /*theme*/) {}

  virtual void DrawCell(int /*column*/, int /*row*/) {}
  virtual void DrawCursor() {}
  virtual void DrawCellFlow(int /*column*/, int /*row*/) {}
  virtual void DrawChangedCells() {}
  virtual void DrawPathEnd() {}
  virtual void DrawCountdownBar() {}
  virtual void DrawFastForward() {}
  // The link count and the score, each over its area restored from the background.
  virtual void DrawLinkCount() {}
  virtual void DrawScore() {}
  // The Start and End pictures over the source and the destination.
  virtual void DrawStartEndLabels() {}
  // The demonstration game's hint of a script step (nothing for steps without one).
  virtual void DrawHint(int /*step*/) {}

  // Called just before the queue moves on: the queue strip takes the tiles of q3 to q0
  // and the current piece's place turns black, ready for the slide.
  virtual void PrepareQueueSlide() {}
  // One frame of a strip animation.
  virtual void DrawStripFrame(AnimationStrip /*strip*/, const StripFrame& /*frame*/) {}
  // The five queue tiles in their places.
  virtual void DrawQueueTiles() {}
  // Fills an area of the screen with black.
  virtual void FillBlack(const RepaintArea& /*area*/) {}

  // The best link count of the challenge score table, read from the save file.
  virtual std::int32_t BestChallengeLinks() { return 0; }
};

// The painter the rules use; never null (a painter that does nothing when none is set).
PlayPainter& Painter();
// Sets the painter (nullptr: the one that does nothing); returns the previous one.
PlayPainter* SetPainter(PlayPainter* painter);

}  // namespace conduo
