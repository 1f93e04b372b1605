// The pro player dialog of the setup screen: in pro mode each seat plays as a player of
// the player list, which the seat creates (a name and a golfer), loads or deletes here.
// This file holds the dialog's state, its taps and its drawing; the setup screen owns it
// and hands it the codes that belong to it.
#pragma once

#include <cstdint>

#include "golf/engine/txr_picture.h"
#include "handheld/types.h"

namespace teevale2 {

class GameData;
class GolfDisplay;
struct RoundPlayer;

class PlayerDialog {
 public:
  // Dialog codes: the six buttons, the list rows and the list scrolls.
  enum Code : int {
    kCreate = 20, kLoad = 21, kOk = 22, kNextCharacter = 23, kPreviousCharacter = 24, kDelete = 25,
    kLoadRow = 27, kLoadDown = 140, kLoadUp = 141, kDeleteRow = 170, kDeleteDown = 171, kDeleteUp = 172,
  };
  static constexpr int kButtonCount = 6;
  static constexpr int kRows = 4;
  static constexpr int kRowHeight = 18;
  static constexpr int kListX = 151, kListY = 212;

  void FindPictures(GolfDisplay& display);

  // The code of a tap with the dialog open (-1 for none). A tap on a list row also selects
  // that row's profile when it is used (-1 when another active seat holds that name).
  int FindHit(int x, int y, const GameData& data);
  // What the setup screen does after a dialog code.
  enum Outcome : int { kStay = 0, kTypeName = 1, kClosed = 2 };
  // Runs a dialog code for the dialog seat.
  Outcome RunAction(int code, GameData& data);
  // Draws the dialog; `pressed` is the screen's pressed code.
  void Draw(GolfDisplay& display, const GameData& data, int pressed) const;

  // Opens the dialog for a seat with no panel open.
  void OpenFor(int seat);
  void Close() { seat = -1; }
  bool IsOpen() const { return seat != -1; }
  // Typing into a name opens the create panel in place of a list.
  void ShowCreatePanel();

  std::int32_t seat = -1;  // the dialog seat, -1 when closed
  std::int32_t createOpen = 0;
  std::int32_t character = 0;  // the new profile's golfer
  std::int32_t loadOpen = 0;
  std::int32_t loadFirst = 0;
  std::int32_t loadSelected = -1;
  std::int32_t deleteOpen = 0;
  std::int32_t deleteFirst = 0;
  std::int32_t deleteSelected = -1;

  // The golfer previews and icons, by golfer character.
  const TxrPicture* previews[3] = {};
  const TxrPicture* icons[3] = {};

 private:
  // The first used profile that no other active seat holds, or -1.
  int FirstFreeProfile(const GameData& data) const;
  // Whether an active seat other than the dialog's holds a player of this name.
  bool HeldByAnotherSeat(const GameData& data, const WCHAR* name) const;
  int RowHit(int x, int y) const;
  // Opens the load (or delete) list on the first free player; false, with the message
  // that says so, when there is none.
  bool OpenList(const GameData& data, bool load);
  void DrawList(GolfDisplay& display, const GameData& data, int first, int selected, bool loadList) const;

  const TxrPicture* frame_ = nullptr;
  const TxrPicture* buttons_[kButtonCount] = {};
  const TxrPicture* menu_ = nullptr;
  const TxrPicture* createPanel_ = nullptr;
  const TxrPicture* loadList_ = nullptr;
  const TxrPicture* deleteList_ = nullptr;
};

// The icon of a golfer character, drawn for character values out of range as character 0.
const TxrPicture* CharacterPicture(const TxrPicture* const (&pictures)[3], int character);

}  // namespace teevale2
