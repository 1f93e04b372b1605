// The screens that lead into play: the maker's logo, the story, the title menu with its
// hidden code, the craft select carousel and the mission briefing.
#pragma once

#include <cstdint>

namespace korvane {

void LogoScreen();
void StoryScreen();
void TitleMenuScreen();
void CraftSelectScreen();
void BriefingScreen();

// Logo and hall of fame: the block size of the sharpening mosaic.
extern std::int32_t gMosaicBlock;

// Title menu: 0 during the opening animation, 1 once a press has brought up the menu;
// the highlighted item (0 start game, 1 options, 2 hall of fame, 3 credits, 4 help, 5 exit).
extern std::int32_t gMenuActive;
extern std::int32_t gMenuSelection;
// The direction presses on the title screen (1 left, 2 up, 3 right, 4 down); the position
// returns to 0 once it has passed 50.
inline constexpr int kDirectionRecordLength = 51;
extern std::int16_t gDirectionRecord[kDirectionRecordLength];
extern std::int32_t gDirectionRecordPos;
// 1 when the first 16 recorded presses are the hidden sequence.
int CheckTitleCode();

// Craft select: each display craft's carousel angle (270 is the front), the turn in
// progress (+ or - while turning, 0 at rest), ticks since the choice was confirmed, the
// selected craft's bobbing and the backdrop's scroll.
struct DisplayCraft {
  std::int32_t angle = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
};
extern DisplayCraft gDisplayCraft[3];
extern std::int32_t gCarouselTurn;
extern std::int32_t gConfirmCounter;
extern std::int32_t gBobOffset;
extern std::int32_t gBobRising;
extern std::int32_t gBackgroundScroll;

// The mission (0-3) whose briefing comes before a stage index: 0 before stages 0-2, 1
// before 3-4, 2 before 5-6, 3 before 7.
int MissionOfStage(int stageIndex);

}  // namespace korvane
