// The seven best scores. A finished game's score that reaches the table gets a name of
// three letters, chosen from a sliding alphabet with left, right and fire (the bomb key
// takes a letter back); the table is written to the data file once the name is confirmed
// and the screen left.
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

std::int32_t gNewPlace = -1;
std::int32_t gLetterIndex = 0;
std::int32_t gAlphabetCursor = 0;
std::int32_t gNameDone = 0;

namespace {

constexpr int kHallOfFameBand = 2;
constexpr int kLetterChangeEffect = 0;
constexpr int kLetterChosenEffect = 1;
constexpr int kLetterBackEffect = 2;
constexpr int kIdleTicks = 64;

std::uint16_t* gBackdrop = nullptr;
std::uint16_t* gMenuStrip = nullptr;
std::uint16_t* gHeadings = nullptr;

bool EnteringName() { return gNewPlace >= 0 && gNameDone == 0; }

void TakeNameInput() {
  InputState& input = gInputState;
  HighScoreEntry& entry = gDataFile.entries[gNewPlace];
  if (input.left) {
    input.left = 0;
    gAlphabetCursor = gAlphabetCursor == 0 ? kNameAlphabetLength - 1 : gAlphabetCursor - 1;
    PlayEffectIfSound(kLetterChangeEffect);
  }
  if (input.right) {
    input.right = 0;
    gAlphabetCursor = (gAlphabetCursor + 1) % kNameAlphabetLength;
    PlayEffectIfSound(kLetterChangeEffect);
  }
  if (input.fire) {
    input.fire = 0;
    PlayEffectIfSound(kLetterChosenEffect);
    if (gLetterIndex > 2) {
      gNameDone = gFrameCounter;
    } else {
      entry.letters[gLetterIndex] = kNameAlphabet[gAlphabetCursor];
      ++gLetterIndex;
    }
  }
  if (input.bomb) {
    input.bomb = 0;
    PlayEffectIfSound(kLetterBackEffect);
    if (gNameDone == 0 && gLetterIndex > 0) --gLetterIndex;
  }
}

// A letter of the table as text: A-Z and 0-9 as they are, anything else blank.
void DrawLetters(const HighScoreEntry& entry, int x, int y) {
  char16_t text[4] = {};
  for (int i = 0; i < 3; ++i) text[i] = static_cast<char16_t>(entry.letters[i]);
  DrawFontText(gLargeFont, text, x, y);
}

void DrawTable() {
  for (int p = 1; p <= kHighScoreEntries; ++p) {
    const int y = 85 + 20 * (p - 1);
    const HighScoreEntry& entry = gDataFile.entries[p - 1];
    DrawFontNumber(gLargeFont, p, 20, y);
    DrawFontNumber(gLargeFont, entry.score, 140, y);
    DrawLetters(entry, 180, y);
  }
}

// The alphabet's band: a dark bronze plate under the blue-white letters, lit at its top
// edge, with the current letter's cell in crimson; both stay dark enough that the
// letters' blue lower rows keep standing out.
constexpr std::uint16_t kAlphabetBandTop = 0x49C5, kAlphabetBandBottom = 0x0820;
constexpr std::uint16_t kCurrentLetterCell = 0x6863;

void DrawNameEntry() {
  FillGradientRows(gBackBuffer, 0, 261, 239, 278, kAlphabetBandTop, kAlphabetBandBottom);
  FillBox(gBackBuffer, 118, 263, 136, 276, kCurrentLetterCell);
  if ((gFrameCounter / 3) % 2 == 1) {
    const int i = gLetterIndex;
    FillBox(gBackBuffer, 180 + 14 * i, 95 + 20 * gNewPlace, 194 + 14 * i, 96 + 20 * gNewPlace, kWhite);
    if (gLetterIndex > 2) {
      DrawFontText(gNormalFont, u" END  ", 180, 241);
    } else {
      FillBox(gBackBuffer, 140 + 14 * i, 250, 154 + 14 * i, 251, kWhite);
    }
  }
  DrawFontText(gNormalFont, u" Input Your Name  ", 0, 230);
  DrawLetters(gDataFile.entries[gNewPlace], 140, 240);
  for (int k = 0; k < 14; ++k) {
    const char16_t letter[2] = {kNameAlphabet[(gAlphabetCursor - 6 + k + kNameAlphabetLength) % kNameAlphabetLength],
                                0};
    DrawFontText(gLargeFont, letter, 12 + 18 * k, 265);
  }
}

}  // namespace

void HallOfFameScreen() {
  if (gFrameCounter == 0) {
    gMosaicBlock = 30;
    gBackdrop = LoadScreenPicture(kBackdrop);
    gMenuStrip = LoadScreenPicture(kMenuStrip);
    gHeadings = LoadScreenPicture(kScoreHeadings);
    gNameDone = gLetterIndex = gAlphabetCursor = 0;
    StartSideScreenMusic();
    gNewPlace = InsertHighScore(gDataFile, gGameProgress.score);
    ResetScore();
  }
  if (gNewPlace >= 0) {
    if (gNameDone != 0 &&
        ((gInputState.fire && gFrameCounter > gNameDone + 16) || gFrameCounter > gNameDone + 48)) {
      gInputState.fire = 0;
      StopMusic();
      WriteDataFile(gDataFile, kDataFilePath);
      SwitchScreen(TitleMenuScreen);
      return;
    }
  } else if ((gFrameCounter > 16 && FireOrTap()) || gFrameCounter == kIdleTicks) {
    LeaveWithMusicStopped(TitleMenuScreen);
    return;
  }
  if (EnteringName()) TakeNameInput();

  if (gMosaicBlock > 1) --gMosaicBlock;
  DrawMosaic(gBackdrop, gMosaicBlock);
  BlitKeyed(gBackBuffer, 0, 15, kScreenWidth, kMenuBandHeight, kScreenWidth, kScreenHeight, gMenuStrip, 0,
            kMenuBandPitch * kHallOfFameBand, kScreenWidth);
  BlitKeyed(gBackBuffer, 0, 58, kScreenWidth, kScoreHeadings.height, kScreenWidth, kScreenHeight, gHeadings, 0, 0,
            kScreenWidth);
  DrawTable();
  if (EnteringName()) DrawNameEntry();
  ++gFrameCounter;
}

}  // namespace korvane
