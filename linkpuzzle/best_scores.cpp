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

ScreenClock g_clock;
// Typed names: the first for the score table's new row, the second for the link
// table's; their backups bring them back while they blink.
std::array<NameField, 2> g_names{};
std::array<NameField, 2> g_backups{};
std::int32_t g_typingIndex = 0;
std::int32_t g_entryDone = 0;
std::int32_t g_leaveRequest = 0;
bool g_entryEnded = false;
std::uint32_t g_entryEndMs = 0;
int g_scoreTableY = kUpperTableY;
int g_linkTableY = kLowerTableY;
Heading g_scoreHeading{"score link name", 30, 50};
Heading g_linkHeading{"high link", 50, 170};

bool Challenge() { return tableKind == ChallengeTables; }
ScoreTable& ScoreRows() { return Challenge() ? saveData.challengeScores : saveData.missionScores; }
ScoreTable& LinkRows() { return Challenge() ? saveData.challengeLinks : saveData.missionLinks; }

int RowY(int tableY, int row) { return tableY + kRowSpacing * row; }

void RepaintRow(int nameX, int tableY, int row) {
  int y = RowY(tableY, row);
  InvalidateArea(nameX, y - 1, 230, y + 17);
}

void RepaintNewRows() {
  if (newScoreRow != kNoRow) RepaintRow(kScoreNameX, g_scoreTableY, newScoreRow);
  if (newLinkRow != kNoRow) RepaintRow(kLinkNameX, g_linkTableY, newLinkRow);
}

// The name a row shows: while a name is entered, the new row shows what is typed.
std::u16string_view ShownName(const ScoreEntry& entry, int row, std::int32_t newRow, int buffer) {
  if (bestScoresMode == BestScoresNameEntry && row == newRow) return NameOf(g_names[static_cast<std::size_t>(buffer)]);
  return NameOf(entry.name);
}

void DrawCaretAfter(HDC dc, std::u16string_view name, int nameX, int y) {
  int length = std::min(static_cast<int>(name.size()), 4);
  DrawNameCaret(dc, nameX + 12 * length, y + 14);
}

void PaintScoreTable(HDC dc) {
  const ScoreTable& rows = ScoreRows();
  const bool challenge = Challenge();
  for (int i = 0; i < kTableRows; ++i) {
    const ScoreEntry& entry = rows[static_cast<std::size_t>(i)];
    int y = RowY(g_scoreTableY, i);
    DrawNumber(DigitFont, dc, i + 1, 10, y - 1, dc);
    DrawNumber(DigitFont, dc, entry.score, challenge ? 80 : 90, y - 1, dc);
    DrawNumber(DigitFont, dc, entry.links, 140, y - 1, dc);
    if (challenge) DrawText8(CapitalFont, dc, RatingOf(entry.links).grade, 109, y, dc);
    std::u16string_view name = ShownName(entry, i, newScoreRow, 0);
    DrawText8(CapitalFont, dc, name, kScoreNameX, y, dc);
    if (bestScoresMode == BestScoresNameEntry && i == newScoreRow && g_entryDone == 0) {
      DrawCaretAfter(dc, name, kScoreNameX, y);
    }
  }
}

void PaintLinkTable(HDC dc) {
  const ScoreTable& rows = LinkRows();
  const bool challenge = Challenge();
  for (int i = 0; i < kTableRows; ++i) {
    const ScoreEntry& entry = rows[static_cast<std::size_t>(i)];
    int y = RowY(g_linkTableY, i);
    DrawNumber(DigitFont, dc, i + 1, 30, y - 1, dc);
    DrawNumber(DigitFont, dc, entry.links, 90, y - 1, dc);
    if (challenge) DrawText8(CapitalFont, dc, RatingOf(entry.links).grade, 60, y, dc);
    std::u16string_view name = ShownName(entry, i, newLinkRow, 1);
    DrawText8(CapitalFont, dc, name, kLinkNameX, y, dc);
    // The name is typed in the score table's row when there is one.
    if (bestScoresMode == BestScoresNameEntry && i == newLinkRow && newScoreRow == kNoRow && g_entryDone == 0) {
      DrawCaretAfter(dc, name, kLinkNameX, y);
    }
  }
}

}  // namespace

