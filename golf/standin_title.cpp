#include "golf/standin_title.h"

#include <memory>

#include "golf/engine/golf_app.h"
#include "golf/round/round_start.h"

namespace teevale2 {

namespace {

constexpr int kPlayTop = 160;

class StandInTitle : public GolfScreen {
 public:
  StandInTitle() { StandInTitle::Init(); }

  int Init() override {
    backdrop_ = theApp->display->FindPicture("etc_back.txr");
    return 0;
  }

  // The welcome waits for the first tick: start-up empties the message box after the
  // first screen was entered.
  int Update() override {
    if (!welcomed_) {
      welcomed_ = true;
      theApp->ShowMessage(u"Welcome to Teevale2! The game's own title and setup screens are still to come.",
                          kMessageOk, 0);
    }
    return 0;
  }

  // A tap on the lower half plays three holes against two computer players. Taps above
  // go round the message box's kinds: the About box, the sound question, a note that
  // closes by itself.
  int PenUp(int, int y) override {
    if (y >= kPlayTop) {
      StartRound(*theApp, RoundStart{.humans = 1, .computers = 2, .holes = 3});
      return 0;
    }
    switch (taps_++ % 3) {
      case 0:
        theApp->ShowMessage(u"", kMessageAbout, 0);
        break;
      case 1:
        theApp->ShowMessage(u"Do you want sound?", kMessageYesNo, kActionSound);
        break;
      default:
        theApp->ShowMessage(theApp->display->soundOn ? u"Sound is on." : u"Sound is off.", kMessageInfo, 100);
        theApp->display->PlayCue(kCueHoled);
        break;
    }
    return 0;
  }

  int Draw(GolfDisplay& display) override {
    if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
    display.DrawPicture(0, 0, backdrop_);
    display.SetTextInk(RGB(49, 49, 49));
    display.SetTextBox(20, 96, 200, 60);
    display.WriteText(0, 0, u"Teevale2\nTap here for About and sound");
    display.SetTextBox(20, kPlayTop + 40, 200, 60);
    display.WriteText(0, 0, u"Tap here to play three holes against two computer players");
    display.SetTextInk(RGB(241, 241, 241));
    display.SetTextBox(0, 0, 240, 320);
    display.MarkAllDirty();
    return 0;
  }

 private:
  const TxrPicture* backdrop_ = nullptr;
  bool welcomed_ = false;
  int taps_ = 0;
};

}  // namespace

std::unique_ptr<GolfScreen> MakeStandInTitle() { return std::make_unique<StandInTitle>(); }

}  // namespace teevale2
