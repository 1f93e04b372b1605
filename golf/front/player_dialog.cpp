/*
 * Lets one seat at a time create, load or delete a stored player. FindHit turns a point into a
 * code and, with a list open, records the row's player as the selection; RunAction then works on
 * that selection and on the seat's entry in the game data. Its outcome tells the caller to start
 * typing a name or that the dialog has closed. Opening the create panel or a list closes the other
 * two, and Draw paints whichever is open.
 */
#include "golf/front/player_dialog.h"

#include <algorithm>
#include <string_view>

#include "golf/engine/golf_app.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// In code order from kCreate on: FindHit adds the index to kCreate, and Draw takes it off again to
// find the pressed picture.
const char* const kButtonNames[PlayerDialog::kButtonCount] = {
    "player_create_on.txr", "player_load_on.txr", "player_ok_on.txr",
    "player_next_on.txr",   "player_prev_on.txr", "player_del_on.txr"};
const char* const kPreviewNames[3] = {"golfer_1_0000.txr", "golfer0000.txr", "golfer_f0000.txr"};
const char* const kIconNames[3] = {"p1_icon.txr", "p2_icon.txr", "p3_icon.txr"};
// How far each golfer's preview stands below the list's first row, so that their feet line up.
constexpr int kPreviewDrop[3] = {4, 7, 0};
// The lists' first row goes no further down than this (four rows show profiles 4 to 7).
constexpr int kLastFirstRow = kProfileCount - PlayerDialog::kRows;

// Makes == compare the characters; two plain pointers would compare addresses.
std::u16string_view Text(const WCHAR* text) { return std::u16string_view(text); }

}  // namespace

// A character outside 0 to 2 gets the first picture, so the index stays within the array.
const TxrPicture* CharacterPicture(const TxrPicture* const (&pictures)[3], int character) {
  return pictures[character >= 0 && character < 3 ? character : 0];
}

void PlayerDialog::FindPictures(GolfDisplay& display) {
  frame_ = display.FindPicture("player_create.txr");
  for (int i = 0; i < kButtonCount; ++i) buttons_[i] = display.FindPicture(kButtonNames[i]);
  menu_ = display.FindPicture("player_load_menu.txr");
  createPanel_ = display.FindPicture("player_list_create.txr");
  loadList_ = display.FindPicture("player_list_load.txr");
  deleteList_ = display.FindPicture("player_list_delete.txr");
  for (int i = 0; i < 3; ++i) {
    previews[i] = display.FindPicture(kPreviewNames[i]);
    icons[i] = display.FindPicture(kIconNames[i]);
  }
}

void PlayerDialog::OpenFor(int dialogSeat) {
  seat = dialogSeat;
  createOpen = 0;
  loadOpen = 0;
}

// Typing with a list open means a new name, so the list gives way to the create panel. With no
// list open, nothing changes.
void PlayerDialog::ShowCreatePanel() {
  if (!loadOpen && !deleteOpen) return;
  loadOpen = 0;
  deleteOpen = 0;
  createOpen = 1;
}

// Players are matched by name, not by profile index. The dialog's own seat and inactive seats do
// not count, so a seat can pick its own player again.
bool PlayerDialog::HeldByAnotherSeat(const GameData& data, const WCHAR* name) const {
  for (int n = 0; n < kSeatCount; ++n) {
    const RoundPlayer& other = data.seats[n];
    if (n != seat && other.active && Text(other.name) == Text(name)) return true;
  }
  return false;
}

int PlayerDialog::FirstFreeProfile(const GameData& data) const {
  for (int i = 0; i < kProfileCount; ++i) {
    if (data.profiles[i].used && !HeldByAnotherSeat(data, data.profiles[i].name)) return i;
  }
  return -1;
}

int PlayerDialog::RowHit(int x, int y) const {
  if (x < kListX || x >= kListX + 70) return -1;
  for (int r = 0; r < kRows; ++r) {
    // A row takes the 16 pixels from top + 1 to top + 16; the lines between two such bands belong
    // to no row.
    const int top = kListY + kRowHeight * r;
    if (y > top && y < top + 17) return r;
  }
  return -1;
}

int PlayerDialog::FindHit(int x, int y, const GameData& data) {
  const GolfDisplay& display = *theApp->display;
  int code = -1;
  for (int i = 0; i < kButtonCount && code == -1; ++i) {
    if (display.HitPicture(x, y, buttons_[i])) code = kCreate + i;
  }
  if (!loadOpen && !deleteOpen) return code;
  // The next and previous buttons scroll an open list.
  if (code == kNextCharacter) code = loadOpen ? kLoadDown : kDeleteDown;
  if (code == kPreviousCharacter) code = loadOpen ? kLoadUp : kDeleteUp;
  const int r = RowHit(x, y);
  if (r == -1) return code;
  // With the list scrolled to 4, row 2 is profile 6.
  const int profile = (loadOpen ? loadFirst : deleteFirst) + r;
  if (profile < kProfileCount && data.profiles[profile].used) {
    // A player held by another seat selects -1, which RunAction answers with the "in use" message
    // when the pen is lifted.
    const int selection = HeldByAnotherSeat(data, data.profiles[profile].name) ? -1 : profile;
    (loadOpen ? loadSelected : deleteSelected) = selection;
  }
  return loadOpen ? kLoadRow : kDeleteRow;
}

// Both lists open on the first player free to take, shown at the top where it can be.
bool PlayerDialog::OpenList(const GameData& data, bool load) {
  const int found = FirstFreeProfile(data);
  if (found == -1) {
    theApp->ShowMessage(load ? u"No player to load" : u"No player to delete", kMessageOk, 0);
    return false;
  }
  // The new list starts on the player found, but no lower than the last first row: player 2 gives
  // first row 2, while player 6 gives 4 and stands in the third row. When none is free, the panels
  // stay as they were.
  createOpen = 0;
  loadOpen = load ? 1 : 0;
  deleteOpen = load ? 0 : 1;
  (load ? loadSelected : deleteSelected) = found;
  (load ? loadFirst : deleteFirst) = std::min(found, kLastFirstRow);
  return true;
}

