// After the last stage: the ending in two typed pictures, then the staff roll over a
// tiled picture corner, then the hall of fame with the finished game's score.
#include <algorithm>

#include "assets/shooter/texts/screen_texts.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"

namespace korvane {

std::int32_t gTileSize = 0;

namespace {

constexpr int kEndingMusic = 594;
constexpr int kStaffRollMusic = 465;
constexpr int kEndingPartTicks = 300;
constexpr int kEndingStillFrom = 600;
constexpr int kEndingFirstExit = 651;
constexpr int kEndingTextLimit = 240;
constexpr int kStaffRollFirstExit = 501;
constexpr int kSecondPageFrom = 240;
constexpr int kPictureSize = 160;
constexpr int kMaxTile = 158;

std::uint16_t* gPictures[2] = {};

// One line of the staff roll: it slides 10 pixels a tick for 20 ticks from `start`, then
// stands at `restX`. A title slides in from the left, a name from the right.
struct RollLine {
  const char16_t* text;
  BitmapFont* font;
  int start;   // first sliding frame
  int slideBase;  // x while sliding: slideBase + 10 f (titles) or slideBase - 10 f (names)
  int restX;
  int y;
};

constexpr int kRollLineCount = 14;

RollLine RollLineAt(int index) {
  // Page 1: three pairs from frame 0, page 2: four pairs from frame 240; each pair takes
  // 60 frames, its name starting 30 frames after its title.
  static constexpr int kTitleStarts[7] = {0, 60, 120, 240, 300, 360, 420};
  static constexpr int kTitleY[7] = {30, 90, 150, 30, 90, 150, 210};
  static constexpr int kNameRestX[7] = {110, 120, 120, 110, 110, 110, 100};
  const int pair = index / 2;
  const StaffCredit& credit = kStaffRoll[pair];
  const int start = kTitleStarts[pair];
  if (index % 2 == 0) {
    const int restX = pair == 6 ? 10 : 20;
    // At the last sliding frame (start + 19) the line stands 10 short of where it stops.
    return {credit.title, &gLargeFont, start, restX - 10 * (start + 20), restX, kTitleY[pair]};
  }
  const int nameStart = start + 30;
  const int restX = kNameRestX[pair];
  return {credit.name, &gNormalFont, nameStart, restX + 10 * (nameStart + 20), restX, kTitleY[pair] + 20};
}

void DrawRollLine(const RollLine& line, int f) {
  if (f < line.start) return;
  int x = line.restX;
  if (f < line.start + 20) x = line.font == &gLargeFont ? line.slideBase + 10 * f : line.slideBase - 10 * f;
  DrawFontText(*line.font, line.text, x, line.y);
}

}  // namespace

void EndingScreen() {
  if (gFrameCounter == 0) {
    for (int i = 0; i < 2; ++i) gPictures[i] = LoadScreenPicture(kEndingPictures[i]);
    StartMusic(kEndingMusic);
  }
  if (gFrameCounter >= kEndingFirstExit && FireOrTap()) {
    LeaveWithMusicStopped(StaffRollScreen);
    return;
  }
  gTextCounter = std::min(gTextCounter + 1, kEndingTextLimit);
  if (gFrameCounter == kEndingPartTicks) gTextCounter = 0;
  if (gFrameCounter < kEndingStillFrom) {
    const int part = gFrameCounter < kEndingPartTicks ? 0 : 1;
    FillBox(gBackBuffer, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
    BlitKeyed(gBackBuffer, 40, part == 0 ? 20 : 25, kPictureSize, kPictureSize, kScreenWidth, kScreenHeight,
              gPictures[part], 0, 0, kPictureSize);
    DrawTypedText(kEndingTexts[part], gTextCounter, 10, part == 0 ? 200 : 210);
  }
  ++gFrameCounter;
}

void StaffRollScreen() {
  if (gFrameCounter == 0) {
    gPictures[0] = LoadScreenPicture(kStoryPictures[1]);
    gPictures[1] = LoadScreenPicture(kStoryPictures[2]);
    StartMusic(kStaffRollMusic);
  }
  if (gFrameCounter >= kStaffRollFirstExit && FireOrTap()) {
    LeaveWithMusicStopped(HallOfFameScreen);
    return;
  }
  gTileSize = (gTileSize + 1) % kMaxTile + 1;
  const std::uint16_t* picture = gPictures[gFrameCounter < kSecondPageFrom ? 0 : 1];
  if (picture != nullptr) {
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::uint16_t* source = picture + (y % gTileSize) * kPictureSize;
      std::uint16_t* row = gBackBuffer + y * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) row[x] = source[x % gTileSize];
    }
  }
  const bool secondPage = gFrameCounter >= kSecondPageFrom;
  for (int i = 0; i < kRollLineCount; ++i) {
    const RollLine line = RollLineAt(i);
    if ((line.start >= kSecondPageFrom) == secondPage) DrawRollLine(line, gFrameCounter);
  }
  if (gFrameCounter >= 490) {
    DrawFontText(gLargeFont, u"Presented by", 38, 268);
    DrawFontText(gNormalFont, kStaffRollCompany, 48, 268);
  }
  ++gFrameCounter;
}

}  // namespace korvane
