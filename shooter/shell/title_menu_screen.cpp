// The title: the logotype unrolls, flashes and shrinks onto its place, rises to the top,
// and a press brings up the six-item menu. Direction presses are recorded for the hidden
// code, which gives the next game 70 extra lives.
#include <algorithm>
#include <cstring>

#include "assets/shooter/texts/screen_texts.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

std::int32_t gMenuActive = 0;
std::int32_t gMenuSelection = 0;
// Written as a ring but compared from slot 0, so a code counts only when its first press lands in
// that slot: right after the title starts, or after the ring has wrapped.
std::int16_t gDirectionRecord[kDirectionRecordLength] = {};
std::int32_t gDirectionRecordPos = 0;

namespace {

constexpr int kTitleMusic = 251;
constexpr int kJingleChannel = 7;
constexpr int kCodeBonusLives = 70;
constexpr int kMenuItems = 6;
constexpr int kExitItem = 5;
constexpr int kMenuTop = 121;
constexpr int kLogoWidth = 240;
constexpr int kLogoHeight = 43;

// The values are the code's two-bit fields plus one, which leaves 0 free to mean a cleared slot
// that matches nothing.
enum Direction : std::int16_t { kLeft = 1, kUp = 2, kRight = 3, kDown = 4 };

// The screens of menu items 0-4; item 5 closes the window.
constexpr ScreenFunction kMenuScreens[kMenuItems - 1] = {CraftSelectScreen, OptionsScreen, HallOfFameScreen,
                                                         CreditsScreen, HelpScreen};

std::uint16_t* gBackground = nullptr;
std::uint16_t* gLogotype = nullptr;
std::uint16_t* gMenuStrip = nullptr;

void Record(std::int16_t direction) {
  gDirectionRecord[gDirectionRecordPos] = direction;
  if (++gDirectionRecordPos >= kDirectionRecordLength) gDirectionRecordPos = 0;
}

void TakeDirections() {
  InputState& input = gInputState;
  // At most one direction is recorded a tick. Left or up goes before right or down, which then
  // stays pending for the next tick. Presses are recorded whether or not the menu is up, but move
  // the selection only when it is; the selection stops at both ends.
  if (input.left || input.up) {
    Record(input.left ? kLeft : kUp);
    input.left = input.up = 0;
    if (gMenuActive) gMenuSelection = std::max(gMenuSelection - 1, 0);
  } else if (input.right || input.down) {
    Record(input.right ? kRight : kDown);
    input.right = input.down = 0;
    if (gMenuActive) gMenuSelection = std::min(gMenuSelection + 1, kMenuItems - 1);
  }
}

// The item must be 0 to 5, as it indexes kMenuScreens unchecked. The menu flag is cleared here
// because frame 0 of the title does not reset it.
void Choose(int item) {
  gMenuActive = 0;
  StopMusic();
  gGameProgress.stageIndex = 0;
  if (item == kExitItem) {
    // The window's end stops the loop; until then the title stays, started afresh.
    SwitchScreen(TitleMenuScreen);
    DestroyWindow(gWindow);
    return;
  }
  SwitchScreen(kMenuScreens[item]);
}

// Copies a whole back buffer, so the background picture must be at least that large.
void DrawBackground() { std::memcpy(gBackBuffer, gBackground, sizeof(gBackBuffer)); }

void DrawMenu() {
  DrawBackground();
  BlitKeyed(gBackBuffer, 0, 7, kLogoWidth, kLogoHeight, kScreenWidth, kScreenHeight, gLogotype, 0, 0, kLogoWidth);
  for (int k = 0; k < kMenuItems; ++k) {
    // Hidden for three frames and shown for three: frames 0 to 2 skip the selected band, 3 to 5
    // draw it.
    if (k == gMenuSelection && (gFrameCounter / 3) % 2 == 0) continue;  // the selection blinks
    BlitKeyed(gBackBuffer, 0, kMenuTop + kMenuBandPitch * k, kScreenWidth, kMenuBandHeight, kScreenWidth,
              kScreenHeight, gMenuStrip, 0, kMenuBandPitch * k, kScreenWidth);
  }
  DrawFontText(gSmallFont, u"Ver 1.10", 185, 5);
}

void DrawOpening(int f) {
  if (f <= 59) {
    FillBox(gBackBuffer, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
    // The left 4 * f columns are stretched over the full width: at f = 30, 120 columns fill 240
    // pixels.
    BlitScaledKeyed(gBackBuffer, 0, 130, kLogoWidth, kLogoHeight, gLogotype, 0, 0, 4 * f, kLogoHeight, kLogoWidth,
                    kKeyColor);
    return;
  }
  // Frames 60, 62 and 64 are white, with the background in between.
  if (f <= 64 && f % 2 == 0) {
    std::memset(gBackBuffer, 0xFF, sizeof(gBackBuffer));
  } else {
    DrawBackground();
  }
  if (f <= 65) {
    const int e = 13370 - 202 * f;  // 1250 down to 240
    // The logotype stays centred on about (120, 150) while it shrinks. At f = 60 it is 1250 by 208
    // with its left edge at -505, so the blit has to clip; at f = 65 it is 240 by 40 at (0, 130),
    // where the next phase takes over.
    BlitScaledKeyed(gBackBuffer, 120 - e / 2, 150 - e / 12, e, e / 6, gLogotype, 0, 0, kLogoWidth, kLogoHeight,
                    kLogoWidth, kKeyColor);
    return;
  }
  // Rises three pixels a frame from f = 74. At f = 114, d is 123 and the top is at 7, the height
  // DrawMenu uses, so opening the menu then causes no jump.
  const int d = f > 72 ? 3 * f - 219 : 0;
  BlitKeyed(gBackBuffer, 0, 130 - std::min(d, 123), kLogoWidth, kLogoHeight, kScreenWidth, kScreenHeight, gLogotype, 0,
            0, kLogoWidth);
  if ((f / 7) % 2 == 1) DrawFontText(gLargeFont, u"\nPress Any Key", 25, 160);
}

}  // namespace

int CheckTitleCode() {
  for (int i = 0; i < kTitleCodeLength; ++i) {
    // Two bits a press, the first press in the lowest bits: a field of 2 becomes 3, kRight.
    const int code = static_cast<int>((kPackedTitleCode >> (2 * i)) & 3u) + 1;
    if (gDirectionRecord[i] != code) return 0;
  }
  return 1;
}

void TitleMenuScreen() {
  if (gFrameCounter == 0) {
    gBackground = LoadScreenPicture(kTitleBackground);
    gLogotype = LoadScreenPicture(kLogotype);
    gMenuStrip = LoadScreenPicture(kMenuStrip);
    DrawBackground();
    gMenuSelection = 0;
    gDirectionRecordPos = 0;
    StartMusic(kTitleMusic);
  }
  TakeDirections();
  if (CheckTitleCode()) {
    PlayEffectIfSound(kJingleChannel);
    // The check runs every frame, so a record left in place would play the jingle again each time.
    std::fill_n(gDirectionRecord, kTitleCodeLength, 0);
    gGameProgress.bonusLives = kCodeBonusLives;
    gDirectionRecordPos = 0;
  }
  InputState& input = gInputState;
  if (input.stylusDown) {
    input.stylusDown = 0;
    if (!gMenuActive) {
      gMenuActive = 1;
    } else if (input.stylusY > 120 && input.stylusY < 294) {
      // The accepted y of 121 to 293 gives 1 to 173 before the division, so kMenuBandPitch must be
      // at least 29 to keep the item within 0 to 5.
      gMenuSelection = (input.stylusY - 120) / kMenuBandPitch;
      Choose(gMenuSelection);
      // Leaves before the increment below, so the counter is not moved on after the switch; a
      // screen such as this one loads its pictures only at frame 0.
      return;
    }
  }
  if (input.fire) {
    input.fire = 0;
    if (!gMenuActive) {
      gMenuActive = 1;
    } else {
      Choose(gMenuSelection);
      return;
    }
  }
  if (gMenuActive) {
    DrawMenu();
  } else {
    DrawOpening(gFrameCounter);
  }
  ++gFrameCounter;
}

}  // namespace korvane
