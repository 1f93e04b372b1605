/*
 * Runs a level from set-up through intro, play and result, one timer tick at a time. PlayTick sets
 * the level up on its first tick, counts through the intro phases, then passes control by outcome
 * to the playing, connected or game-over tick. Screen changes either set paintMode and ask for a
 * repaint, in that order, or draw small parts directly through Painter(). introCounter is shared:
 * the intro leaves it at 0 and the result ticks count on from there.
 */
#include "linkpuzzle/play_tick.h"

#include <algorithm>

#include "linkpuzzle/board.h"
#include "linkpuzzle/challenge.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/runtime.h"

namespace conduo {

namespace {

constexpr int kChallengeCountdownMs = 20000;
constexpr int kDemoCountdownMs = 40000;
constexpr int kDemoNeed = 10;
constexpr int kDemoTheme = 2;
constexpr int kFirstMissionCountdownMs = 40000;
constexpr int kCountdownStepPerMissionMs = 10000;
constexpr int kConnectedBonus = 3000;
constexpr int kMissionCrossBonus = 1000;
constexpr int kChallengeCrossBonus = 10;

// Full width, because the need line's texts that it wipes start at x 15; the next area just fits
// the banner.
constexpr RepaintArea kReadyBannerArea{0, 130, 240, 170};
constexpr RepaintArea kBannerRemovalArea{60, 130, 180, 168};
constexpr RepaintArea kGameOverLetterArea{42, 130, 234, 154};
constexpr RepaintArea kResultLineArea{22, 65, 218, 235};
constexpr RepaintArea kQueueEntryArea{0, 6, 24, 30};

// A theme's pictures come with the play animations set up afresh.
void LoadThemeGraphics(int theme) {
  InitPlayAnimations();
  Painter().LoadTheme(theme);
}

// Ticks per cell never reach 0, since the painter divides by them.
std::int32_t CellTicks(std::int64_t ticks) { return static_cast<std::int32_t>(std::max<std::int64_t>(ticks, 1)); }

void SetupMissionLevel() {
  bool anyMissionPlayed =
      std::any_of(missionPlayed.begin(), missionPlayed.end(), [](std::int32_t f) { return f != 0; });
  // Totals carry on from mission to mission, so they are cleared just for a fresh game, with no
  // level counted and no mission marked.
  if (levelCounter == 0 && !anyMissionPlayed) {
    score = 0;
    linksTotal = 0;
  }
  // A game has forty levels; a counter from anywhere else (a damaged saved game) starts
  // at the nearest one rather than indexing past the tables.
  levelCounter = std::clamp(levelCounter, 0, kLevelCount - 1);
  // Speed, countdown and pictures last for a whole mission. A loaded game may start in the middle
  // of one, so it has to set them up as well.
  if (levelCounter % kLevelsPerMission == 0 || loadedGame != 0) {
    if (loadedGame != 0) {
      loadedGame = 0;
    } else {
      currentMission = chosenMission;
      missionPlayed[static_cast<std::size_t>(SafeMission(currentMission))] = 1;
    }
    currentMission = SafeMission(currentMission);
    std::int32_t missionsPlayed = levelCounter / kLevelsPerMission;
    // Later missions flow faster and start sooner: at 50 ticks per second the first gives 200
    // ticks per cell and 40000 ms, the second 175 and 30000 ms.
    ticksPerCell = CellTicks(static_cast<std::int64_t>(ticksPerSecond) * (8 - missionsPlayed) / 2);
    countdown = kFirstMissionCountdownMs - kCountdownStepPerMissionMs * missionsPlayed;
    LoadThemeGraphics(currentMission);
  }
  // Levels are numbered from 1 in the calls below, while levelCounter counts those started. From
  // here on it includes this level, which the banner and the choice of the next state depend on.
  std::int32_t n = levelCounter;
  ++levelCounter;
  need = NeedLinks[static_cast<std::size_t>(LevelIndex(currentMission, n + 1))];
  LoadLevel(currentMission, n + 1);
}

std::uint32_t CountdownElapsed() {
  // Unsigned arithmetic keeps the difference right across a wrap of GetTickCount. It has meaning
  // once BeginPlay has set the start.
  return GetTickCount() + static_cast<std::uint32_t>(fastForwardBonus) - countdownStart;
}

void HandOverToBestScores(std::int32_t tables) {
  // Clearing the missions and the level counter makes the next mission game count as fresh in
  // SetupMissionLevel. The final values are copied out because the next set-up may clear score and
  // links.
  missionPlayed.fill(0);
  finalScore = score;
  finalLinks = linksTotal;
  levelCounter = 0;
  tableKind = tables;
  ChangeState(StateBestScores);
}

// With h = 25 the letters are repainted at counts 0, 25 and so on up to 200, input is unlocked at
// 225, and a continue request is accepted after that.
void RunGameOverTick(std::int32_t h) {
  if (introCounter == 0) {
    paintMode = PaintGameOver;
    ForceLock();
    Painter().PlaySound(SoundGameOver, false);
  }
  // Set before the repaint, because the painter draws the step it finds here.
  resultStep = introCounter;
  if (introCounter % h == 0 && introCounter < 9 * h) Painter().Repaint(kGameOverLetterArea);
  ++introCounter;
  if (introCounter == 9 * h) ReleaseLock();
  if (continueRequest != 0 && introCounter > 9 * h) {
    paintMode = PaintNothing;
    outcome = OutcomePlaying;
    HandOverToBestScores(gameState == StatePlayMission ? MissionTables : ChallengeTables);
  }
}

void RunConnectedTick(std::int32_t h) {
  // A mission level needs its links; fewer is lost like a leak, on the next tick.
  if (gameState == StatePlayMission && linkCount < need) {
    // introCounter is still 0 at this point, so the game-over tick starts from its first step.
    outcome = FlowLeaked;
    return;
  }
  if (introCounter == 0) {
    paintMode = PaintResult;
    // Counted once, on the first tick, so the bonus is not added again. Two crosses bring 5000 in
    // a mission and 20 in a challenge.
    crosses = CountCrossesPassedBothWays();
    if (gameState == StatePlayChallenge) {
      AddScore(kChallengeCrossBonus * crosses);
      // A challenge is a single level, so its links replace the total; a mission adds them up.
      linksTotal = linkCount;
    } else {
      AddScore(kMissionCrossBonus * crosses + kConnectedBonus);
      linksTotal += linkCount;
    }
    Painter().PlaySound(SoundConnected, false);
    ForceLock();
  }
  resultStep = introCounter;
  if (introCounter % h == 0 && introCounter < 9 * h) Painter().Repaint(kResultLineArea);
  ++introCounter;
  if (introCounter == 10 * h) ReleaseLock();
  if (continueRequest == 0 || introCounter <= 9 * h) return;

  paintMode = PaintNothing;
  outcome = OutcomePlaying;
  if (gameState == StatePlayChallenge) {
    HandOverToBestScores(ChallengeTables);
  } else if (levelCounter % kLevelsPerMission == 0) {
    // The counter already includes the level just won, so a remainder of 0 means the mission's
    // last level. Otherwise the third, sixth and so on within the mission lead to saving.
    ChangeState(StateMissionComplete);
  } else if (levelCounter % kLevelsPerMission % 3 == 0) {
    ChangeState(StateSaveGame);
  } else {
    ChangeState(StatePlayMission);
  }
}

}  // namespace

// Used as a modulus, so it must not be 0 even while no rate has been set.
std::int32_t HalfSecondTicks() { return std::max(ticksPerSecond / 2, 1); }

std::int32_t CountCrossesPassedBothWays() {
  return static_cast<std::int32_t>(std::count(flowedMarks.begin(), flowedMarks.end(), kCrossPassedBothWays));
}

void SetupLevel() {
  ClearGrids();
  // Kinds 1 to 7. The demonstration replaces them with its fixed list below.
  for (std::int32_t& piece : pieceQueue) piece = rand() % 7 + 1;
  if (gameState == StateHowToPlay) {
    // The list's first piece is the current one.
    std::reverse_copy(kDemoPieces.begin(), kDemoPieces.begin() + kQueueLength, pieceQueue.begin());
  }
  continueRequest = flowRunning = fastForward = 0;
  linkCount = previousLinks = linksGained = flowCells = 0;
  outcome = OutcomePlaying;
  fastForwardBonus = 0;
  countdownStart = 0;
  flowFront.Clear();

  switch (gameState) {
    case StatePlayChallenge:
      score = 0;
      linksTotal = 0;
      ticksPerCell = CellTicks(5LL * ticksPerSecond / 2);
      countdown = kChallengeCountdownMs;
      need = Painter().BestChallengeLinks();
      LoadThemeGraphics(rand() % 4);
      GenerateChallengeLevel();
      break;
    case StateHowToPlay:
      score = 0;
      linksTotal = 0;
      ticksPerCell = CellTicks(5LL * ticksPerSecond / 2);
      countdown = kDemoCountdownMs;
      need = kDemoNeed;
      LoadThemeGraphics(kDemoTheme);
      LoadLevel(0, 1);
      break;
    default:
      SetupMissionLevel();
      break;
  }
  // The tick wraps flowSubTick by this value even before the flow starts, so it needs the normal
  // speed now.
  currentTicksPerCell = ticksPerCell;
}

void DrawStartEndLabels(int step) {
  int blink = ticksPerSecond / 4;
  // The interval must be odd so that its multiples alternate between odd and even. At 50 ticks per
  // second 12 becomes 13: steps 0 and 26 wipe the labels, 13 and 39 draw them. An even interval
  // would never draw them. The increment also turns 0 into 1, which keeps the modulus valid.
  if (blink % 2 == 0) ++blink;
  if (step % blink != 0) return;
  if (step % 2 != 0) {
    Painter().DrawStartEndLabels();
    return;
  }
  int x = 24 * sourceCell.column;
  int y = 24 * sourceCell.row;
  Painter().Repaint({x - 10, y - 12, x + 34, y + 20});
  x = 24 * destinationCell.column;
  y = 24 * destinationCell.row;
  Painter().Repaint({x - 4, y - 13, x + 28, y + 20});
}

// At 50 ticks per second the phases start at counts 3, 75, 200 and 300, and play at 400. The
// equality tests need a counter that advances by exactly one, as a skipped value would skip its
// phase.
void RunIntroPhases(std::int32_t counter) {
  PlayPainter& painter = Painter();
  const std::int32_t tps = ticksPerSecond;
  if (counter == 3) {
    paintMode = PaintLevelBanner;
    painter.RepaintAll();
    painter.PlaySound(SoundLevelBanner, false);
  }
  if (counter == 3 * tps / 2) {
    paintMode = PaintStartAndEnd;
    painter.RepaintAll();
    introCounter = 0;
  }
  if (counter > 3 * tps / 2 && counter < 4 * tps) {
    DrawStartEndLabels(introCounter);
    ++introCounter;
  }
  if (counter == 4 * tps) {
    paintMode = PaintBoardWithNeed;
    introCounter = 0;
    painter.RepaintAll();
    painter.UpdateNow();
  }
  if (counter == 6 * tps) {
    introCounter = 0;
    paintMode = PaintReadyBanner;
    painter.Repaint(kReadyBannerArea);
    painter.UpdateNow();
  }
}

void BeginPlay() {
  // A non-zero start is also what lets the painter show the countdown bar.
  countdownStart = GetTickCount();
  paintMode = PaintPlay;
  Painter().Repaint(kBannerRemovalArea);
}

void RunPlayingTick() {
  PlayPainter& painter = Painter();
  if (flowRunning == 0 && static_cast<std::int64_t>(CountdownElapsed()) >= countdown) {
    StartFlow();
    flowRunning = 1;
  }
  // flowSubTick runs before the flow starts too, as the clock for the arrow's blinking and the
  // bar. It restarts at 0 for each cell.
  if (flowSubTick % HalfSecondTicks() == 0) painter.DrawPathEnd();
  if (explosionAnimation.running != 0) {
    if (auto frame = explosionAnimation.Draw()) painter.DrawStripFrame(AnimationStrip::Explosion, *frame);
    if (explosionAnimation.TakeFinished()) {
      // The last explosion frame is still on the screen; the cell wipes it, and the cursor goes
      // back on top.
      painter.DrawCell(ExplosionColumn(), ExplosionRow());
      painter.DrawCursor();
    }
  }
  if (queueSlideAnimation.running != 0) {
    painter.FillBlack(kQueueEntryArea);
    // The strip holds one picture: every frame is drawn from its first column.
    if (auto frame = queueSlideAnimation.DrawFixed(0)) painter.DrawStripFrame(AnimationStrip::QueueSlide, *frame);
    if (queueSlideAnimation.TakeFinished()) painter.DrawQueueTiles();
  }
  if (fastForward != 0) {
    // Fast forward shortens whichever wait is on: extra progress in the cell while the flow runs,
    // extra elapsed time before that.
    if (flowRunning != 0) {
      flowSubTick += kFastForwardExtraProgress;
    } else {
      fastForwardBonus += kFastForwardBonusMs;
    }
    painter.PlaySound(SoundFastForward, true);
  }
  if (flowSubTick % 3 == 0 && flowRunning == 0) painter.DrawCountdownBar();
  if (flowRunning != 0) {
    // Worked out again on each tick from the front's cell, so the slower speed ends by itself when
    // the front moves on.
    currentTicksPerCell = IsSlowCell(KindAt(pieces, flowFront.column, flowFront.row))
                              ? CellTicks(static_cast<std::int64_t>(kSlowCellFactor) * ticksPerCell)
                              : ticksPerCell;
    painter.DrawCellFlow(flowFront.column, flowFront.row);
    // Not an equality test, since fast forward adds extra progress and can jump past the last
    // tick.
    if (flowSubTick >= currentTicksPerCell - 1) {
      CellPos left{flowFront.column, flowFront.row};
      AdvanceFlow();
      // The front has moved on, so the same call now draws the old cell whole and closes a gap
      // left by skipped progress.
      painter.DrawCellFlow(left.column, left.row);
      // The flow also shows on the far side of a tunnel or a portal it went through.
      std::int32_t kind = KindAt(pieces, left.column, left.row);
      if (IsTunnelEnd(kind) || IsPortal(kind)) {
        CellPos farSide = FarSide(left, kind);
        painter.DrawCellFlow(farSide.column, farSide.row);
      }
    }
  }
  ++flowSubTick;
  // currentTicksPerCell still belongs to the cell just left, so the count returns to 0 in the tick
  // that advanced the flow, and the new cell starts from its edge.
  if (flowSubTick >= currentTicksPerCell) flowSubTick = 0;
}

void PlayTick() {
  TickGuard guard;
  if (!guard.Entered()) return;
  if (stateTick == 0) {
    SetupLevel();
    // Input stays locked through the intro, until BeginPlay has run.
    ForceLock();
  }
  RunIntroPhases(stateTick);
  ++stateTick;
  if (stateTick < 8 * ticksPerSecond) return;
  // stateTick grows by one per tick, so this holds once per level; later ticks go straight to the
  // switch.
  if (stateTick == 8 * ticksPerSecond) {
    BeginPlay();
    ReleaseLock();
  }
  switch (outcome) {
    case FlowLeaked: RunGameOverTick(HalfSecondTicks()); break;
    case OutcomePlaying: RunPlayingTick(); break;
    case FlowConnected: RunConnectedTick(HalfSecondTicks()); break;
    default: break;
  }
}

}  // namespace conduo