bool NameEntryInProgress() { return bestScoresMode == BestScoresNameEntry && g_entryDone == 0; }

void EnterBestScores() {
  SetUpScreenFrame(screenDc, true);
  ReadSaveFile(saveData, kSaveFileName);
  newScoreRow = newLinkRow = kNoRow;
  if (finalScore != 0 || finalLinks != 0) {
    InsertBestScore(saveData, finalScore, finalLinks, newScoreRow, newLinkRow, tableKind);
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
    if (!g_entryEnded) {
      g_entryEnded = true;
      g_entryEndMs = now;
      SHFullScreen(gameWindow, SHFS_HIDESIPBUTTON);
      ForceLock();
      StoreEnteredNames();
      WriteSaveFile(saveData, kSaveFileName);
      g_backups = g_names;
    }
    if (stateTick % 3 == 0) {
      // The new rows blink: empty on odd counts, the names again on even ones.
      g_names = stateTick % 2 != 0 ? std::array<NameField, 2>{} : g_backups;
      RepaintNewRows();
    }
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
    for (int y = 0; y < kFrameHeight; y += 45) BitBlt(dc, 0, y, 240, 45, banner.dc(), 0, 0, SRCCOPY);
  }
  banner.Release();
  DrawBitmapSprite(dc, PictureBestScore, 64, 14, 112, 18);
  DrawText8(CapitalFont, dc, g_scoreHeading.text, g_scoreHeading.x, g_scoreHeading.y, dc);
  DrawText8(CapitalFont, dc, g_linkHeading.text, g_linkHeading.x, g_linkHeading.y, dc);
  if (Challenge()) DrawText8(SmallGlyphFont, dc, "CHALLENGE MODE", 65, 4, dc);
  if (bestScoresMode == BestScoresNameEntry) DrawText8(SmallGlyphFont, dc, "INPUT YOUR NAME", 60, 36, dc);
  PaintScoreTable(dc);
  PaintLinkTable(dc);
}

void BestScoresTap(int, int) {
  if (!IsInputLocked() && bestScoresMode == BestScoresViewing) g_leaveRequest = 1;
}

void NameEntryKey(int keyCode) {
  if (IsInputLocked()) return;
  if (bestScoresMode == BestScoresViewing) {
    g_leaveRequest = 1;
    return;
  }
  if (g_entryDone != 0) return;
  NameField& name = g_names[newScoreRow != kNoRow ? 0 : 1];
  if (keyCode >= kFirstNameKey && keyCode <= kLastNameKey) {
    // With five typed, the fifth is replaced.
    if (g_typingIndex < kMaxTyped) {
      name[static_cast<std::size_t>(g_typingIndex++)] = static_cast<char16_t>(keyCode);
    } else {
      name[kMaxTyped - 1] = static_cast<char16_t>(keyCode);
    }
  } else if (keyCode == kKeyBackspace) {
    if (g_typingIndex > 0) --g_typingIndex;
    name[static_cast<std::size_t>(g_typingIndex)] = 0;
  } else if (keyCode == KeyEnter) {
    name[static_cast<std::size_t>(g_typingIndex)] = 0;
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

void StoreEnteredNames() {
  if (newScoreRow != kNoRow) {
    ScoreRows()[static_cast<std::size_t>(newScoreRow)].name = g_names[0];
    if (newLinkRow != kNoRow) g_names[1] = g_names[0];
  }
  if (newLinkRow != kNoRow) LinkRows()[static_cast<std::size_t>(newLinkRow)].name = g_names[1];
}

void DrawNameCaret(HDC dc, int x, int y) {
  RECT caret{x + 1, y - 1, x + 11, y + 1};
  FillRect(dc, &caret, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace conduo
