/*
 * Builds the engine's objects, sends input and ticks to one current screen, and lays a message box
 * over that screen. While message.shown is set, pen, key and character input no longer reaches the
 * screen, and Update leaves the screen's logic and the frame counter standing. State changes are
 * not drawn where they happen: they set kRedrawFrame in redrawFlags, and the next Render does a
 * full redraw and clears it. The constructor makes only the display; CreateScreens then makes the
 * rest and shows the title screen.
 */
#include "golf/engine/golf_app.h"

#include <algorithm>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"

namespace teevale2 {

GolfApp* theApp = nullptr;
RoundLinks roundLinks;

namespace {

// One name per MessagePicture value, in that enum's order: CreateScreens stores entry i in
// messagePictures[i], while drawing and hit tests index by the enum. A new picture has to go in at
// the same place in both lists.
const char* const kMessagePictureNames[kMessagePictureCount] = {
    "etc_back.txr",        "small_msg_back.txr",   "small_msg_frm.txr", "medium_msg_back.txr", "medium_msg_frame.txr",
    "b_ok_off.txr",        "b_ok_on.txr",          "b_yes_off.txr",     "b_yes_on.txr",        "b_no_off.txr",
    "b_no_on.txr",         "large_msg_back.txr",   "large_msg_frame.txr", "about.txr",
};

}  // namespace

// The application is reachable through theApp from the start, so that the display's panel
// mapping can read drawingBall while it is being built.
GolfApp::GolfApp(HWND window, HINSTANCE instance) {
  theApp = this;
  BuildSinCosTables();
  ownedDisplay_ = std::make_unique<GolfDisplay>(window, instance);
  display = ownedDisplay_.get();
  redrawFlags = 0;
  panelsActive = 0;
  landscapeLayout = 0;
  drawingBall = 0;
  onGreen = 0;
  strokesBeforeShot = 0;
  allSeatsCpu = 0;
  ResetFrameCounter();
}

GolfApp::~GolfApp() {
  // Cleared only if it still names this object, so destroying an older application leaves a newer
  // one reachable.
  if (theApp == this) theApp = nullptr;
}

void GolfApp::CreateScreens() {
  // The engine's objects: the ball, the hole in play and the camera.
  ownedScene_ = std::make_unique<CourseScene>();
  scene = ownedScene_.get();
  scene->FindPictures(*display);
  // The ball is built on a reference to the scene, so the scene has to exist first.
  ownedBall_ = std::make_unique<Ball>(*scene);
  ball = ownedBall_.get();
  ball->FindPictures(*display);
  ball->playCue = [this](int cue) { display->PlayCue(cue); };
  ownedCamera_ = std::make_unique<GolfCamera>();
  camera = ownedCamera_.get();
  // This hook fills the screen table, so it runs before ShowScreen, which would ignore the title
  // screen while its entry is null.
  if (roundLinks.createScreens != nullptr) roundLinks.createScreens(*this);
  // Both ids start at the title, which gives kScreenBack a valid target from the first call on.
  currentId = previousId = kTitleScreen;
  ShowScreen(kTitleScreen);
  display->SetProjection(240, 7);
  display->SetProjectionCentre(0.5f, 0.41f);
  if (roundLinks.createGameData != nullptr) roundLinks.createGameData(*this);
  for (int i = 0; i < kMessagePictureCount; ++i) messagePictures[i] = display->FindPicture(kMessagePictureNames[i]);
  message = PopupMessage{};
}

// Ids outside the table, and screens not built, are ignored.
void GolfApp::ShowScreen(int id) {
  // Going back also records the screen being left, so going back twice swaps two screens: from 5
  // with 2 before it, back gives current 2 and previous 5, and a second back gives 5 again.
  int target = id == kScreenBack ? previousId : id;
  if (target < 1 || target > kProListScreen || screens[target] == nullptr) return;
  int oldId = currentId;
  previousId = oldId;
  currentId = target;
  currentScreen = screens[target];
  // Game setup keeps the state it had when it is reached from course selection. Otherwise the
  // screen gets the id as asked for, not the resolved one, so 21 tells it that it was reached by
  // going back.
  if (!(target == kGameSetupScreen && oldId == kCourseSelectScreen)) currentScreen->Enter(id);
  // Screens other than the round use the upright 240 by 320 viewport even while landscapeLayout is
  // 1.
  if (target == kRoundScreen && landscapeLayout == 1) {
    display->SetViewport(0, 0, 320, 240);
  } else {
    display->SetViewport(0, 0, 240, 320);
  }
  redrawFlags |= kRedrawFrame;
}

// With a box up, a press only records the button in message.button; PenUp carries it out. An
// information box reaches the default case, so taps leave it alone.
void GolfApp::PenDown(int x, int y) {
  if (!message.shown) {
    if (currentScreen != nullptr) currentScreen->PenDown(x, y);
    return;
  }
  // DrawMessage moves the OK and yes/no boxes 40 pixels right in landscape, so the point is moved
  // back before the hit test: a tap at x = 100 is tested at 60.
  if (display->landscape) x -= 40;
  switch (message.kind) {
    case kMessageOk:
      if (display->HitPicture(x, y, messagePictures[kOkOn])) {
        message.button = 1;
        redrawFlags |= kRedrawFrame;
      }
      break;
    case kMessageYesNo:
      if (display->HitPicture(x, y, messagePictures[kYesOn])) {
        message.button = 1;
        redrawFlags |= kRedrawFrame;
      } else if (display->HitPicture(x, y, messagePictures[kNoOn])) {
        message.button = 2;
        redrawFlags |= kRedrawFrame;
      }
      break;
    case kMessageAbout:
      message.button = 1;
      redrawFlags |= kRedrawFrame;
      break;
    default:
      break;
  }
}

// Resets only what shows the box. The text, value and lastAnswer stay, and PenUp zeroes value
// itself once a yes/no answer has been handled.
void GolfApp::CloseMessage() {
  message.button = 0;
  message.shown = 0;
  message.kind = 0;
}

// Acts on the button PenDown recorded, wherever the stylus is lifted. While button is 0 the lift
// is ignored, so the lift of the tap that opened a box does not close it.
void GolfApp::PenUp(int x, int y) {
  if (!message.shown) {
    if (currentScreen != nullptr) currentScreen->PenUp(x, y);
    return;
  }
  if ((message.kind == kMessageOk || message.kind == kMessageAbout) && message.button == 1) {
    CloseMessage();
    redrawFlags |= kRedrawFrame;
  } else if (message.kind == kMessageYesNo && message.button == 1) {
    // The box is closed before the action runs, so a screen entered by the action starts with no
    // message up.
    int action = message.value;
    CloseMessage();
    message.lastAnswer = 1;
    if (action == kActionToTitle) {
      ShowScreen(kTitleScreen);
    } else if (action == kActionSound) {
      display->soundOn = 1;
    } else if (action >= kActionDeleteProfile && action <= kActionDeleteProfile + 7) {
      // The profile is coded in the action number: 24 deletes profile 3.
      if (roundLinks.deleteProfile != nullptr) roundLinks.deleteProfile(*this, action - kActionDeleteProfile);
    }
    message.value = 0;
    redrawFlags |= kRedrawFrame;
  } else if (message.kind == kMessageYesNo && message.button == 2) {
    int action = message.value;
    CloseMessage();
    message.lastAnswer = 0;
    if (action == kActionSound) display->soundOn = 0;
    message.value = 0;
    redrawFlags |= kRedrawFrame;
  }
}

void GolfApp::PenMove(int x, int y) {
  if (!message.shown && currentScreen != nullptr) currentScreen->PenMove(x, y);
}

void GolfApp::KeyDown(int key) {
  if (!message.shown && currentScreen != nullptr) currentScreen->KeyDown(key);
}

void GolfApp::KeyUp(int key) {
  if (!message.shown && currentScreen != nullptr) currentScreen->KeyUp(key);
}

void GolfApp::Char(int code) {
  if (!message.shown && currentScreen != nullptr) currentScreen->Char(code);
}

// The copy stops at the box's room: longer texts are cut, never written past it.
void GolfApp::ShowMessage(const WCHAR* text, int kind, int value) {
  message.shown = 1;
  int length = 0;
  while (length < kMessageRoom && text[length] != 0) {
    message.text[length] = text[length];
    ++length;
  }
  // length is at most 209, the last index of the 210-element array, so the terminator has room
  // even after a cut.
  message.text[length] = 0;
  message.kind = kind;
  message.value = value;
  redrawFlags |= kRedrawFrame;
}

void GolfApp::Update() {
  if (message.shown) {
    if (message.kind == kMessageInfo) {
      // The test comes before the decrement: a value of 2 becomes 1, 0 and -1 on three ticks, and
      // the fourth closes the box. That tick still returns early, so the screen's logic resumes
      // one tick later.
      if (message.value < 0) {
        message.shown = 0;
        message.kind = 0;
        redrawFlags |= kRedrawFrame;
      }
      --message.value;
    }
    return;
  }
  if (currentScreen != nullptr) currentScreen->Update();
  // The counter runs from 0 to 65535 and then starts again, so a span taken as a plain difference
  // is wrong across the wrap.
  frameCounter = frameCounter + 1 == 65536 ? 0 : frameCounter + 1;
}

void GolfApp::Render() {
  // The screen is paused while a message is up: its moving parts (the ball, the golfer's
  // last frames) would paint over the box, which is drawn only when the frame is redrawn.
  const bool screenPaused = message.shown && !(redrawFlags & kRedrawFrame);
  if (currentScreen != nullptr && !screenPaused) currentScreen->Draw(*display);
  display->Present();
  if (!(redrawFlags & kRedrawFrame)) return;
  // Cleared only after Draw, so the screen can still see kRedrawFrame while it paints. The other
  // bits go with it; on a frame without kRedrawFrame they are left as they are.
  redrawFlags = 0;
  if (!message.shown) return;
  // The box is painted after this frame's Present, so it waits for the next Render, which skips
  // the screen's drawing. MarkAllDirty comes last so that the next Present takes in the whole box.
  DrawMessage();
  display->MarkAllDirty();
}

void GolfApp::DrawMessage() {
  GolfDisplay& d = *display;
  int offset = !d.landscape ? 0 : message.kind == kMessageAbout ? 80 : 40;
  // Stays null for the About box and unknown kinds; both return before the text part reads it.
  const TxrPicture* back = nullptr;
  const TxrPicture* const* p = messagePictures;
  switch (message.kind) {
    case kMessageInfo:
      back = p[kSmallMsgBack];
      d.DrawPictureBlend(offset, 0, back);
      d.DrawPicture(offset, 0, p[kSmallMsgFrame]);
      break;
    case kMessageOk:
      back = p[kMediumMsgBack];
      d.DrawPictureBlend(offset, 0, back);
      d.DrawPicture(offset, 0, p[kMediumMsgFrame]);
      d.DrawPicture(offset, 0, p[kOkOff]);
      break;
    case kMessageYesNo:
      back = p[kMediumMsgBack];
      d.DrawPictureBlend(offset, 0, back);
      d.DrawPicture(offset, 0, p[kMediumMsgFrame]);
      d.DrawPicture(offset, 0, p[kYesOff]);
      d.DrawPicture(offset, 0, p[kNoOff]);
      break;
    case kMessageAbout:
      d.DrawPictureBlend(offset, 0, p[kLargeMsgBack]);
      d.DrawPicture(offset, 0, p[kLargeMsgFrame]);
      d.DrawPicture(offset, 0, p[kAboutPicture]);
      return;
    default:
      return;
  }
  // The text keeps 4 pixels clear at the left and right and 2 at the top and bottom: a back
  // picture of 200 by 100 gives a box of 192 by 96.
  d.SetTextBox(back->x + 4, back->y + 2, back->width - 8, back->height - 4);
  d.WriteText(0, 0, message.text);
  // Restores the full viewport, so that text drawn later is not confined to the message box.
  d.SetTextBox(d.viewport[0], d.viewport[1], d.viewport[2], d.viewport[3]);
  // A pressed button is drawn last, over the unpressed picture already in place.
  if (message.kind == kMessageOk && message.button == 1) d.DrawPicture(offset, 0, p[kOkOn]);
  if (message.kind == kMessageYesNo && message.button == 1) d.DrawPicture(offset, 0, p[kYesOn]);
  if (message.kind == kMessageYesNo && message.button == 2) d.DrawPicture(offset, 0, p[kNoOn]);
}

}  // namespace teevale2
