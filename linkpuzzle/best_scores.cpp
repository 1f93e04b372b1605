// The best-score screen: the pair of tables of the game just ended (mission or
// challenge), with the name of a new entry typed in, or just the tables to look at.
#include <array>

#include "handheld/gdi.h"
#include "handheld/shell.h"
#include "handheld/window.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/bitmap_sprite.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/result_animation.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

std::int32_t bestScoresMode = BestScoresViewing;
// Rows the game just ended took in the two tables, as InsertBestScore reports them; kNoRow where a
// table did not take it.
std::int32_t newScoreRow = kNoRow;
std::int32_t newLinkRow = kNoRow;

namespace {

constexpr std::uint32_t kViewLockMs = 1000;
constexpr std::uint32_t kBlinkMs = 1000;
constexpr int kRowSpacing = 18;
constexpr int kUpperTableY = 70;
constexpr int kLowerTableY = 190;
constexpr int kMaxTyped = 5;
constexpr int kScoreNameX = 160;
constexpr int kLinkNameX = 140;
constexpr int kKeyBackspace = 8;
constexpr std::int32_t kFirstNameKey = 65;
constexpr std::int32_t kLastNameKey = 8282;
constexpr std::u16string_view kDefaultName = u"GAMER";

struct Heading {
  std::string_view text;
  int x, y;
};

// Restarted on tick 0, so it measures the time since the screen opened.
ScreenClock g_clock;
// Typed names: the first for the score table's new row, the second for the link
// table's; their backups bring them back while they blink.
std::array<NameField, 2> g_names{};
std::array<NameField, 2> g_backups{};
// Where the next letter goes, 0 to 5. At 5 the name is full, and Enter still writes its closing
// zero there, so a NameField needs at least six places.
std::int32_t g_typingIndex = 0;
// Set to 1 by Enter; it stops further typing and starts the blinking in BestScoresTick.
std::int32_t g_entryDone = 0;
std::int32_t g_leaveRequest = 0;
bool g_entryEnded = false;
std::uint32_t g_entryEndMs = 0;
int g_scoreTableY = kUpperTableY;
int g_linkTableY = kLowerTableY;
Heading g_scoreHeading{"score link name", 30, 50};
Heading g_linkHeading{"high link", 50, 170};

bool Challenge() { return tableKind == ChallengeTables; }
// Both functions return references into saveData, so a name written through them goes out with the
// next WriteSaveFile.
ScoreTable& ScoreRows() { return Challenge() ? saveData.challengeScores : saveData.missionScores; }
ScoreTable& LinkRows() { return Challenge() ? saveData.challengeLinks : saveData.missionLinks; }

int RowY(int tableY, int row) { return tableY + kRowSpacing * row; }

// The strip has to hold all that a row draws: digits from y - 1, the name at y and the caret down
// to y + 15. Row 2 of the upper table stands at 70 + 18 * 2 = 106, so 105 to 123 is repainted.
void RepaintRow(int nameX, int tableY, int row) {
  int y = RowY(tableY, row);
  InvalidateArea(nameX, y - 1, 230, y + 17);
}

void RepaintNewRows() {
  if (newScoreRow != kNoRow) RepaintRow(kScoreNameX, g_scoreTableY, newScoreRow);
  if (newLinkRow != kNoRow) RepaintRow(kLinkNameX, g_linkTableY, newLinkRow);
}

// Where a table's columns stand: each row's rank, score (the score table only), links,
// grade (challenge tables only) and name.
struct TableColumns {
  int rankX;
  int scoreX;  // 0: no score column
  int linksX;
  int gradeX;
  int nameX;
};
// The values are rank, score, links, grade and name; a 0 for score or grade leaves that column
// out.
constexpr TableColumns kMissionScoreColumns{10, 90, 140, 0, kScoreNameX};
constexpr TableColumns kChallengeScoreColumns{10, 80, 140, 109, kScoreNameX};
constexpr TableColumns kMissionLinkColumns{30, 0, 90, 0, kLinkNameX};
constexpr TableColumns kChallengeLinkColumns{30, 0, 90, 60, kLinkNameX};

// One table: while a name is entered, its new row shows the name buffer `buffer` and,
// when the name is typed there, the caret after it.
void PaintTable(HDC dc, const ScoreTable& rows, const TableColumns& columns, int tableY, std::int32_t newRow,
                int buffer, bool typedHere) {
  const bool entering = bestScoresMode == BestScoresNameEntry;
  for (int i = 0; i < kTableRows; ++i) {
    const ScoreEntry& entry = rows[static_cast<std::size_t>(i)];
    int y = RowY(tableY, i);
    DrawNumber(DigitFont, dc, i + 1, columns.rankX, y - 1, dc);
    if (columns.scoreX != 0) DrawNumber(DigitFont, dc, entry.score, columns.scoreX, y - 1, dc);
    DrawNumber(DigitFont, dc, entry.links, columns.linksX, y - 1, dc);
    if (columns.gradeX != 0) DrawText8(CapitalFont, dc, RatingOf(entry.links).grade, columns.gradeX, y, dc);
    const bool isNew = entering && i == newRow;
    // The new row shows the typing buffer because its table entry gets the name only in
    // StoreEnteredNames, after Enter.
    std::u16string_view name = isNew ? NameOf(g_names[static_cast<std::size_t>(buffer)]) : NameOf(entry.name);
    DrawText8(CapitalFont, dc, name, columns.nameX, y, dc);
    if (isNew && typedHere && g_entryDone == 0) {
      // Letters are 12 pixels apart: with three typed in the score table the caret starts from 160
      // + 36 = 196. The limit of 4 keeps it under the fifth letter, the one the next key replaces.
      DrawNameCaret(dc, columns.nameX + 12 * std::min(static_cast<int>(name.size()), 4), y + 14);
    }
  }
}

}  // namespace

