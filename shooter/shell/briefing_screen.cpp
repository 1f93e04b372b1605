// The orders before each mission: its picture, its title and its typed text. Fire or a
// tap shows "Loading" for the tick in which play loads its stage; play's music replaces
// the briefing's.
#include <algorithm>
#include <cstring>

#include "assets/shooter/texts/screen_texts.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

namespace {

constexpr int kBriefingMusic = 599;
constexpr int kTextCounterLimit = 249;
constexpr int kTitleX[kMissions] = {30, 30, 15, 35};

std::uint16_t* gPicture = nullptr;

}  // namespace

int MissionOfStage(int stageIndex) {
  if (stageIndex < 3) return 0;
  if (stageIndex < 5) return 1;
  if (stageIndex < 7) return 2;
  return 3;
}

void BriefingScreen() {
  const int mission = MissionOfStage(gGameProgress.stageIndex);
  if (gFrameCounter == 0) {
    gPicture = LoadScreenPicture(kMissionPictures[mission]);
    StartMusic(kBriefingMusic);
  }
  if (gFrameCounter > 5 && FireOrTap()) {
    ClearFireAndTap();
    if (gScreenLinks.play == nullptr) {
      // No play to go to yet: back to the title, with the music stopped there.
      LeaveWithMusicStopped(gScreenLinks.titleMenu);
      return;
    }
    SwitchScreen(gScreenLinks.play);
    std::memset(gBackBuffer, 8, sizeof(gBackBuffer));
    DrawFontText(gLargeFont, u"Loading", 65, 140);
    return;
  }
  FillBox(gBackBuffer, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  BlitKeyed(gBackBuffer, 40, 40, 160, 160, kScreenWidth, kScreenHeight, gPicture, 0, 0, 160);
  DrawFontText(gLargeFont, kMissionTitles[mission], kTitleX[mission], 15);
  gTextCounter = std::min(gTextCounter + 1, kTextCounterLimit);
  DrawTypedText(kMissionTexts[mission], gTextCounter, 10, 220);
  ++gFrameCounter;
}

}  // namespace korvane
