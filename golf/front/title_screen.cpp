/*
 * Runs the title menu, where each button leads to a screen in kTargets or quits. PenDown keeps the
 * index of the button hit in `pressed`, Draw shows that button's pressed look, and PenUp clears it
 * and follows the index. The same index serves buttons_ and kTargets, so their orders must agree.
 */
#include "golf/front/title_screen.h"

#include "golf/engine/golf_app.h"
#include "handheld/window.h"

namespace teevale2 {

namespace {

// Where each button leads; the last one quits.
constexpr int kTargets[GolfTitleScreen::kButtonCount] = {kGameSetupScreen, kLoadGameScreen, kBestScoreScreen,
                                                         kProListScreen, 0};

}  // namespace

// Naming the class makes plain that this version of Init runs, since a constructor does not
// dispatch to a derived override.
GolfTitleScreen::GolfTitleScreen() { GolfTitleScreen::Init(); }

int GolfTitleScreen::Init() {
  GolfDisplay& display = *theApp->display;
  backdrop_ = display.FindPicture("etc_back.txr");
  background_ = display.FindPicture("lftitle.txr");
  char name[] = "title_b1.txr";
  for (int i = 0; i < kButtonCount; ++i) {
    // Position 7 is the digit in "title_b1.txr", so index 0 gives b1 and index 4 gives b5. One
    // character leaves room for nine buttons at most.
    name[7] = static_cast<char>('1' + i);
    buttons_[i] = display.FindPicture(name);
  }
  pressed = -1;
  return 0;
}

int GolfTitleScreen::Enter(int) {
  pressed = -1;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int GolfTitleScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressed = -1;
  // The loop ends at the first hit, so the lower index wins where buttons overlap.
  for (int i = 0; i < kButtonCount && pressed == -1; ++i) {
    if (theApp->display->HitPicture(x, y, buttons_[i])) pressed = i;
  }
  if (pressed != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

// A screen the program does not have says so rather than leaving the tap unanswered.
int GolfTitleScreen::PenUp(int, int) {
  const int code = pressed;
  pressed = -1;
  theApp->redrawFlags |= kRedrawFrame;
  // Quit is tested before the table is used, because its entry of 0 is only a filler.
  if (code == kQuit) {
    PostQuitMessage(0);
  } else if (code >= 0 && theApp->screens[kTargets[code]] == nullptr) {
    theApp->ShowMessage(u"It is not available", kMessageOk, 0);
  } else if (code >= 0) {
    theApp->ShowScreen(kTargets[code]);
  }
  return 0;
}

int GolfTitleScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  display.DrawPicture(0, 0, backdrop_);
  display.DrawPictureRle(0, 0, background_);
  if (pressed >= 0) display.DrawPicture(0, 0, buttons_[pressed]);
  display.MarkAllDirty();
  return 0;
}

}  // namespace teevale2
