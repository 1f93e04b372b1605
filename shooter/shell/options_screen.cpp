// The three settings: a row is chosen with the directions or the stylus and changed with
// fire or a tap; the exit row writes the data file and brings the new sound quality and
// particle count into force.
#include <algorithm>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

// 0 difficulty, 1 sound quality, 2 graphic effect, 3 exit. The direction limits and the tap bounds
// in OptionsScreen keep it in that range.
std::int32_t gOptionCursor = 0;

namespace {

constexpr int kOptionsBand = 1;
constexpr int kRows = 4;
constexpr int kExitRow = 3;
// Fire and taps wait for this tick; the directions work from the first one.
constexpr int kFirstInputTick = 11;

std::uint16_t* gBackdrop = nullptr;
std::uint16_t* gMenuStrip = nullptr;

// A setting's value text; a value without one (only a corrupt record could hold it)
// shows nothing.
const char16_t* ValueText(std::int32_t value, std::initializer_list<const char16_t*> texts) {
  // The returned pointer outlives the list, since the texts passed in are string literals.
  if (value < 0 || value >= static_cast<std::int32_t>(texts.size())) return u"";
  return texts.begin()[value];
}

void Change(int row) {
  DataFileRecord& data = gDataFile;
  switch (row) {
    case 0:
      // The second remainder brings a negative value into range, as % keeps the sign of its left
      // side: -5 gives -4 % 3 = -1, then 2.
      data.difficulty = ((data.difficulty + 1) % 3 + 3) % 3;
      break;
    case 1:
      data.soundQuality = ((data.soundQuality + 1) % 3 + 3) % 3;
      break;
    case 2:
      data.graphicEffect = ((data.graphicEffect + 1) % 2 + 2) % 2;
      break;
    default:
      break;
  }
}

// The music stops before the sound is set up anew at the chosen quality.
void Leave() {
  WriteDataFile(gDataFile, kDataFilePath);
  StopMusic();
  SetUpSound(gInstance, gDataFile.soundQuality);
  gPlayView.particleCount = ParticleCountForSettings();
  SwitchScreen(TitleMenuScreen);
}

}  // namespace

// Rows stand 35 pixels apart, in step with the tap bands of OptionsScreen; move both together.
void DrawOptionRow(int row) {
  const DataFileRecord& data = gDataFile;
  switch (row) {
    case 0:
      DrawFontText(gSmallFont, u"Difficulty", 15, 70);
      DrawFontText(gLargeFont, ValueText(data.difficulty, {u"EASY", u"NORMAL", u"HARD"}), 145, 70);
      DrawFontText(gSmallFont, ValueText(data.difficulty, {u"Player  7", u"Player  5", u"Player  3"}), 147, 85);
      break;
    case 1:
      DrawFontText(gSmallFont, u"Sound Quality", 15, 105);
      if (data.soundQuality == kNoSound) {
        DrawFontText(gLargeFont, u"NO SOUND", 125, 105);
      } else {
        DrawFontText(gLargeFont, ValueText(data.soundQuality, {u"MEDIUM", u"HIGH"}), 145, 105);
      }
      break;
    case 2:
      DrawFontText(gSmallFont, u"Graphic Effect", 15, 140);
      DrawFontText(gLargeFont, ValueText(data.graphicEffect, {u"MEDIUM", u"HIGH"}), 145, 140);
      break;
    case kExitRow:
      DrawFontText(gSmallFont, u"           Exit Option", 15, 175);
      break;
    default:
      break;
  }
}

void OptionsScreen() {
  if (gFrameCounter == 0) {
    gBackdrop = LoadScreenPicture(kBackdrop);
    gMenuStrip = LoadScreenPicture(kMenuStrip);
    gOptionCursor = 0;
    StartSideScreenMusic();
  }
  InputState& input = gInputState;
  // The cursor stops at either end and does not wrap; left or up wins if an opposite key is set as
  // well.
  if (input.left || input.up) {
    input.left = input.up = 0;
    gOptionCursor = std::max(gOptionCursor - 1, 0);
  } else if (input.right || input.down) {
    input.right = input.down = 0;
    gOptionCursor = std::min(gOptionCursor + 1, kRows - 1);
  }
  const bool tap = input.stylusDown && input.stylusY > 60 && input.stylusY < 200;
  if (gFrameCounter >= kFirstInputTick && (input.fire || tap)) {
    // Bands of 35 pixels from 60 down: a tap at 100 is 40 / 35, row 1. The bounds above, 61 to
    // 199, can give only 0 to 3. The tap then also changes that row, like fire.
    if (tap) gOptionCursor = (input.stylusY - 60) / 35;
    ClearFireAndTap();
    if (gOptionCursor == kExitRow) {
      Leave();
      // Ends the tick here, so the options are not drawn nor the frame counter moved after the
      // switch.
      return;
    }
    Change(gOptionCursor);
  }
  std::copy_n(gBackdrop, kScreenPixels, gBackBuffer);
  BlitKeyed(gBackBuffer, 0, 20, kScreenWidth, kMenuBandHeight, kScreenWidth, kScreenHeight, gMenuStrip, 0,
            kMenuBandPitch * kOptionsBand, kScreenWidth);
  for (int row = 0; row < kRows; ++row) {
    // The chosen row blinks: it is left out on ticks 0 to 4, drawn on 5 to 9, and so on.
    if (row != gOptionCursor || (gFrameCounter / 5) % 2 == 1) DrawOptionRow(row);
  }
  DrawFontText(gLargeFont, u"      Tip \n\n", 10, 250);
  DrawFontText(gSmallFont, u"  If your device is slow,\n Set the sound quality or graphic\n effect low.", 5, 270);
  ++gFrameCounter;
}

}  // namespace korvane
