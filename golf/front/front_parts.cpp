/*
 * Gives the front-end screens guarded access to the round's data through theApp, and shared steps
 * for finding, drawing and measuring. TextWidth and TextLineHeight measure in the back buffer's
 * device context, so their results hold for the font selected there at that moment. Fitted,
 * ShortenedName and WriteFlowing build on TextWidth to decide where to cut or break.
 */
#include "golf/front/front_parts.h"

#include <algorithm>

#include "golf/front/course_select_screen.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"

namespace teevale2 {

GameData* TheGameData() { return theApp != nullptr ? theApp->gameData : nullptr; }

RoundChoices* Choices() { return TheRoundChoices(); }

const CourseSelectScreen* Courses() {
  return theApp != nullptr ? static_cast<const CourseSelectScreen*>(theApp->courseSelectScreen) : nullptr;
}

std::vector<int> UsedSlots() {
  std::vector<int> used;
  if (const CourseSelectScreen* courses = Courses()) {
    // The walk ends at -1; without the course select screen the list stays empty.
    for (int slot = courses->FirstUsedSlot(); slot != -1; slot = courses->NextUsedSlotAfter(slot)) used.push_back(slot);
  }
  return used;
}

const CourseSlot* SlotAt(int slot) {
  RoundChoices* choices = Choices();
  if (choices == nullptr || slot < 0 || slot >= kCourseSlotCount) return nullptr;
  return &choices->slots[slot];
}

std::vector<const TxrPicture*> FindPictures(GolfDisplay& display, std::initializer_list<const char*> names) {
  std::vector<const TxrPicture*> pictures;
  for (const char* name : names) pictures.push_back(display.FindPicture(name));
  return pictures;
}

// Where buttons overlap, the earlier one in the list wins. The index returned is the code
// DrawPressed takes, and -1 draws nothing there.
int FirstHit(const GolfDisplay& display, const std::vector<const TxrPicture*>& buttons, int x, int y) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (display.HitPicture(x, y, buttons[i])) return static_cast<int>(i);
  }
  return -1;
}

void DrawFrontBackground(GolfDisplay& display, const TxrPicture* background) {
  display.DrawPicture(0, 0, theApp->messagePictures[kEtcBack]);
  display.DrawPictureRle(0, 0, background);
}

void DrawPressed(GolfDisplay& display, const std::vector<const TxrPicture*>& buttons, int code) {
  if (code >= 0 && code < static_cast<int>(buttons.size())) display.DrawPicture(0, 0, buttons[static_cast<std::size_t>(code)]);
}

DarkInk::DarkInk(GolfDisplay& display) : display_(display) { display_.SetTextInk(RGB(49, 49, 49)); }

// Sets the light ink outright instead of the one found before, so a DarkInk ending inside another
// leaves the outer one's remaining text light.
DarkInk::~DarkInk() { display_.SetTextInk(RGB(241, 241, 241)); }

void WriteAt(GolfDisplay& display, int x, int y, const std::u16string& text) { display.WriteText(x, y, text.c_str()); }

int TextWidth(GolfDisplay& display, const std::u16string& text) {
  SIZE size{};
  GetTextExtentPoint32W(display.backDc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int TextLineHeight(GolfDisplay& display) {
  SIZE size{};
  GetTextExtentPoint32W(display.backDc, u"Ag", 2, &size);
  return size.cy;
}

std::u16string Fitted(GolfDisplay& display, const std::u16string& text, int width) {
  std::u16string fitted = text;
  while (!fitted.empty() && TextWidth(display, fitted) > width) fitted.pop_back();
  return fitted;
}

std::u16string ShortenedName(GolfDisplay& display, const std::u16string& text, int width) {
  std::vector<std::u16string> words;
  for (std::size_t at = 0; at < text.size();) {
    // With no space left, find gives npos and min turns it into the text's end; the test below
    // drops the empty words that doubled spaces make.
    const std::size_t space = std::min(text.find(u' ', at), text.size());
    if (space > at) words.push_back(text.substr(at, space - at));
    at = space + 1;
  }
  auto joined = [&] {
    std::u16string line;
    for (const std::u16string& word : words) line += (line.empty() ? u"" : u" ") + word;
    return line;
  };
  std::u16string line = joined();
  // With three words i takes 2 and then 1, so the first word keeps its letters here, and the loop
  // stops as soon as the line fits.
  for (std::size_t i = words.size(); i-- > 1 && TextWidth(display, line) > width;) {
    words[i] = words[i].substr(0, 1) + u".";
    line = joined();
  }
  return Fitted(display, line, width);
}

int WriteFlowing(GolfDisplay& display, int x, int y, int right, const std::vector<std::u16string>& pieces) {
  std::u16string line;
  for (const std::u16string& piece : pieces) {
    // A piece wider than the whole room still goes on an empty line and runs past right, as
    // breaking before it would gain nothing.
    if (!line.empty() && x + TextWidth(display, line + piece) > right) {
      WriteAt(display, x, y, line);
      y += TextLineHeight(display);
      line = piece.substr(std::min(piece.find_first_not_of(u' '), piece.size()));
    } else {
      line += piece;
    }
  }
  WriteAt(display, x, y, line);
  return y;
}

// The name needs no terminator when it fills the whole room.
std::u16string NameText(const WCHAR* name, int room) {
  int length = 0;
  while (length < room && name[length] != 0) ++length;
  return std::u16string(name, static_cast<std::size_t>(length));
}

}  // namespace teevale2
