// What the record screens (load and save, score card, finish, best score, pro record, pro
// list) share: the backdrop under their background, their button pictures that are at once
// the hit areas and the pressed looks, dark text written at a point, and the round's data
// they read.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "golf/engine/golf_app.h"

namespace teevale2 {

class CourseSelectScreen;
class GameData;
struct CourseSlot;
struct RoundChoices;

// The game data and the course slots with the round's choices; null until start-up has
// built them (the screens are built before them).
GameData* TheGameData();
RoundChoices* Choices();
// The course select screen, which steps through the used course slots; null when it was
// not built.
const CourseSelectScreen* Courses();
// The used course slots in slot order.
std::vector<int> UsedSlots();
// The course slot `slot`, or null when it lies outside the table.
const CourseSlot* SlotAt(int slot);

// Looks up each name in the picture pack (a missing name ends the program).
std::vector<const TxrPicture*> FindPictures(GolfDisplay& display, std::initializer_list<const char*> names);

// The first picture that holds the point, as its index, or -1.
int FirstHit(const GolfDisplay& display, const std::vector<const TxrPicture*>& buttons, int x, int y);

// The backdrop "etc_back.txr" and a screen's run-length background over it.
void DrawFrontBackground(GolfDisplay& display, const TxrPicture* background);

// The pressed button's picture, when `code` is one of the buttons.
void DrawPressed(GolfDisplay& display, const std::vector<const TxrPicture*>& buttons, int code);

// Text on the front-end screens is dark; the display's light ink comes back afterwards.
class DarkInk {
 public:
  explicit DarkInk(GolfDisplay& display);
  ~DarkInk();
  DarkInk(const DarkInk&) = delete;
  DarkInk& operator=(const DarkInk&) = delete;

 private:
  GolfDisplay& display_;
};

// Writes `text` with its top left corner at (x, y).
void WriteAt(GolfDisplay& display, int x, int y, const std::u16string& text);

// The width and line height of `text` in the screen font.
int TextWidth(GolfDisplay& display, const std::u16string& text);
int TextLineHeight(GolfDisplay& display);
// `text` cut to fit `width` pixels (a name that would run into the next column).
std::u16string Fitted(GolfDisplay& display, const std::u16string& text, int width);
// A name of several words made to fit `width`: its later words shortened to their
// initials one at a time from the last ("Larkspur Downs" becomes "Larkspur D."), and only
// then cut.
std::u16string ShortenedName(GolfDisplay& display, const std::u16string& text, int width);
// Writes the pieces at (x, y) one after another, starting a new line (one line height
// down, the piece's leading spaces dropped) before a piece that would pass `right`.
// Returns the top of the last line written.
int WriteFlowing(GolfDisplay& display, int x, int y, int right, const std::vector<std::u16string>& pieces);

// A name kept in a fixed room, up to its terminator or the room's end.
std::u16string NameText(const WCHAR* name, int room);

}  // namespace teevale2
