// LOAD GAME and SAVE GAME: a box over the screen it was opened from, with four slots,
// a button that loads or saves the selected one and a button that leaves.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "handheld/gdi.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

std::int32_t selectedSlot = 0;

namespace {

// The box: rows 51 to 209, columns 22 to 217.
constexpr int kBoxLeft = 22, kBoxTop = 51, kBoxRight = 217, kBoxBottom = 209;
// The composed dialog keeps the rows the window shows (and a little more).
constexpr int kDialogRows = 300;
constexpr std::uint32_t kButtonWaitMs = 300;
constexpr std::array<std::string_view, kSlotCount> kSlotNames = {"GAME A", "GAME B", "GAME C", "GAME D"};
constexpr std::array<std::string_view, kSlotCount> kSlotLetters = {"A", "B", "C", "D"};

struct SlotDialog {
  std::string_view title;
  std::string_view confirmWord;
  const ShadeTable* shade;
};

ScreenClock g_clock;
bool g_confirmPressed = false;
bool g_exitPressed = false;
bool g_composed = false;
std::vector<std::uint8_t> g_dialogPixels(static_cast<std::size_t>(kFrameWidth * kDialogRows), 0);

void StartDialog() {
  g_clock.Start();
  g_confirmPressed = g_exitPressed = g_composed = false;
  selectedSlot = 0;
  ForceLock();
}

void ShowDialog() {
  if (!g_clock.OnceAfter(10)) return;
  InvalidateWindow();
  ReleaseLock();
}

// Copies the box's rows between the frame buffer and the composed dialog.
void CopyBox(std::uint8_t* to, const std::uint8_t* from) {
  for (int y = kBoxTop; y <= kBoxBottom; ++y) {
    std::size_t at = static_cast<std::size_t>(y * kFrameWidth + kBoxLeft);
    std::memcpy(to + at, from + at, static_cast<std::size_t>(kBoxRight - kBoxLeft + 1));
  }
}

void Compose(const SlotDialog& dialog) {
  HDC frame = frameBuffer.dc;
  // What the window shows goes under the box.
  BitBlt(frame, 0, 0, kFrameWidth, kDialogRows, screenDc, 0, 0, SRCCOPY);
  ShadeFrameArea(*dialog.shade, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  DrawButtonFrame(frame, kBoxLeft, kBoxTop, kBoxRight - kBoxLeft + 1, kBoxBottom - kBoxTop + 1, false);
  DrawText8(CapitalFont, frame, dialog.title, 40, 65, frame);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    DrawText8(CapitalFont, frame, kSlotNames[static_cast<std::size_t>(slot)], 70, 95 + 20 * slot, frame);
  }
  DrawText8(CapitalFont, frame, dialog.confirmWord, 50, 185, frame);
  DrawText8(CapitalFont, frame, "EXIT", 145, 185, frame);
  // The dialog buffer holds 300 rows; the frame buffer's last rows are never shown.
  std::memcpy(g_dialogPixels.data(), frameBuffer.pixels, g_dialogPixels.size());
  g_composed = true;
}

void PaintDialog(HDC dc, const SlotDialog& dialog) {
  if (frameBuffer.pixels == nullptr) return;
  if (!g_composed) Compose(dialog);
  HDC frame = frameBuffer.dc;
  CopyBox(frameBuffer.pixels, g_dialogPixels.data());
  DrawText8(CapitalFont, frame, kSlotLetters[static_cast<std::size_t>(selectedSlot)], 40, 95 + 20 * selectedSlot,
            frame);
  DrawButtonFrame(frame, 42, 181, 64, 24, g_confirmPressed);
  DrawButtonFrame(frame, 137, 181, 64, 24, g_exitPressed);
  BitBlt(dc, 0, 0, kFrameWidth, kFrameHeight, frame, 0, 0, SRCCOPY);
}

void RepaintBox() { InvalidateArea(kBoxLeft, kBoxTop, kBoxRight + 1, kBoxBottom + 1); }

void DialogTap(int x, int y) {
  if (IsInputLocked()) return;
  if (x >= 70 && x <= 149 && y >= 95 && y <= 174) selectedSlot = (y - 95) / 20;
  if (y >= 185 && y <= 204) {
    if (x >= 50 && x <= 109) g_confirmPressed = true;
    if (x >= 145 && x <= 204) g_exitPressed = true;
  }
  RepaintBox();
}

void DialogKey(int keyCode) {
  if (IsInputLocked()) return;
  switch (keyCode) {
    case KeyEnter:
    case KeySpace: g_confirmPressed = true; break;
    case KeyLeft:
    case KeyUp: selectedSlot = std::max(selectedSlot - 1, 0); break;
    case KeyRight:
    case KeyDown: selectedSlot = std::min(selectedSlot + 1, kSlotCount - 1); break;
    default: break;
  }
  RepaintBox();
}

// Resumes the game of a slot; one that holds no game that can be resumed (never saved,
// or damaged) starts a new game, as an empty slot does.
void ResumeSlot(const SaveSlot& saved) {
  SaveSlot slot = IsResumableSlot(saved) ? saved : SaveSlot{};
  levelCounter = slot.levelCounter;
  missionPlayed = slot.played;
  score = slot.score;
  linksTotal = slot.linksTotal;
  currentMission = slot.mission;
  missionPlayed[static_cast<std::size_t>(slot.mission)] = 1;
  loadedGame = 1;
}

const SlotDialog kLoadDialog{"LOAD GAME", "LOAD", &ShadeDark40};
const SlotDialog kSaveDialog{"SAVE GAME", "SAVE", &ShadeDark120};

// The tick both dialogs share: set-up, the box shown, and once the buttons may act, EXIT
// to `exitState` or the dialog's own action and on to play.
template <typename Confirm>
void SlotDialogTick(std::int32_t exitState, Confirm confirm) {
  RunScreenTick([&]() -> std::optional<std::int32_t> {
    if (stateTick == 0) StartDialog();
    ShowDialog();
    if (g_clock.Elapsed() <= kButtonWaitMs) return std::nullopt;
    if (g_exitPressed) return exitState;
    if (!g_confirmPressed) return std::nullopt;
    confirm();
    return StatePlayMission;
  });
}

}  // namespace

void LoadDialogTick() {
  SlotDialogTick(StateTitle, [] {
    ReadSaveFile(saveData, kSaveFileName);
    ResumeSlot(saveData.slots[static_cast<std::size_t>(selectedSlot)]);
  });
}

void SaveDialogTick() {
  SlotDialogTick(StatePlayMission, [] {
    // A saved game keeps where it stands; its score and links start again from 0.
    saveData.slots[static_cast<std::size_t>(selectedSlot)] = {missionPlayed, currentMission, levelCounter, 0, 0};
    WriteSaveFile(saveData, kSaveFileName);
  });
}

void PaintLoadDialog(HDC dc) { PaintDialog(dc, kLoadDialog); }
void PaintSaveDialog(HDC dc) { PaintDialog(dc, kSaveDialog); }
void LoadDialogTap(int x, int y) { DialogTap(x, y); }
void SaveDialogTap(int x, int y) { DialogTap(x, y); }
void LoadDialogKey(int keyCode) { DialogKey(keyCode); }
void SaveDialogKey(int keyCode) { DialogKey(keyCode); }

}  // namespace conduo
