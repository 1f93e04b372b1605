/*
 * Draws the profile that proRecordProfile in the game data points to, so that index and
 * proRecordFromRound have to be set before the screen is shown. The course rows are a window of
 * kCourseRows entries on the list from UsedSlots, starting at firstShown, which PenUp moves by
 * one. PenDown only records a code and PenUp carries it out. Changes show up through kRedrawFrame
 * in theApp->redrawFlags, without which Draw returns at once.
 */
#include "golf/front/pro_record_screen.h"

#include "golf/front/front_parts.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_rules.h"

namespace teevale2 {

namespace {

// The categories shown on each line with their labels (albatross and triple bogey are
// counted but not shown).
struct ShownCategory {
  const char16_t* label;
  int category;
};
// Each label holds the opening bracket; CategoryPieces adds the numbers and the closing one. The
// number beside it indexes both categoryCounts and categoryTotals.
constexpr ShownCategory kCategoryLines[2][3] = {
    {{u"Hall in one(", 0}, {u"  Eagle(", 2}, {u"  Birdie(", 3}},
    {{u"Par(", 4}, {u"  Bogey(", 5}, {u"  Double Bogey(", 6}},
};

constexpr int kTextRight = 226;  // the card's inner edge

int UsedSlotCount() { return static_cast<int>(UsedSlots().size()); }

// Null when there is no game data or the index is out of range; Draw then leaves out the name, the
// counts and the course rows.
const PlayerProfile* ShownProfile() {
  GameData* data = TheGameData();
  if (data == nullptr || data->proRecordProfile < 0 || data->proRecordProfile >= kProfileCount) return nullptr;
  return &data->profiles[data->proRecordProfile];
}

}  // namespace

// With a round count of 1 and a total of 7 the eagle piece ends in "Eagle(1/7)", or in "Eagle(7)"
// when `fromRound` is false. `line` must be 0 or 1, as it indexes kCategoryLines directly.
std::vector<std::u16string> CategoryPieces(const PlayerProfile& profile, bool fromRound, int line) {
  std::vector<std::u16string> pieces;
  for (const ShownCategory& shown : kCategoryLines[line]) {
    std::u16string piece = shown.label;
    if (fromRound) piece += NumberText(profile.categoryCounts[shown.category]) + u"/";
    pieces.push_back(piece + NumberText(profile.categoryTotals[shown.category]) + u")");
  }
  return pieces;
}

std::u16string CategoryLine(const PlayerProfile& profile, bool fromRound, int line) {
  std::u16string text;
  for (const std::u16string& piece : CategoryPieces(profile, fromRound, line)) text += piece;
  return text;
}

ProRecordScreen::ProRecordScreen() {
  GolfDisplay& display = *theApp->display;
  background_ = display.FindPicture("lfbest_pro.txr");
  backButton_ = display.FindPicture("best_pro_back_on.txr");
  scrollBar_ = display.FindPicture("best_pro_scroll.txr");
  scrollDown_ = display.FindPicture("best_pro_scroll_downon.txr");
  scrollUp_ = display.FindPicture("best_pro_scroll_upon.txr");
}

// firstShown is left alone here, so the course list keeps its scroll position between visits.
int ProRecordScreen::Enter(int id) {
  (void)id;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

// The scroll areas answer only when there are more courses than rows.
int ProRecordScreen::FindHit(int x, int y) const {
  const GolfDisplay& display = *theApp->display;
  int code = display.HitPicture(x, y, backButton_) ? kBackCode : -1;
  if (UsedSlotCount() > kCourseRows) {
    if (display.HitPicture(x, y, scrollDown_)) {
      code = kScrollDownCode;
    } else if (display.HitPicture(x, y, scrollUp_)) {
      code = kScrollUpCode;
    }
  }
  return code;
}

int ProRecordScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = FindHit(x, y);
  if (pressedCode != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int ProRecordScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  pressedCode = -1;
  if (code == kBackCode) theApp->ShowScreen(kScreenBack);
  // Scrolling down stops once the last course is in the bottom row: with 7 courses firstShown goes
  // 0, 1, 2 and stays there, as 5 < 7 - 2 is false.
  if (code == kScrollDownCode && kCourseRows < UsedSlotCount() - firstShown) ++firstShown;
  if (code == kScrollUpCode && firstShown > 0) --firstShown;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int ProRecordScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  DrawFrontBackground(display, background_);
  std::vector<int> used = UsedSlots();
  if (static_cast<int>(used.size()) > kCourseRows) {
    display.DrawPicture(0, 0, scrollBar_);
    if (pressedCode == kScrollDownCode) display.DrawPicture(0, 0, scrollDown_);
    if (pressedCode == kScrollUpCode) display.DrawPicture(0, 0, scrollUp_);
  }
  if (const PlayerProfile* profile = ShownProfile()) {
    DarkInk ink(display);
    // A profile was found, so the game data is known to be there. Only the value 1 adds the
    // round's counts.
    bool fromRound = TheGameData()->proRecordFromRound == 1;
    WriteAt(display, 48, 55, Fitted(display, NameText(profile->name, kLongNameRoom), kTextRight - 48));
    // The two lines run on as one, wrapping between categories, where the screen is too
    // narrow for them.
    std::vector<std::u16string> pieces = CategoryPieces(*profile, fromRound, 0);
    for (const std::u16string& piece : CategoryPieces(*profile, fromRound, 1)) {
      // The fourth piece, "Par(", has no leading spaces because it starts a line in the table.
      // Here it follows the birdies, so it gets the two spaces that keep them apart.
      pieces.push_back(pieces.size() == 3 ? u"  " + piece : piece);
    }
    WriteFlowing(display, 17, 95, kTextRight, pieces);
    for (int row = 0; row < kCourseRows; ++row) {
      std::size_t place = static_cast<std::size_t>(firstShown + row);
      if (firstShown < 0 || place >= used.size()) break;
      // The list holds slot numbers, and bestScore and bestDrive are indexed by slot, not by place
      // in the list.
      int slot = used[place];
      int y = 182 + 20 * row;
      WriteAt(display, 21, y, ShortenedName(display, NameText(SlotAt(slot)->name, kLongNameRoom), 114 - 21 - 4));
      WriteAt(display, 114, y, NumberText(profile->bestScore[slot]));
      WriteAt(display, 162, y, NumberText(profile->bestDrive[slot]));
    }
  }
  if (pressedCode == kBackCode) display.DrawPicture(0, 0, backButton_);
  return 0;
}

}  // namespace teevale2
