// The maker's logo, sharpening out of a mosaic; it gives way to the story after 64 ticks,
// or from tick 23 on to a held fire key or stylus.
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_kit.h"

namespace korvane {

std::int32_t gMosaicBlock = 0;

namespace {
std::uint16_t* gLogo = nullptr;
constexpr int kLogoTicks = 64;
constexpr int kFirstSkipTick = 23;
}  // namespace

void LogoScreen() {
  if (gFrameCounter == 0) {
    gMosaicBlock = 20;
    gLogo = LoadScreenPicture(kLogoPicture);
  }
  if (gFrameCounter == kLogoTicks || (gFrameCounter >= kFirstSkipTick && FireOrTap())) {
    ClearFireAndTap();
    SwitchScreen(StoryScreen);
    return;
  }
  if (gMosaicBlock > 1) --gMosaicBlock;
  DrawMosaic(gLogo, gMosaicBlock);
  ++gFrameCounter;
}

}  // namespace korvane
