// The credits and the help page over the shared backdrop; fire or a tap after 20 ticks
// returns to the title menu.
#include <algorithm>

#include "assets/shooter/texts/screen_texts.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"

namespace korvane {

namespace {

constexpr int kHelpBand = 4;
// Frames count from 0, so fire and taps are ignored on frames 0 to 20.
constexpr int kFirstExitTick = 21;
constexpr int kItemSize = 32;

// Shared by both screens, as only one runs at a time; each loads what it draws on its own frame 0.
std::uint16_t* gBackdrop = nullptr;
std::uint16_t* gSecond = nullptr;  // the logotype (credits) or the menu strip (help)
std::uint16_t* gItems = nullptr;

// Both screens leave alike; true when this one has.
bool LeftForTitle() {
  if (gFrameCounter >= kFirstExitTick && FireOrTap()) {
    LeaveWithMusicStopped(TitleMenuScreen);
    return true;
  }
  return false;
}

// Covers the whole back buffer, so nothing of the previous frame has to be erased. It must come
// before the other drawing of the tick.
void DrawBackdrop() { std::copy_n(gBackdrop, kScreenPixels, gBackBuffer); }

}  // namespace

void CreditsScreen() {
  if (gFrameCounter == 0) {
    gSecond = LoadScreenPicture(kLogotype);
    gBackdrop = LoadScreenPicture(kBackdrop);
    StartSideScreenMusic();
  }
  // The tick has to end here once the screen is left: gFrameCounter is shared between screens, and
  // the increment below would otherwise still be made.
  if (LeftForTitle()) return;
  DrawBackdrop();
  BlitKeyed(gBackBuffer, 0, 7, kLogotype.width, kLogotype.height, kScreenWidth, kScreenHeight, gSecond, 0, 0,
            kLogotype.width);
  DrawFontText(gSmallFont, kCreditsNotice, 5, 60);
  DrawFontText(gNormalFont, kCreditsLines, 20, 195);
  DrawFontText(gNormalFont, kCreditsWebAddress, 60, 150);
  // Counted in 8-pixel glyph cells from x = 60, these two marks fall in cells 3 and 11 of the
  // address line, near its foot.
  FillBox(gBackBuffer, 87, 156, 88, 157, kWhite);
  FillBox(gBackBuffer, 151, 156, 152, 157, kWhite);
  DrawFontText(gSmallFont, kCreditsStudioAddress, 66, 295);
  ++gFrameCounter;
}

void HelpScreen() {
  if (gFrameCounter == 0) {
    gSecond = LoadScreenPicture(kMenuStrip);
    gBackdrop = LoadScreenPicture(kBackdrop);
    gItems = LoadScreenPicture(kItemStrip);
    StartSideScreenMusic();
  }
  if (LeftForTitle()) return;
  DrawBackdrop();
  // The menu strip stacks its headings kMenuBandPitch rows apart; this cuts out band 4, just as
  // the hall of fame takes band 2.
  BlitKeyed(gBackBuffer, 0, 20, kScreenWidth, kMenuBandHeight, kScreenWidth, kScreenHeight, gSecond, 0,
            kMenuBandPitch * kHelpBand, kScreenWidth);
  DrawFontText(gSmallFont, u"1. Move: You can use arrow buttons \n  or a stylus to move. \n", 10, 65);
  DrawFontText(gSmallFont,
               u"2. Shoot/Bomb: Use the right/left \n  button of the right corner. \n  Button mapping will be "
               u"different \n  a little depend on the device.\n  - hold or toggle to shoot",
               10, 100);
  DrawFontText(gSmallFont, u"3. Pause/Exit: Use the record \n  button of the left center. ", 10, 170);
  // Power up, health and super bomb: the first frame of each item's animation.
  constexpr int kIconColumns[3] = {0, 64, 192};
  for (int i = 0; i < 3; ++i) {
    // The icons land at x = 90, 130 and 170. Source columns 0, 64 and 192 are cells 0, 2 and 6 of
    // a strip cut every 32 pixels.
    BlitKeyed(gBackBuffer, 90 + 40 * i, 195, kItemSize, kItemSize, kScreenWidth, kScreenHeight, gItems,
              kIconColumns[i], 0, kItemStrip.width);
  }
  DrawFontText(gSmallFont, u"4. ITEM:\n\n   P: Power Up \n   H: Recover the health\n   S: Add Super-Bomb ", 10, 202);
  DrawFontText(gSmallFont,
               u"5. Game Difficulty:  the harder you \n  set the difficulty, the higher \n  you will get the score.",
               10, 275);
  // Raised last, so that the whole first tick sees frame 0 and the pictures are loaded just once
  // per visit.
  ++gFrameCounter;
}

}  // namespace korvane