bool NameEntryInProgress() { return bestScoresMode == BestScoresNameEntry && g_entryDone == 0; }

// Reads the tables afresh, inserts the finished game and picks the mode: name entry when at least
// one table took the game, otherwise viewing.
void EnterBestScores() {
  SetUpScreenFrame(screenDc, true);
  ReadSaveFile(saveData, kSaveFileName);
  newScoreRow = newLinkRow = kNoRow;
  if (finalScore != 0 || finalLinks != 0) {
    InsertBestScore(saveData, finalScore, finalLinks, newScoreRow, newLinkRow, tableKind);
    // The result is used up here, so opening the screen again shows the tables without inserting
    // the same game twice.
    finalScore = finalLinks = 0;
  }
  g_scoreTableY = kUpperTableY;
  g_linkTableY = kLowerTableY;
  g_scoreHeading = {"score link name", 30, 50};
  g_linkHeading = {"high link", 50, 170};
  if (newScoreRow == kNoRow && newLinkRow == kNoRow) {
    bestScoresMode = BestScoresViewing;
    return;
  }
  bestScoresMode = BestScoresNameEntry;
  if (newScoreRow == kNoRow) {
    // Only the link table took the game: it comes first, and the name is typed there.
    g_linkTableY = kUpperTableY;
    g_linkHeading.y = 50;
    g_scoreTableY = kLowerTableY;
    g_scoreHeading.y = 170;
  }
}

// Tick 0 sets the screen up under a forced lock. Viewing then waits for a tap or key; name entry
// waits for Enter, saves, blinks the new rows for a second and goes to the title.
void BestScoresTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) {
      g_clock.Start();
      g_typingIndex = 0;
      g_entryDone = 0;
      g_leaveRequest = 0;
      g_entryEnded = false;
      ForceLock();
      EnterBestScores();
      g_names = {};
      InvalidateWindow();
      PlayWave(SoundBestScores);
    }
    if (bestScoresMode == BestScoresViewing) {
      // Taps and keys are dropped while the lock holds, so g_leaveRequest cannot be set during the
      // first second and a late tap from the game does not close the tables.
      if (g_clock.Elapsed() < kViewLockMs) return std::nullopt;
      ReleaseLock();
      if (g_leaveRequest != 0) return StateTitle;
      return std::nullopt;
    }
    if (g_clock.OnceAfter(10)) {
      ReleaseLock();
      SHFullScreen(gameWindow, SHFS_SHOWSIPBUTTON);
    }
    if (g_entryDone == 0) return std::nullopt;
    std::uint32_t now = GetTickCount();
    // Runs once, on the first tick after Enter. Input is locked again so that nothing typed can
    // disturb the names while they are saved and blink.
    if (!g_entryEnded) {
      g_entryEnded = true;
      g_entryEndMs = now;
      SHFullScreen(gameWindow, SHFS_HIDESIPBUTTON);
      ForceLock();
      StoreEnteredNames();
      WriteSaveFile(saveData, kSaveFileName);
      // Taken after StoreEnteredNames, which may copy the typed name into the second buffer; an
      // earlier backup would bring the link row back empty.
      g_backups = g_names;
    }
    // The blink changes every third tick: blank at tick 3, names at 6, blank at 9.
    if (stateTick % 3 == 0) {
      // The new rows blink: empty on odd counts, the names again on even ones.
      g_names = stateTick % 2 != 0 ? std::array<NameField, 2>{} : g_backups;
      RepaintNewRows();
    }
    // The unsigned difference stays right even when GetTickCount wraps round to 0.
    if (now - g_entryEndMs >= kBlinkMs) {
      g_names = g_backups;
      UpdateWindow(gameWindow);
      g_entryDone = 0;
      ReleaseLock();
      return StateTitle;
    }
    return std::nullopt;
  });
}