PlayerDialog::Outcome PlayerDialog::RunAction(int code, GameData& data) {
  RoundPlayer& player = data.seats[seat];
  switch (code) {
    case kCreate:
      createOpen = 1;
      character = 0;
      player.character = 0;
      player.name[0] = 0;
      loadOpen = deleteOpen = 0;
      // The caller points typing at this seat, so the typed name goes straight into player.name,
      // which OK then reads.
      return kTypeName;
    case kLoad:
      // The highlighted player is not taken yet: with the name emptied, OK refuses until a row is
      // tapped.
      if (OpenList(data, true)) player.name[0] = 0;
      return kStay;
    case kOk:
      // OK needs the create panel or the load list open and a name in the seat. With the delete
      // list open it asks to create or load. Each refusal leaves the dialog open.
      if (createOpen && player.name[0] == 0) {
        theApp->ShowMessage(u"Input player's name", kMessageOk, 0);
      } else if ((!createOpen && !loadOpen) || player.name[0] == 0) {
        theApp->ShowMessage(u"Create or load Player", kMessageOk, 0);
      } else if (createOpen) {
        // The name is looked up before the profile is made, so no second one arises under it.
        // After either refusal the typed name stays and can be changed.
        if (data.FindProfile(player.name) != -1) {
          theApp->ShowMessage(u"ID already exists", kMessageOk, 0);
          return kStay;
        }
        const int made = data.CreateProfile(player.name, character);
        if (made == -1) {
          theApp->ShowMessage(u"Playerlist full", kMessageOk, 0);
          return kStay;
        }
        player.profile = made;
        player.character = character;
        Close();
        return kClosed;
      } else {
        loadOpen = 0;
        Close();
        return kClosed;
      }
      return kStay;
    case kNextCharacter:
    case kPreviousCharacter:
      // Adding the count less one steps back without going negative: of 3 characters, 0 gives (0 +
      // 2) % 3 = 2. The count must not be zero.
      character = (character + (code == kNextCharacter ? 1 : data.characterCount - 1)) % data.characterCount;
      player.character = character;
      return kStay;
    case kDelete:
      OpenList(data, false);
      return kStay;
    case kLoadRow:
      if (loadSelected < 0 || loadSelected >= kProfileCount) {
        theApp->ShowMessage(u"Player is already in use", kMessageOk, 0);
        return kStay;
      }
      // Tapping a row already fills the seat with the player's profile, name and character; OK
      // afterwards just closes the dialog.
      player.profile = loadSelected;
      CopyName(player.name, kSeatNameRoom, data.profiles[loadSelected].name);
      player.character = data.profiles[loadSelected].character;
      return kStay;
    case kLoadDown:
    case kLoadUp:
      loadFirst = std::clamp(loadFirst + (code == kLoadDown ? 1 : -1), 0, kLastFirstRow);
      return kStay;
    case kDeleteRow:
      if (deleteSelected < 0 || deleteSelected >= kProfileCount) {
        theApp->ShowMessage(u"Player is in use", kMessageOk, 0);
      } else {
        // Nothing is deleted here: the question carries the profile's index added to the base
        // action code.
        theApp->ShowMessage(u"Delete player", kMessageYesNo, kActionDeleteProfile + deleteSelected);
      }
      return kStay;
    case kDeleteDown:
    case kDeleteUp:
      deleteFirst = std::clamp(deleteFirst + (code == kDeleteDown ? 1 : -1), 0, kLastFirstRow);
      return kStay;
    default:
      return kStay;
  }
}

void PlayerDialog::DrawList(GolfDisplay& display, const GameData& data, int first, int selected, bool loadList) const {
  display.DrawPicture(0, 0, menu_);
  display.DrawPicture(0, 0, loadList ? loadList_ : deleteList_);
  for (int r = 0; r < kRows; ++r) {
    const int profile = first + r;
    if (profile < 0 || profile >= kProfileCount) continue;
    const PlayerProfile& entry = data.profiles[profile];
    const int y = kListY + kRowHeight * r;
    display.WriteText(kListX, y, entry.name);
    // The selected row is written twice, a pixel apart, so that it stands out in bold.
    if (profile == selected) display.WriteText(kListX + 1, y, entry.name);
    // An unused entry gets no icon, though its name is still written.
    if (entry.used) display.DrawPicture(kListX + 67, loadList ? y - 4 : y, CharacterPicture(icons, entry.character));
  }
}

void PlayerDialog::Draw(GolfDisplay& display, const GameData& data, int pressed) const {
  display.DrawPicture(0, 0, frame_);
  if (createOpen) {
    display.DrawPicture(0, 0, menu_);
    display.DrawPicture(0, 0, createPanel_);
    const int c = character >= 0 && character < 3 ? character : 0;
    const TxrPicture* preview = previews[c];
    // Taking off the width and height fixes the right and bottom edges, so golfers of different
    // sizes stand on the same spot.
    display.DrawPictureRle(kListX + 43 - preview->width, kListY + kRowHeight + kPreviewDrop[c] - preview->height, preview);
  } else if (loadOpen) {
    DrawList(display, data, loadFirst, loadSelected, true);
  } else if (deleteOpen) {
    DrawList(display, data, deleteFirst, deleteSelected, false);
  }
  if (pressed >= kCreate && pressed <= kDelete) display.DrawPicture(0, 0, buttons_[pressed - kCreate]);
}

}  // namespace teevale2
