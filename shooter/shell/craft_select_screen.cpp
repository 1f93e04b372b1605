// The craft select carousel: three craft on a ring seen from the front, turned 120
// degrees by the arrows, with the chosen craft's panel; a confirmation flashes for 47
// ticks before the first briefing.
#include <algorithm>
#include <cstdlib>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/shapes.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/shell/sound_setup.h"

namespace korvane {

DisplayCraft gDisplayCraft[3];
// 0 at rest; otherwise the sign is the direction and the size is 15 more than the degrees turned
// so far.
std::int32_t gCarouselTurn = 0;
// 0 until the choice is confirmed, then counts up to kConfirmTicks.
std::int32_t gConfirmCounter = 0;
// Runs between -20 and 20; half of it is added to the chosen craft's y.
std::int32_t gBobOffset = 0;
// 1 while gBobOffset grows, which moves the craft down the screen, since y counts downwards.
std::int32_t gBobRising = 0;
// The background row shown at the top of the frame, 0-319. SetUp does not reset it, so the scroll
// goes on from where the last visit left it.
std::int32_t gBackgroundScroll = 0;

namespace {

constexpr int kCraftSelectMusic = 450;
constexpr int kJingleChannel = 7;
constexpr int kFirstConfirmTick = 17;
constexpr int kConfirmTicks = 48;
constexpr int kTurnStep = 15;
constexpr int kTurnAngle = 120;
constexpr int kScrollStep = 35;
constexpr int kRestY = 55;
constexpr std::uint16_t kCraftColors[3] = {0x53DA, 0x06D8, 0xF942};
// A display craft's box, and where its picture lies in the craft sheet.
constexpr int kCraftWidth = 90;
constexpr int kCraftHeight = 180;
// Craft 0 starts at 270 degrees, the nearest point of the ring, to match the craftType 0 that
// SetUp chooses. The others lie 120 degrees to either side, so each full turn brings the newly
// chosen craft to 270.
constexpr int kStartAngles[3] = {270, 30, 150};

// The arrow zones of the stylus (inclusive).
struct Zone {
  int x0, y0, x1, y1;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
constexpr Zone kLeftArrow{23, 128, 75, 195};
constexpr Zone kRightArrow{166, 128, 218, 195};

// Parts of the select sheet.
constexpr int kPanelHeight = 60;
constexpr int kNameWidth = 80;
constexpr int kNameHeight = 32;
constexpr int kNameRow = 180;
constexpr int kTitleRow = 212;
constexpr int kArrowsRow = 235;
constexpr int kArrowsWidth = 169;
constexpr int kArrowsHeight = 52;
constexpr int kBandRow = 288;
constexpr int kBandHeight = 48;

std::uint16_t* gBackground = nullptr;
std::uint16_t* gSheet = nullptr;
std::uint16_t* gCraftPictures = nullptr;

// The ring seen from the front: x swings 115 around 75 and depth swings 350 around 950, the sines
// being scaled by 2 to the 15th. At 270 degrees the depth is about 600, equal to the focal length,
// so the front craft appears at about its natural size. Setting y to rest also undoes any bob left
// on a craft that is turning away.
void PlaceOnRing(DisplayCraft& craft) {
  craft.x = 75 + ((CosineOf(craft.angle) * 115) >> 15);
  craft.y = kRestY;
  craft.z = 950 + ((SineOf(craft.angle) * 350) >> 15);
}

// Distance from the vanishing point shrinks with depth: at focal 600 and depth 1200 it is halved.
// Depth 0 gives 0 for every edge, so DrawDisplayCraft sees an empty box and draws nothing.
int Project(int position, int vanish, int depth) {
  if (depth == 0) return 0;
  return vanish + gPlayView.focal * (position - vanish) / depth;
}

// The craft's picture scaled into its box as seen at its depth: keyed (mode 0) or a 50%
// mix with what is behind it (mode 1).
void DrawDisplayCraft(int index, int mode) {
  const DisplayCraft& craft = gDisplayCraft[index];
  int left = Project(craft.x, gPlayView.vanishX, craft.z);
  int top = Project(craft.y, gPlayView.vanishY, craft.z);
  const int right = Project(craft.x + kCraftWidth - 1, gPlayView.vanishX, craft.z);
  const int bottom = Project(craft.y + kCraftHeight - 1, gPlayView.vanishY, craft.z);
  // Also keeps the step divisions below from dividing by zero.
  if (right - left <= 0 || bottom - top <= 0) return;
  if (right <= 0 || left >= kScreenWidth || bottom <= 0 || top >= kScreenHeight) return;
  // The picture's columns and rows in 8.8 steps; clipped spans are stepped again so that
  // the visible part shows just the matching part of the picture.
  int stepX = kCraftWidth * 256 / (right - left);
  // At depth 1125, craft 1 at x = 174 spans columns 148 to 196, so its 90 picture columns are
  // stepped by 480, or 1.875 columns per pixel.
  int stepY = kCraftHeight * 256 / (bottom - top);
  // The three pictures lie side by side in the sheet, 90 columns each, so craft 2 starts at column
  // 180. The source edges are inclusive, while right and bottom are exclusive in the loops.
  int sourceLeft = kCraftWidth * index, sourceRight = sourceLeft + kCraftWidth - 1;
  int sourceTop = 0, sourceBottom = kCraftHeight - 1;
  if (left < 0) {
    sourceLeft += -left * stepX / 256;
    left = 0;
  }
  if (top < 0) {
    sourceTop += -top * stepY / 256;
    top = 0;
  }
  const int lastX = std::min(right, kScreenWidth);
  const int lastY = std::min(bottom, kScreenHeight);
  if (right > kScreenWidth) sourceRight -= stepX * (right - kScreenWidth) / 256;
  if (bottom > kScreenHeight) sourceBottom -= stepY * (bottom - kScreenHeight) / 256;
  // The divisors stay positive because a box wholly off the frame has already returned.
  stepX = (sourceRight - sourceLeft + 1) * 256 / (lastX - left);
  stepY = (sourceBottom - sourceTop + 1) * 256 / (lastY - top);
  for (int j = 0; top + j < lastY; ++j) {
    const std::uint16_t* sourceRow = gCraftPictures + (sourceTop + j * stepY / 256) * kCraftSheet.width;
    std::uint16_t* row = gBackBuffer + (top + j) * kScreenWidth;
    for (int i = 0; left + i < lastX; ++i) {
      const std::uint16_t pixel = sourceRow[sourceLeft + i * stepX / 256];
      if (pixel == kKeyColor) continue;
      row[left + i] = mode == 0 ? pixel : Blend50(pixel, row[left + i]);
    }
  }
}

// Runs on the screen's first tick. The view values set here feed Project, and the pictures loaded
// here are read by Draw on every tick, so it must come before any drawing.
void SetUp() {
  gBackground = LoadScreenPicture(kCraftSelectBackground);
  gSheet = LoadScreenPicture(kCraftSelectSheet);
  gCraftPictures = LoadScreenPicture(kCraftSheet);
  gCarouselTurn = 0;
  gConfirmCounter = 0;
  StartMusic(kCraftSelectMusic);
  for (int k = 0; k < 3; ++k) {
    gDisplayCraft[k].angle = kStartAngles[k];
    PlaceOnRing(gDisplayCraft[k]);
  }
  gPlayView.vanishX = 120;
  gPlayView.vanishY = 155;
  gPlayView.focal = 600;
  gGameProgress.craftType = 0;
}

// Fire, or a tap away from both arrows.
bool ConfirmPressed() {
  const InputState& input = gInputState;
  if (input.fire) return true;
  return input.stylusDown && !kLeftArrow.Contains(input.stylusX, input.stylusY) &&
         !kRightArrow.Contains(input.stylusX, input.stylusY);
}

bool TapIn(const Zone& zone) {
  return gInputState.stylusDown && zone.Contains(gInputState.stylusX, gInputState.stylusY);
}

// A press turns once; a direction key held down keeps the carousel turning, one turn
// after the other, as the key's repeats set its flag again.
void StartTurning() {
  InputState& input = gInputState;
  // The flags are left untouched during a turn, so a press that is still set when the turn ends
  // starts the next one.
  if (gCarouselTurn != 0) return;
  if (input.left || TapIn(kLeftArrow)) {
    input.left = 0;
    input.stylusDown = 0;
    gCarouselTurn = kTurnStep;
    // The choice changes at once, so the new craft's panel slides in while the ring is still
    // turning. Turning by +120 brings the craft one lower to the front, with 0 wrapping to 2.
    gGameProgress.craftType = gGameProgress.craftType == 0 ? 2 : gGameProgress.craftType - 1;
  } else if (input.right || TapIn(kRightArrow)) {
    input.right = 0;
    input.stylusDown = 0;
    gCarouselTurn = -kTurnStep;
    gGameProgress.craftType = gGameProgress.craftType == 2 ? 0 : gGameProgress.craftType + 1;
  }
}

// A turn starts at 15 and adds 15 before each test, so it passes 120 on reaching 135, after 8
// ticks of 15 degrees: exactly 120 degrees. Ending it clears the bob, so the new front craft
// starts from its rest height.
void TurnOrBob() {
  if (gCarouselTurn != 0) {
    const int step = gCarouselTurn > 0 ? kTurnStep : -kTurnStep;
    gCarouselTurn += step;
    for (DisplayCraft& craft : gDisplayCraft) {
      // Adding 360 first keeps the angle in 0-359 when turning down: 0 - 15 becomes 345.
      craft.angle = (craft.angle + step + 360) % 360;
      PlaceOnRing(craft);
    }
    if (std::abs(gCarouselTurn) > kTurnAngle) {
      gCarouselTurn = 0;
      gBobOffset = 0;
    }
    return;
  }
  if (!gBobRising) {
    if (--gBobOffset < -19) gBobRising = 1;
  } else if (++gBobOffset >= 20) {
    gBobRising = 0;
  }
  gDisplayCraft[gGameProgress.craftType].y = kRestY + gBobOffset / 2;
}

void DrawSheetPart(int x, int y, int w, int h, int sourceX, int sourceY) {
  BlitKeyed(gBackBuffer, x, y, w, h, kScreenWidth, kScreenHeight, gSheet, sourceX, sourceY, kScreenWidth);
}

void Draw() {
  // The remainder of a negative number is negative in C++, hence the second step: from 10, -25
  // becomes 295. Going back 35 rows a tick makes the background move down.
  gBackgroundScroll = ((gBackgroundScroll - kScrollStep) % kScreenHeight + kScreenHeight) % kScreenHeight;
  for (int r = 0; r < kScreenHeight; ++r) {
    const std::uint16_t* source = gBackground + ((gBackgroundScroll + r) % kScreenHeight) * kScreenWidth;
    std::copy_n(source, kScreenWidth, gBackBuffer + r * kScreenWidth);
  }
  const int craft = gGameProgress.craftType;
  const std::uint16_t color = kCraftColors[craft];
  if (gCarouselTurn != 0) {
    // Here the turn's size runs from 30 to 120, so h falls by 20 a tick from 110 to -10 and the
    // panel slides in from the right, whichever way the ring turns.
    const int h = 150 - std::abs(gCarouselTurn) * 4 / 3;
    FillBoxBlend(gBackBuffer, h + 140, 235, h + 225, 255, color);
    DrawSheetPart(h + 110, 235, 140, kPanelHeight, 110, kPanelHeight * craft);
  } else {
    // Once confirmed, both boxes flash white on even ticks.
    if (gConfirmCounter != 0 && gFrameCounter % 2 == 0) {
      FillBox(gBackBuffer, 12, 240, 100, 294, kWhite);
      FillBox(gBackBuffer, 140, 235, 225, 255, kWhite);
    } else {
      FillBoxBlend(gBackBuffer, 12, 240, 100, 294, color);
      FillBoxBlend(gBackBuffer, 140, 235, 225, 255, color);
    }
    DrawSheetPart(0, 235, kScreenWidth, kPanelHeight, 0, kPanelHeight * craft);
  }
  DrawSheetPart(0, 11, kScreenWidth, 23, 0, kTitleRow);
  if ((gFrameCounter / 3) % 2 == 1) {
    BlitKeyedBlend(gBackBuffer, 0, 190, kScreenWidth, kBandHeight, kScreenWidth, kScreenHeight, gSheet, 0, kBandRow,
                   kScreenWidth);
  } else {
    BlitKeyedLighten(gBackBuffer, 0, 190, kScreenWidth, kBandHeight, kScreenWidth, kScreenHeight, gSheet, 0, kBandRow,
                     kScreenWidth);
  }
  if (gCarouselTurn != 0) {
    // All three are half mixed during a turn; the chosen craft becomes solid only when the ring
    // stops.
    for (int k : {1, 2, 0}) DrawDisplayCraft(k, 1);
    return;
  }
  // The side craft go first so that the chosen one covers them, and they vanish once the choice is
  // confirmed.
  if (gConfirmCounter == 0) {
    for (int k = 0; k < 3; ++k) {
      if (k != craft) DrawDisplayCraft(k, 1);
    }
  }
  DrawDisplayCraft(craft, 0);
  DrawSheetPart(153, 69, kNameWidth, kNameHeight, kNameWidth * craft, kNameRow);
  // The arrows blink, and go while the choice is confirmed.
  if ((gFrameCounter / 5) % 2 == 1 && gConfirmCounter == 0) {
    BlitKeyedBlend(gBackBuffer, 35, 133, kArrowsWidth, kArrowsHeight, kScreenWidth, kScreenHeight, gSheet, 0,
                   kArrowsRow, kScreenWidth);
  }
}

}  // namespace

void CraftSelectScreen() {
  if (gFrameCounter == 0) SetUp();
  // Fire is not cleared before tick 17, so a press still set by then confirms. The counter test
  // stops a second press from restarting the count.
  if (gFrameCounter >= kFirstConfirmTick && ConfirmPressed() && gConfirmCounter == 0) {
    ClearFireAndTap();
    PlayEffectIfSound(kJingleChannel);
    gConfirmCounter = 1;
  }
  if (gConfirmCounter != 0) {
    if (gConfirmCounter == kConfirmTicks) {
      StopMusic();
      SwitchScreen(BriefingScreen);
      gGameProgress.stageIndex = 0;
      // Leaves before the frame counter is raised, as BriefingScreen loads its picture and starts
      // its music only on a tick that finds the counter at 0.
      return;
    }
    ++gConfirmCounter;
  } else {
    StartTurning();
  }
  // Runs during confirmation too, so a turn already under way still finishes.
  TurnOrBob();
  Draw();
  ++gFrameCounter;
}

}  // namespace korvane