void PaintBestScores(HDC dc) {
  PictureDc banner;
  if (banner.Load(PictureBanner)) {
    // The 45-pixel banner is repeated down the frame as the background, so it has to be painted
    // before the headings and tables.
    for (int y = 0; y < kFrameHeight; y += 45) BitBlt(dc, 0, y, 240, 45, banner.dc(), 0, 0, SRCCOPY);
  }
  // PictureDc has no destructor, so its device context and bitmap are freed here by hand.
  banner.Release();
  DrawBitmapSprite(dc, PictureBestScore, 64, 14, 112, 18);
  DrawText8(CapitalFont, dc, g_scoreHeading.text, g_scoreHeading.x, g_scoreHeading.y, dc);
  DrawText8(CapitalFont, dc, g_linkHeading.text, g_linkHeading.x, g_linkHeading.y, dc);
  if (Challenge()) DrawText8(SmallGlyphFont, dc, "CHALLENGE MODE", 65, 4, dc);
  if (bestScoresMode == BestScoresNameEntry) DrawText8(SmallGlyphFont, dc, "INPUT YOUR NAME", 60, 36, dc);
  const bool challenge = Challenge();
  // The name is typed in the score table's new row when there is one.
  PaintTable(dc, ScoreRows(), challenge ? kChallengeScoreColumns : kMissionScoreColumns, g_scoreTableY, newScoreRow, 0,
             true);
  // The caret appears in this table only when the score table has no new row. With new rows in
  // both, this one stays empty until Enter copies the name over.
  PaintTable(dc, LinkRows(), challenge ? kChallengeLinkColumns : kMissionLinkColumns, g_linkTableY, newLinkRow, 1,
             newScoreRow == kNoRow);
}

void BestScoresTap(int, int) {
  if (!IsInputLocked() && bestScoresMode == BestScoresViewing) g_leaveRequest = 1;
}

// While viewing, any key asks to leave. During entry, letters, Backspace and Enter edit the name,
// and other keys return before the repaint.
void NameEntryKey(int keyCode) {
  if (IsInputLocked()) return;
  if (bestScoresMode == BestScoresViewing) {
    g_leaveRequest = 1;
    return;
  }
  if (g_entryDone != 0) return;
  // The same choice as in PaintBestScores: buffer 0 belongs to the score row, buffer 1 is typed
  // into only when the link table alone took the game.
  NameField& name = g_names[newScoreRow != kNoRow ? 0 : 1];
  if (keyCode >= kFirstNameKey && keyCode <= kLastNameKey) {
    // With five typed, the fifth is replaced.
    if (g_typingIndex < kMaxTyped) {
      name[static_cast<std::size_t>(g_typingIndex++)] = static_cast<char16_t>(keyCode);
    } else {
      name[kMaxTyped - 1] = static_cast<char16_t>(keyCode);
    }
  } else if (keyCode == kKeyBackspace) {
    // With ABC typed the index is 3; Backspace makes it 2 and clears the C. On an empty name the
    // index stays 0.
    if (g_typingIndex > 0) --g_typingIndex;
    name[static_cast<std::size_t>(g_typingIndex)] = 0;
  } else if (keyCode == KeyEnter) {
    name[static_cast<std::size_t>(g_typingIndex)] = 0;
    // Enter on an empty name stores the default, so a new row is not left nameless.
    if (g_typingIndex == 0) SetName(name, kDefaultName);
    g_entryDone = 1;
  } else {
    return;
  }
  if (newScoreRow != kNoRow) {
    RepaintRow(kScoreNameX, g_scoreTableY, newScoreRow);
  } else {
    RepaintRow(kLinkNameX, g_linkTableY, newLinkRow);
  }
}

// Relies on the row numbers and tableKind still being those InsertBestScore was called with;
// otherwise the name would land in another entry.
void StoreEnteredNames() {
  if (newScoreRow != kNoRow) {
    ScoreRows()[static_cast<std::size_t>(newScoreRow)].name = g_names[0];
    if (newLinkRow != kNoRow) g_names[1] = g_names[0];
  }
  if (newLinkRow != kNoRow) LinkRows()[static_cast<std::size_t>(newLinkRow)].name = g_names[1];
}

void DrawNameCaret(HDC dc, int x, int y) {
  // FillRect leaves out the right and bottom edges, so the caret is 10 pixels wide and 2 high.
  RECT caret{x + 1, y - 1, x + 11, y + 1};
  FillRect(dc, &caret, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace conduo
