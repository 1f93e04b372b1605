// The title menu. It also measures how many timer ticks a second really brings, since
// the game's speeds are counted in ticks; a choice waits until that is known.
#include "handheld/window.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

// The highlighted row, 1 to 5, and the state chosen from it; 0 means no choice yet.
std::int32_t titleSelection = 1;
std::int32_t titleAction = 0;

namespace {

constexpr int kExitRow = 5;
// The rows' hit area: x 51 to 190, row n from y 15n + 201 to 15n + 215.
constexpr int kRowsLeft = 51, kRowsRight = 190, kRowsTop = 216, kRowsBottom = 290;
constexpr int kRowHeight = 15;
constexpr std::uint32_t kShowMs = 500;
constexpr std::uint32_t kMeasureAfterMs = 2000;
constexpr std::uint32_t kMeasureForMs = 1000;

// What rows 1 to 4 lead to.
constexpr std::int32_t kRowActions[] = {StateMissionSelect, StatePlayChallenge, StateLoadGame, StateHowToPlay};

ScreenClock g_clock;
// The row last drawn lit, which the next accepted tap has to erase.
std::int32_t g_drawnRow = 1;
bool g_measuring = false;
bool g_measured = false;
std::uint32_t g_measureStart = 0;
std::int32_t g_measureTicks = 0;

int RowTop(int row) { return kRowHeight * row + 201; }

// Counts ticks over at least a second, starting two seconds into the screen. The tick that opens
// the window counts too: at one every 50 ms it closes with 21 ticks over 1000 ms. The unsigned
// subtraction stays right when GetTickCount wraps.
void MeasureTickRate() {
  if (g_measured || g_clock.Elapsed() < kMeasureAfterMs) return;
  std::uint32_t now = GetTickCount();
  if (!g_measuring) {
    g_measuring = true;
    g_measureStart = now;
  }
  ++g_measureTicks;
  std::uint32_t elapsed = now - g_measureStart;
  if (elapsed >= kMeasureForMs) {
    ticksPerSecond = MeasureTicksPerSecond(g_measureTicks, elapsed);
    g_measured = true;
  }
}

std::optional<std::int32_t> ActOnChoice() {
  switch (titleAction) {
    // Rows 1 and 4 both go to StateHowToPlay; only demoReturnState tells them apart.
    case StateMissionSelect: demoReturnState = StateMissionSelect; return StateHowToPlay;
    case StatePlayChallenge: return StatePlayChallenge;
    case StateLoadGame: return StateLoadGame;
    case StateHowToPlay: demoReturnState = StateTitle; return StateHowToPlay;
    default: return std::nullopt;
  }
}

}  // namespace

void TitleTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    // These variables outlive a visit to the screen, so each visit's first tick resets them. Input
    // stays locked until the title is shown.
    if (stateTick == 0) {
      ticksPerSecond = 0;
      g_measuring = g_measured = false;
      g_measureTicks = 0;
      g_clock.Start();
      titleSelection = g_drawnRow = 1;
      titleAction = 0;
      ForceLock();
      SetUpScreenFrame(screenDc, false);
    }
    if (g_clock.OnceAfter(kShowMs)) {
      ReleaseLock();
      InvalidateWindow();
      PlayWave(SoundTitle);
    }
    MeasureTickRate();
    // A choice made before the measurement ends stays in titleAction and is acted on once the rate
    // is known.
    if (ticksPerSecond == 0) return std::nullopt;
    return ActOnChoice();
  });
}

void PaintTitle(HDC dc) {
  CopyBitmap(dc, PictureFrontEnd, 0, 0, 240, 294);
  CopyBitmap(dc, PictureTitleLogo, 0, 24, 232, 161);
  CopyBitmap(dc, PictureTitleRows, 0, 212, 240, 82);
  DrawTitleRow(dc, titleSelection);
}

// The lit picture holds just the rows, from its top left corner: row 3 is read from y = 30 and
// drawn at y = 246.
void DrawTitleRow(HDC dc, int row) {
  CopyBitmap(dc, PictureTitleRowsLit, kRowsLeft, RowTop(row), 140, kRowHeight, 0, kRowHeight * row - kRowHeight);
}

// PaintTitle puts the plain picture at y = 212, so the source is RowTop less 212: for row 3, 246 -
// 212 = 34, which is 15 * 3 - 11.
void EraseTitleRow(HDC dc, int row) {
  CopyBitmap(dc, PictureTitleRows, kRowsLeft, RowTop(row), 140, kRowHeight, kRowsLeft, kRowHeight * row - 11);
}

// A tap on another row moves the highlight; a tap on the highlighted row chooses it. The bounds
// keep the row within 1 to 5: y = 245 gives row 2, y = 246 row 3.
void TitleTap(int x, int y) {
  if (IsInputLocked()) return;
  if (x < kRowsLeft || x > kRowsRight || y < kRowsTop || y > kRowsBottom) return;
  int row = (y - kRowsTop) / kRowHeight + 1;
  EraseTitleRow(screenDc, g_drawnRow);
  if (row == titleSelection) {
    PlayWave(SoundChoiceMade, true);
    if (row == kExitRow) {
      DestroyWindow(gameWindow);
    } else {
      // The exit row is handled above, so the index stays within the four entries.
      titleAction = kRowActions[row - 1];
    }
    return;
  }
  titleSelection = g_drawnRow = row;
  DrawTitleRow(screenDc, row);
  PlayWave(SoundSelectionMoved, true);
}

// Keys act as taps on the rows' left edge, so they obey the same lock and bounds. The selection
// doesn't wrap: up from row 1 gives y = 201 and down from row 5 gives y = 291, both outside the
// hit area.
void TitleKey(int keyCode) {
  switch (keyCode) {
    case KeyEnter:
    case KeySpace: TitleTap(kRowsLeft, RowTop(titleSelection)); break;
    case KeyUp: TitleTap(kRowsLeft, RowTop(titleSelection) - kRowHeight); break;
    case KeyDown: TitleTap(kRowsLeft, RowTop(titleSelection) + kRowHeight); break;
    default: break;
  }
}

}  // namespace conduo
