/*
 * Runs the high-score scene from window messages, with its state in `gFront`. The first message
 * after `g.sceneReady` is cleared loads the table, files the last game's score as the pending
 * record and decides whether a name is asked for. While name entry is active, key messages edit
 * `nameLetters` and a timer blinks the cursor; Return copies the letters into the pending record,
 * sorts, repaints and saves. A tap leads to the title menu only when input is unlocked and no name
 * is being entered.
 */
#include "gallery/shell/high_scores_scene.h"

#include <algorithm>
#include <string>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "handheld/shell.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

namespace sheet = high_score_sheet;

constexpr UINT_PTR kLockTimer = 10;
constexpr UINT_PTR kCursorTimer = 100;

// A letter glyph A to Z at (x, y); anything else draws nothing.
void DrawLetter(char letter, int x, int y) {
  if (letter < 'A' || letter > 'Z') return;
  const int index = letter - 'A';
  const bool firstRow = index < sheet::kLettersInRowOne;
  // The second row restarts at column 0: 'T' has index 19, so it is column 1 and its glyph starts
  // at x 13.
  const int column = firstRow ? index : index - sheet::kLettersInRowOne;
  DrawScene(x, y, sheet::kLetterW, sheet::kLetterH, sheet::kLetterW * column,
            firstRow ? sheet::kLettersRowOneY : sheet::kLettersRowTwoY);
}

void DrawDigit(int digit, int x, int y) {
  DrawScene(x, y, sheet::kDigitW, sheet::kDigitH, sheet::kDigitsX + sheet::kDigitW * digit, sheet::kDigitsY);
}

int RowY(int row) { return sheet::kRowsY + sheet::kRowStep * row; }

void DrawHighScoreDigits(int row) {
  // A score of 0 (or below) draws nothing; the digits are right-aligned on the units.
  const long long score = gFront.highScores[static_cast<std::size_t>(row)].score;
  if (score <= 0) return;
  constexpr int kPlaces = 7;
  // The digit count comes from the decimal text: 1000 gives four digits, drawn from the units
  // leftwards at x 113, 100, 87 and 74. The cap keeps the count at seven places.
  const int shown = static_cast<int>(std::to_string(std::min(score, 9'999'999LL)).size());
  for (int k = 0; k < shown && k < kPlaces; ++k) {
    DrawDigit(DigitAt(score, k, kPlaces), sheet::kScoreUnitsX - sheet::kScoreStep * k, RowY(row));
  }
}

void DrawHighScoreLevel(int row) { DrawLetter(gFront.highScores[static_cast<std::size_t>(row)].level, sheet::kLevelX, RowY(row)); }

void DrawHighScoreName(int row) {
  const auto& name = gFront.highScores[static_cast<std::size_t>(row)].name;
  for (int i = 0; i < 4 && name[static_cast<std::size_t>(i)] != '\0'; ++i) {
    DrawLetter(name[static_cast<std::size_t>(i)], sheet::kNameX + sheet::kNameStep * i, RowY(row));
  }
}

// Reads the panel's current settings first and changes only SIPF_ON, so the other flags are
// written back as they were. If the read fails, nothing is set.
void ShowSoftKeyboard(bool on) {
  SIPINFO info{};
  info.cbSize = sizeof info;
  if (SHSipInfo(SPI_GETSIPINFO, 0, &info, 0) == FALSE) return;
  info.fdwFlags = on ? (info.fdwFlags | SIPF_ON) : (info.fdwFlags & ~SIPF_ON);
  SHSipInfo(SPI_SETSIPINFO, 0, &info, 0);
}

// The cursor stands under the next free place: 131 with no letters, 145 after one. With four
// letters it rests at 187, one step past the last letter at 173.
int CursorX() { return sheet::kTypedX + sheet::kTypedStep * std::min(gFront.nameLength, 4); }

void EraseCursor() {
  DrawScene(CursorX(), sheet::kCursorY, sheet::kCursorErase.w, sheet::kCursorErase.h, sheet::kCursorErase.x,
            sheet::kCursorErase.y);
}

void ToggleCursor() {
  gFront.cursorShown ^= 1;
  if (gFront.cursorShown != 0) {
    DrawScene(CursorX(), sheet::kCursorY, sheet::kCursor.w, sheet::kCursor.h, sheet::kCursor.x, sheet::kCursor.y);
  } else {
    EraseCursor();
  }
}

// The load comes first because a full file also fills record 10, which would overwrite the pending
// score. SetPendingScore then clears `g.score`, so coming back without a new game files a score of
// 0.
void ReadHighScores() {
  LoadHighScoreFile(gFront.highScores);
  SetPendingScore(gFront.highScores);
  gFront.nameEntryActive = PendingQualifies(gFront.highScores) ? 1 : 0;
}

