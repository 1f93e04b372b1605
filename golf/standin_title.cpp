#include "golf/standin_title.h"

#include <memory>

namespace teevale2 {

namespace {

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
      theApp->ShowMessage(u"Welcome to Teevale2! The course and the rounds are still to come.",
                          kMessageOk, 0);
    }
    return 0;
  }

  int PenUp(int, int) override {
    theApp->ShowMessage(u"", kMessageAbout, 0);
    return 0;
  }

  int Draw(GolfDisplay& display) override {
    if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
    display.DrawPicture(0, 0, backdrop_);
    display.SetTextInk(RGB(49, 49, 49));
    display.SetTextBox(20, 96, 200, 60);
    display.WriteText(0, 0, u"Teevale2\nTap for the About box");
    display.SetTextInk(RGB(241, 241, 241));
    display.SetTextBox(0, 0, 240, 320);
    display.MarkAllDirty();
    return 0;
  }

 private:
  const TxrPicture* backdrop_ = nullptr;
  bool welcomed_ = false;
};

void CreateScreens(GolfApp& app) {
  app.ownedScreens.push_back(std::make_unique<StandInTitle>());
  app.titleScreen = app.ownedScreens.back().get();
  app.screens[kTitleScreen] = app.titleScreen;
}

}  // namespace

RoundLinks StandInRoundLinks() {
  RoundLinks links;
  links.createScreens = CreateScreens;
  return links;
}

}  // namespace teevale2
