// The game setup screen (ScreenId 5): the seats and which of them the computer plays,
// their names (typed with the input panel), the game mode with the practice kind, the
// skins game and its prize, the course (through the course select screen) and, in pro
// mode, the player dialog in which each seat creates, loads or deletes its player. Its
// play button starts the round.
#pragma once

#include <cstdint>

#include "golf/engine/golf_screen.h"
#include "golf/engine/txr_picture.h"
#include "golf/front/player_dialog.h"
#include "golf/rounds/course_records.h"

namespace teevale2 {

class GolfApp;

class GameSetupScreen : public GolfScreen {
 public:
  // Main codes (1 to 12 are the twelve main pictures in hit order), mode popup items,
  // practice kinds, skins and the prize; the dialog's codes are PlayerDialog's.
  enum Code : int {
    kSeatCpu1 = 1, kSeat1 = 2, kBack = 9, kCourse = 10, kMode = 11, kPlay = 12,
    kPopupNormal = 13, kPopupPractice = 14, kPopupPro = 15,
    kSkins = 31, kPracticeDriving = 32, kPracticePutting = 33, kPrize = 37,
  };
  static constexpr int kMainPictures = 12;
  static constexpr int kNameLimit = 8;
  static constexpr int kPrizeLimit = 4;
  static constexpr int kTypingPrize = 11;

  // `choices` holds the mode, practice kind, course slot and skipped holes that this
  // screen and the course select screen set.
  explicit GameSetupScreen(RoundChoices& choices);

  int Init() override;
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Char(int code) override;
  int Draw(GolfDisplay& display) override;

  int FindHit(int x, int y);
  void RunAction(int code);
  void DrawScreen(GolfDisplay& display);
  // Shows or hides the input panel (and the display's GDI fallback) by the typing target.
  void SyncInputPanel();
  // Syncs only when the typing target changed since the last sync.
  void RefreshInputPanel();

  // Starts the round once play has set everything up: the round screen's StartHole (with
  // the hole map shown except in practice putting) and ShowScreen(1); false when the hole
  // cannot be played. Set by whoever builds the round screen; while it is not set, or
  // when it fails, play says the round is not available.
  bool (*startRound)(GolfApp& app) = nullptr;

  RoundChoices& choices;
  std::int32_t& gameMode;      // GameMode
  std::int32_t& practiceKind;  // 0 driving range, 1 putting green
  std::int32_t pressed = -1;
  std::int32_t typingTarget = -1;  // -1 none, 0-3 a seat's name, 11 the prize
  std::int32_t panelTarget = -1;   // the target last handed to the input panel
  std::int32_t modePopupOpen = 0;
  WCHAR prize[kPrizeLimit + 1] = u"0";
  PlayerDialog dialog;

 private:
  void EndTyping();
  void RunSeatCode(int code);
  void Play();
  void DrawSeats(GolfDisplay& display);
  // Two or more active seats, none played by the computer: the skins game is offered.
  bool SkinsOffered() const;

  const TxrPicture* backdrop_ = nullptr;
  const TxrPicture* background_ = nullptr;
  const TxrPicture* main_[kMainPictures] = {};  // in hit order: seat n CPU, seat n, back, course, mode, play
  const TxrPicture* skinsOn_ = nullptr;
  const TxrPicture* skinsOff_ = nullptr;
  const TxrPicture* skinsPrize_ = nullptr;
  const TxrPicture* modePractice_ = nullptr;
  const TxrPicture* modePro_ = nullptr;
  const TxrPicture* popup_ = nullptr;
  const TxrPicture* popupItems_[3] = {};  // normal, practice, pro
  const TxrPicture* practiceSub_ = nullptr;
  const TxrPicture* practiceKinds_[2] = {};  // driving range, putting green
};

// The link the window procedure calls on every paint of the setup screen.
void SyncSetupInputPanel(GolfApp& app);
// The skins prize a stroke, the setup screen's prize text as a number (0 without one).
int SetupSkinsPrize();

}  // namespace teevale2