void FinishNameEntry(HWND window) {
  ShowSoftKeyboard(false);
  // Cleared before the repaint below, so that WM_PAINT draws the table without the entry strip and
  // does not raise the keyboard again.
  gFront.nameEntryActive = 0;
  KillTimer(window, kCursorTimer);
  HighScoreRecord& pending = gFront.highScores[kHighScoreRows];
  pending.name = {};
  // `nameLength` is at most 4 and the name was just cleared, so the fifth character stays NUL.
  for (int i = 0; i < gFront.nameLength; ++i) {
    pending.name[static_cast<std::size_t>(i)] = gFront.nameLetters[static_cast<std::size_t>(i)];
  }
  // The name has to be in record 10 before this, since the sort may move that record to another
  // row.
  SortHighScores(gFront.highScores);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  SaveHighScoreFile(gFront.highScores);
}

void SetUp(HWND window) {
  gFront.lockTimerFirings = 0;
  gFront.nameLetters = {};
  gFront.nameLength = 0;
  gFront.cursorShown = 0;
  ReadHighScores();
  // The cursor timer runs only for a name entry; FinishNameEntry stops it.
  if (gFront.nameEntryActive != 0) SetTimer(window, kCursorTimer, 300, nullptr);
  SetTimer(window, kLockTimer, 500, nullptr);
  // Marks the set-up as done, so later messages do not reload the file or wipe the letters typed
  // so far.
  g.sceneReady = 1;
}

}  // namespace

void DrawHighScoreTable() {
  for (int row = 0; row < kHighScoreRows; ++row) {
    DrawHighScoreDigits(row);
    DrawHighScoreLevel(row);
    DrawHighScoreName(row);
  }
}

void DrawNameEntry() {
  // Runs at each repaint and accepted key during entry, so the keyboard is requested again if it
  // was hidden meanwhile.
  ShowSoftKeyboard(true);
  // The strip is copied whole, so that it also covers a letter taken back.
  BitBlt(g.windowDc, sheet::kStripX, sheet::kStripY, sheet::kInputNameStrip.w, sheet::kInputNameStrip.h,
         g.sceneSheetDc, sheet::kInputNameStrip.x, sheet::kInputNameStrip.y, SRCCOPY);
  for (int i = 0; i < gFront.nameLength; ++i) {
    DrawLetter(gFront.nameLetters[static_cast<std::size_t>(i)], sheet::kTypedX + sheet::kTypedStep * i, sheet::kTypedY);
  }
}

LRESULT HighScoresScene::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM) {
  // Set-up hangs on the first message of whatever kind, before the switch, so the handlers below
  // find the table loaded.
  if (g.sceneReady == 0) SetUp(window);
  switch (message) {
    case WM_SETFOCUS:
      Sleep(100);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      break;
    case WM_PAINT:
      EraseFromScene(0, 0, sheet::kBackground.w, sheet::kBackground.h);
      DrawHighScoreTable();
      if (gFront.nameEntryActive != 0) DrawNameEntry();
      break;
    case WM_CHAR: {
      if (gFront.nameEntryActive == 0) break;
      char letter = static_cast<char>(wParam);
      if (wParam >= 'a' && wParam <= 'z') letter = static_cast<char>(wParam - 'a' + 'A');
      // The whole `wParam` is tested as well as the letter, because the cast keeps only the low
      // byte: 0x141 would otherwise pass as 'A'.
      if (wParam > 0x7F || letter < 'A' || letter > 'Z') break;
      if (gFront.nameLength < 4) {
        // The cursor is erased before the length changes, as CursorX follows `nameLength`. Going
        // from one letter to two moves it from 145 to 159, and the old mark at 145 would stay on
        // screen.
        EraseCursor();
        gFront.nameLetters[static_cast<std::size_t>(gFront.nameLength++)] = letter;
      }
      DrawNameEntry();
      break;
    }
    case WM_KEYDOWN:
      if (gFront.nameEntryActive == 0) break;
      if (wParam == VK_BACK) {
        if (gFront.nameLength > 0) {
          EraseCursor();
          --gFront.nameLength;
        }
        DrawNameEntry();
      } else if (wParam == VK_RETURN) {
        FinishNameEntry(window);
      }
      break;
    case WM_TIMER:
      // The increment sits behind the timer test, so cursor ticks are not counted. The second
      // firing, about a second after set-up, unlocks taps.
      if (wParam == kLockTimer && ++gFront.lockTimerFirings >= 2) {
        KillTimer(window, kLockTimer);
        g.inputLocked = 0;
      } else if (wParam == kCursorTimer && gFront.nameEntryActive != 0) {
        ToggleCursor();
      }
      break;
    case WM_LBUTTONDOWN:
      if (g.inputLocked == 0 && gFront.nameEntryActive == 0) ChangeScene(SceneCode::TitleMenu);
      break;
    default:
      break;
  }
  // SceneWndProc ignores this value and still hands the message to DefWindowProcW, which is why
  // WM_PAINT above can draw without BeginPaint and EndPaint.
  return 0;
}

}  // namespace tumbalo
