// The back story: nine typed paragraphs under three pictures, two characters a tick; fire
// or a tap skips to the title menu, which also follows by itself after 1950 ticks.
#include <algorithm>

#include "assets/shooter/texts/screen_texts.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"

namespace korvane {

namespace {

constexpr int kStoryMusic = 595;
constexpr int kStoryTicks = 1950;
// At two a tick the counter gets here after 175 ticks; the 150-tick page that starts at frame 650
// ends sooner.
constexpr int kTextCounterLimit = 349;

struct StoryPage {
  int firstFrame;
  int picture;  // 0-2
  int pictureY;
  int textX;
  int textY;
};
constexpr StoryPage kPages[kStoryParagraphs] = {
    {0, 0, 15, 7, 190},    {200, 0, 15, 7, 190},  {400, 0, 15, 7, 190},
    {650, 1, 15, 7, 190},  {800, 1, 15, 7, 190},  {1000, 1, 15, 7, 190},
    {1250, 2, 20, 10, 195}, {1450, 2, 20, 10, 195}, {1700, 2, 20, 10, 195},
};

std::uint16_t* gPictures[3] = {};

// Finds the last page whose firstFrame has been reached, so kPages must stay in ascending order.
// Frame 700 gives page 3: 650 has passed, 800 has not.
int PageAt(int frame) {
  int page = 0;
  while (page + 1 < kStoryParagraphs && frame >= kPages[page + 1].firstFrame) ++page;
  return page;
}

}  // namespace

void StoryScreen() {
  if (gFrameCounter == 0) {
    for (int i = 0; i < 3; ++i) gPictures[i] = LoadScreenPicture(kStoryPictures[i]);
    StartMusic(kStoryMusic);
  }
  // The counter test comes first, so FireOrTap is not even asked during frames 0 to 4.
  if ((gFrameCounter > 4 && FireOrTap()) || gFrameCounter >= kStoryTicks) {
    LeaveWithMusicStopped(TitleMenuScreen);
    return;
  }
  gTextCounter = std::min(gTextCounter + 2, kTextCounterLimit);
  const int page = PageAt(gFrameCounter);
  const StoryPage& layout = kPages[page];
  // The reset follows the step above, so a page's first frame draws with the counter at 0 and the
  // next with 2. Testing for equality is enough because the frame counter moves by one a call.
  if (gFrameCounter == layout.firstFrame) gTextCounter = 0;

  FillBox(gBackBuffer, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  BlitKeyed(gBackBuffer, 40, layout.pictureY, 160, 160, kScreenWidth, kScreenHeight, gPictures[layout.picture], 0, 0,
            160);
  DrawTypedText(kStoryTexts[page], gTextCounter, layout.textX, layout.textY);
  ++gFrameCounter;
}

}  // namespace korvane
