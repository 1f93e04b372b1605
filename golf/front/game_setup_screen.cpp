/*
 * Turns pen taps and typed characters into the settings of a round and then starts it. PenDown
 * finds a code through FindHit, PenUp hands it to RunAction, and the next Draw paints the whole
 * screen from the game data, the round choices and the screen's own state. RunAction passes seat
 * codes to RunSeatCode and the remaining ones to the player dialog, whose outcome decides whether
 * typing starts or ends. typingTarget names the text that Char edits, and the input panel is
 * brought into line with it when typing ends or after a paint.
 */
#include "golf/front/game_setup_screen.h"

#include "golf/engine/golf_app.h"
#include "golf/front/course_select_screen.h"
#include "golf/rounds/game_data.h"
#include "handheld/gapi.h"
#include "handheld/shell.h"

namespace teevale2 {

namespace {

// The order is fixed: a picture's index plus 1 is its code, so index 8 is kBack (9), and DrawSeats
// takes 2n as seat n's CPU picture and 2n + 1 as the seat itself.
const char* const kMainNames[GameSetupScreen::kMainPictures] = {
    "gsetup_1p_cpu_on.txr", "gsetup_1p_on.txr", "gsetup_2p_cpu_on.txr", "gsetup_2p_on.txr",
    "gsetup_3p_cpu_on.txr", "gsetup_3p_on.txr", "gsetup_4p_cpu_on.txr", "gsetup_4p_on.txr",
    "gsetup_back_on.txr",   "gsetup_course_on.txr", "gsetup_mode_normal.txr", "gsetup_playk_on.txr"};
// The popup's items in code order (normal, practice, pro); their pictures are numbered 2, 1, 3.
const char* const kPopupNames[3] = {"game_mode_pop_2on.txr", "game_mode_pop_1on.txr", "game_mode_pop_3on.txr"};

// The seats' name rows: the name is written 4 pixels above these.
constexpr int kSeatRowY[kSeatCount] = {63, 91, 120, 149};
constexpr int kNameX = 38;
// The hole the driving range is played on (the practice green is a hole of its own).
constexpr int kDrivingRangeHole = 3;

int Length(const WCHAR* text) {
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// Appends `text` and, while it is typed, the cursor "_" into `out` (room for 20 units).
void WithCursor(WCHAR* out, const WCHAR* prefix, const WCHAR* text, bool typing) {
  // At the longest the text stops at n = 18, the cursor takes index 18 and the terminator index
  // 19, which fills the 20 units.
  int n = 0;
  for (const WCHAR* p = prefix; *p != 0 && n < 10; ++p) out[n++] = *p;
  for (const WCHAR* p = text; *p != 0 && n < 18; ++p) out[n++] = *p;
  if (typing) out[n++] = u'_';
  out[n] = 0;
}

// Dereferences without a test, so the game data must exist by then; the constructor and Init do
// without it.
GameData& Data() { return *theApp->gameData; }

}  // namespace

// gameMode and practiceKind are references into the round choices, so setting them here changes
// the round itself, and the choices must outlive this screen.
GameSetupScreen::GameSetupScreen(RoundChoices& roundChoices)
    : choices(roundChoices), gameMode(roundChoices.gameMode), practiceKind(roundChoices.practiceKind) {
  GameSetupScreen::Init();
}

int GameSetupScreen::Init() {
  GolfDisplay& display = *theApp->display;
  backdrop_ = display.FindPicture("etc_back.txr");
  background_ = display.FindPicture("lfgamesetup.txr");
  for (int i = 0; i < kMainPictures; ++i) main_[i] = display.FindPicture(kMainNames[i]);
  skinsOn_ = display.FindPicture("gsetup_skins_on.txr");
  skinsOff_ = display.FindPicture("gsetup_skins_off.txr");
  skinsPrize_ = display.FindPicture("gsetup_skins_prize.txr");
  modePractice_ = display.FindPicture("gsetup_mode_practice.txr");
  modePro_ = display.FindPicture("gsetup_mode_pro.txr");
  popup_ = display.FindPicture("game_mode_pop.txr");
  for (int i = 0; i < 3; ++i) popupItems_[i] = display.FindPicture(kPopupNames[i]);
  practiceSub_ = display.FindPicture("gsetup_mode_practice_sub.txr");
  practiceKinds_[0] = display.FindPicture("gsetup_mode_practice_sub_drv_on.txr");
  practiceKinds_[1] = display.FindPicture("gsetup_mode_practice_sub_put_on.txr");
  dialog.FindPictures(display);
  gameMode = kModeNormal;
  practiceKind = 0;
  dialog.Close();
  pressed = -1;
  typingTarget = -1;
  modePopupOpen = 0;
  prize[0] = u'0';
  prize[1] = 0;
  return 0;
}

// Each entry starts over with seat 0 alone, normal mode and the first hole as the one not skipped.
// Seat 0 is switched on after the players are cleared, since Play looks at active seats.
int GameSetupScreen::Enter(int) {
  GameData& data = Data();
  data.ClearRoundPlayers();
  data.seats[0].active = 1;
  for (std::int32_t& skip : choices.holeSkip) skip = 1;
  choices.holeSkip[0] = 0;
  gameMode = kModeNormal;
  practiceKind = 0;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int GameSetupScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  // The code found here is what counts: PenUp ignores its point, so sliding off a button does not
  // cancel it. With a dialog list open, FindHit also moves the list's selection already at this
  // moment.
  pressed = FindHit(x, y);
  if (pressed != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int GameSetupScreen::PenUp(int, int) {
  if (pressed != -1) RunAction(pressed);
  pressed = -1;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int GameSetupScreen::Draw(GolfDisplay& display) {
  if (theApp->redrawFlags & kRedrawFrame) DrawScreen(display);
  return 0;
}

// FindHit and DrawScreen both ask this, so the skins buttons can be hit under the same condition
// as they are drawn.
bool GameSetupScreen::SkinsOffered() const {
  const GameData& data = *theApp->gameData;
  int active = 0;
  for (const RoundPlayer& seat : data.seats) {
    if (!seat.active) continue;
    if (seat.cpu) return false;
    ++active;
  }
  return active >= 2;
}

int GameSetupScreen::FindHit(int x, int y) {
  const GolfDisplay& display = *theApp->display;
  int code = -1;
  // An open popup takes every tap. One beside its items gives -1 and leaves it open, so the main
  // buttons and the dialog cannot be reached until a mode is picked.
  if (modePopupOpen) {
    for (int i = 0; i < 3 && code == -1; ++i) {
      if (display.HitPicture(x, y, popupItems_[i])) code = kPopupNormal + i;
    }
    return code;
  }
  if (dialog.IsOpen()) return dialog.FindHit(x, y, Data());
  for (int i = 0; i < kMainPictures && code == -1; ++i) {
    if (display.HitPicture(x, y, main_[i])) code = i + 1;
  }
  // Each later test replaces what was found before it.
  if (SkinsOffered()) {
    // skinsOn_ is the hit area in both states, even while skinsOff_ is the picture on show.
    if (display.HitPicture(x, y, skinsOn_)) code = kSkins;
    if (Data().skinsOn && display.HitPicture(x, y, skinsPrize_)) code = kPrize;
  }
  if (gameMode == kModePractice) {
    if (display.HitPicture(x, y, practiceKinds_[0])) code = kPracticeDriving;
    if (display.HitPicture(x, y, practiceKinds_[1])) code = kPracticePutting;
  }
  return code;
}

// Choosing the prize empties its text, so leaving it without a digit puts "0" back. With nothing
// being typed this changes nothing.
void GameSetupScreen::EndTyping() {
  if (typingTarget == kTypingPrize && prize[0] == 0) {
    prize[0] = u'0';
    prize[1] = 0;
  }
  typingTarget = -1;
  RefreshInputPanel();
}

// Typing ends before the switch, so an action that starts typing sets its new target afterwards
// and the next paint brings the panel up for it. Codes without a case here are tried as seat codes
// 1 to 8 and then go to the dialog, if it is open.
void GameSetupScreen::RunAction(int code) {
  // OK and the character buttons leave typing as it is: the name being made stays open.
  if (code < PlayerDialog::kOk || code > PlayerDialog::kPreviousCharacter) EndTyping();
  GameData& data = Data();
  switch (code) {
    case kBack:
      theApp->ShowScreen(kTitleScreen);
      return;
    case kCourse:
      theApp->ShowScreen(kCourseSelectScreen);
      return;
    case kMode:
      modePopupOpen = 1;
      return;
    case kPlay:
      Play();
      return;
    case kPopupNormal:
    case kPopupPro:
      modePopupOpen = 0;
      gameMode = code == kPopupNormal ? kModeNormal : kModePro;
      // Normal and pro both fall back to seat 0 alone. Normal gives it a default name that passes
      // Play's name check; pro blanks the name, so a player must be created or loaded first.
      for (int n = 1; n < kSeatCount; ++n) data.seats[n].active = 0;
      if (code == kPopupNormal) {
        CopyName(data.seats[0].name, kSeatNameRoom, u"player1");
      } else {
        dialog.OpenFor(0);
        // OpenFor closes the create panel and the load list but leaves deleteOpen as it was, so it
        // is cleared here.
        dialog.deleteOpen = 0;
        data.seats[0].name[0] = 0;
      }
      return;
    case kPopupPractice:
      modePopupOpen = 0;
      gameMode = kModePractice;
      return;
    case kSkins:
      data.skinsOn = !data.skinsOn;
      return;
    case kPracticeDriving:
    case kPracticePutting:
      practiceKind = code - kPracticeDriving;
      return;
    case kPrize:
      typingTarget = kTypingPrize;
      prize[0] = 0;
      return;
    default:
      break;
  }
  if (code >= kSeatCpu1 && code <= kSeatCpu1 + 7) {
    RunSeatCode(code);
    return;
  }
  if (!dialog.IsOpen()) return;
  const int seat = dialog.seat;
  switch (dialog.RunAction(code, data)) {
    case PlayerDialog::kTypeName:
      typingTarget = seat;
      break;
    // OK is among the codes that leave typing open above, so a dialog it closes has to end typing
    // here.
    case PlayerDialog::kClosed:
      EndTyping();
      break;
    default:
      break;
  }
}

// Odd codes are a seat's CPU switch, even codes the seat itself.
void GameSetupScreen::RunSeatCode(int code) {
  GameData& data = Data();
  // Codes 3 and 4 both give seat 1: 3 is its CPU switch, 4 the seat.
  const int n = (code - 1) / 2;
  RoundPlayer& seat = data.seats[n];
  if (code % 2 == 1) {
    if (gameMode == kModePro) {
      theApp->ShowMessage(u"It is not available at professional mode", kMessageOk, 0);
    } else if (seat.active) {
      seat.cpu = !seat.cpu;
    }
    return;
  }
  // Seat 0 cannot be switched off; tapping it just starts its name anew. Another seat toggles, and
  // on being switched on it begins with an empty name.
  if (n > 0) seat.active = !seat.active;
  if (!seat.active) return;
  seat.name[0] = 0;
  if (gameMode == kModePro) {
    dialog.OpenFor(n);
  } else {
    typingTarget = n;
  }
}

void GameSetupScreen::Play() {
  GolfApp& app = *theApp;
  GameData& data = Data();
  // Worked out before the name check, so allSeatsCpu is updated even when a blank name then stops
  // the start.
  bool anyHuman = false;
  for (const RoundPlayer& seat : data.seats) anyHuman = anyHuman || (seat.active && !seat.cpu);
  app.allSeatsCpu = anyHuman ? 0 : 1;
  for (const RoundPlayer& seat : data.seats) {
    if (seat.active && seat.name[0] == 0) {
      app.ShowMessage(u"Input player's name", kMessageOk, 0);
      return;
    }
  }
  if (gameMode == kModePractice) {
    for (std::int32_t& skip : choices.holeSkip) skip = 0;
  } else if (gameMode == kModePro) {
    // A pro round starts with its players' category counts at zero; seats without a profile in the
    // table are passed over.
    for (const RoundPlayer& seat : data.seats) {
      if (!seat.active || seat.profile < 0 || seat.profile >= kProfileCount) continue;
      for (std::int32_t& count : data.profiles[seat.profile].categoryCounts) count = 0;
    }
  }
  // The first hole not skipped is played first: skips of 1, 1, 0 give index 2. If every hole is
  // skipped, index 0 stands.
  app.holeIndex = 0;
  for (int i = 0; i < kHoleCount; ++i) {
    if (choices.holeSkip[i] != 1) {
      app.holeIndex = i;
      break;
    }
  }
  if (gameMode == kModePractice) {
    // Practice overrides the chosen course and hole: slot 0 with hole index 3 for driving or 0 for
    // putting. This must be settled before the course is put in play from these choices.
    choices.currentSlot = 0;
    app.holeIndex = practiceKind == 0 ? kDrivingRangeHole : 0;
  }
  PutCourseInPlay(choices);
  if (startRound == nullptr || !startRound(app)) app.ShowMessage(u"It is not available", kMessageOk, 0);
}

// Edits the target's text in place. Code 8 (backspace) drops the last unit and 13 (enter) ends
// typing. Other codes are taken from 33 up, so a space is refused, and the prize takes digits
// alone. At the limit further characters are ignored: a prize of four digits plus its terminator
// fills the array. In pro mode, typing a name turns an open list into the create panel.
int GameSetupScreen::Char(int code) {
  if (typingTarget == -1) return 0;
  const bool name = typingTarget >= 0 && typingTarget < kSeatCount;
  if (name && gameMode == kModePro) dialog.ShowCreatePanel();
  WCHAR* text = name ? Data().seats[typingTarget].name : prize;
  const int limit = name ? kNameLimit : kPrizeLimit;
  const int length = Length(text);
  if (code == 8) {
    if (length > 0) text[length - 1] = 0;
  } else if (code == 13) {
    EndTyping();
  } else if (code >= 33 && code <= 0xFFFF && length < limit && (name || (code >= '0' && code <= '9'))) {
    text[length] = static_cast<WCHAR>(code);
    text[length + 1] = 0;
  }
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

// Keep the two branches mirrored: the panel down goes with GAPI resumed and gdiFallback 0, the
// panel up with GAPI suspended and gdiFallback 1.
void GameSetupScreen::SyncInputPanel() {
  HWND window = theApp->display->window;
  if (typingTarget == -1) {
    SHFullScreen(window, SHFS_HIDESIPBUTTON);
    SipShowIM(SIPF_OFF);
    GXResume();
    gdiFallback = 0;
  } else {
    SHFullScreen(window, SHFS_SHOWSIPBUTTON);
    SipShowIM(SIPF_ON);
    GXSuspend();
    gdiFallback = 1;
  }
}

void GameSetupScreen::RefreshInputPanel() {
  if (typingTarget == panelTarget) return;
  SyncInputPanel();
  panelTarget = typingTarget;
}

void GameSetupScreen::DrawSeats(GolfDisplay& display) {
  const GameData& data = Data();
  WCHAR line[24];
  for (int n = 0; n < kSeatCount; ++n) {
    const RoundPlayer& seat = data.seats[n];
    if (!seat.active) continue;
    const TxrPicture* cpu = main_[2 * n];
    // Seat 0 gets no picture of its own here, as it cannot be switched off.
    if (n > 0) display.DrawPicture(0, 0, main_[2 * n + 1]);
    WithCursor(line, u"", seat.name, typingTarget == n);
    display.WriteText(kNameX, kSeatRowY[n] - 4, line);
    if (gameMode == kModePro && seat.name[0] != 0) {
      // The CPU picture also serves as the anchor for the icon, 21 pixels to its left, whether or
      // not the computer plays the seat.
      display.DrawPicture(cpu->x - 21, cpu->y, CharacterPicture(dialog.icons, seat.character));
    }
    if (seat.cpu) display.DrawPicture(0, 0, cpu);
  }
}

// Paints from back to front, so the order matters: the dialog must follow the main screen and the
// popup comes last, over both. The light ink is set again before leaving.
void GameSetupScreen::DrawScreen(GolfDisplay& display) {
  const GameData& data = Data();
  display.SetTextInk(RGB(49, 49, 49));
  display.DrawPicture(0, 0, backdrop_);
  display.DrawPictureRle(0, 0, background_);
  DrawSeats(display);
  if (SkinsOffered()) {
    if (data.skinsOn) {
      display.DrawPicture(0, 0, skinsOn_);
      display.DrawPicture(0, 0, skinsPrize_);
      WCHAR line[24];
      WithCursor(line, u"$", prize, typingTarget == kTypingPrize);
      display.WriteText(skinsPrize_->x + 11, skinsPrize_->y + 14, line);
    } else {
      display.DrawPicture(0, 0, skinsOff_);
    }
  }
  const int s = choices.currentSlot;
  if (s >= 0 && s < kCourseSlotCount && choices.slots[s].titlePicture != nullptr) {
    display.DrawPicture(0, 0, choices.slots[s].titlePicture);
  }
  if (gameMode == kModePractice) {
    display.DrawPicture(0, 0, modePractice_);
    display.DrawPicture(0, 0, practiceSub_);
    display.DrawPicture(0, 0, practiceKinds_[practiceKind == 1 ? 1 : 0]);
  } else if (gameMode == kModePro) {
    display.DrawPicture(0, 0, modePro_);
  }
  if (dialog.IsOpen()) dialog.Draw(display, data, pressed);
  if (pressed == kBack || pressed == kPlay) display.DrawPicture(0, 0, main_[pressed - 1]);
  if (modePopupOpen) {
    display.DrawPicture(0, 0, popup_);
    if (pressed >= kPopupNormal && pressed <= kPopupPro) display.DrawPicture(0, 0, popupItems_[pressed - kPopupNormal]);
  }
  display.SetTextInk(RGB(241, 241, 241));
  display.MarkAllDirty();
  // A typing target set by an action or a tap reaches the input panel here, once the screen that
  // goes with it is painted.
  RefreshInputPanel();
}

int SetupSkinsPrize() {
  if (theApp == nullptr || theApp->gameSetupScreen == nullptr) return 0;
  int value = 0;
  // Reads up to the first unit that is no digit: "250" gives 2, 25, 250, and an empty text gives
  // 0. The four-digit limit keeps the value at 9999 or below.
  for (const WCHAR* p = static_cast<GameSetupScreen*>(theApp->gameSetupScreen)->prize; *p >= u'0' && *p <= u'9'; ++p) {
    value = value * 10 + (*p - u'0');
  }
  return value;
}

void SyncSetupInputPanel(GolfApp& app) {
  // Calls the sync without the changed-target test of RefreshInputPanel, so the panel's state is
  // set again on each call.
  if (app.gameSetupScreen != nullptr) static_cast<GameSetupScreen*>(app.gameSetupScreen)->SyncInputPanel();
}

}  // namespace teevale2
