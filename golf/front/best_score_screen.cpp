/*
 * Shows one course's record tables and pages through the used slots of the course select screen. A
 * pen press only stores the code of the button hit; the release acts on it and asks for a redraw,
 * without which Draw returns at once. While shownSlot is -1, Update looks for the first used slot,
 * and Draw falls back to the same slot without storing it.
 */
#include "golf/front/best_score_screen.h"

#include "golf/front/front_parts.h"
#include "golf/front/course_select_screen.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/round_rules.h"

namespace teevale2 {

namespace {

constexpr int kTextRight = 226;  // the card's inner edge

}  // namespace


const TxrPicture* GolferIcon(const std::vector<const TxrPicture*>& icons, int character) {
  // Index 0 is read for a character out of range, so the list must hold at least one icon.
  return icons[character >= 0 && character < static_cast<int>(icons.size()) ? static_cast<std::size_t>(character) : 0];
}

std::vector<const TxrPicture*> FindGolferIcons(GolfDisplay& display) {
  return FindPictures(display, {"p1_icon.txr", "p2_icon.txr", "p3_icon.txr"});
}

BestScoreScreen::BestScoreScreen() {
  GolfDisplay& display = *theApp->display;
  background_ = display.FindPicture("lfbest_score.txr");
  // The order must follow Code, because PenUp compares the number FirstHit gives for this list
  // with those values.
  buttons_ = FindPictures(display, {"best_score_next_on.txr", "best_score_prev_on.txr", "best_score_back_on.txr",
                                    "best_score_view_pro_on.txr"});
  normalViewOff_ = display.FindPicture("best_score_view_normal_off.txr");
  normalViewOn_ = display.FindPicture("best_score_view_normal_on.txr");
  icons_ = FindGolferIcons(display);
}

int BestScoreScreen::Enter(int id) {
  (void)id;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int BestScoreScreen::Update() {
  if (shownSlot == -1 && Courses() != nullptr) shownSlot = Courses()->FirstUsedSlot();
  return 0;
}

int BestScoreScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = FirstHit(*theApp->display, buttons_, x, y);
  if (pressedCode != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int BestScoreScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  // Cleared before the redraw is requested, so that the next frame shows no button held down.
  pressedCode = -1;
  const CourseSelectScreen* courses = Courses();
  if (code == kNextCode && courses != nullptr) shownSlot = courses->NextUsedSlot(shownSlot);
  if (code == kPreviousCode && courses != nullptr) shownSlot = courses->PreviousUsedSlot(shownSlot);
  if (code == kBackCode) theApp->ShowScreen(kScreenBack);
  if (code == kViewCode) view = view == 1 ? 0 : 1;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int BestScoreScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  DrawFrontBackground(display, background_);
  int slotIndex = shownSlot == -1 && Courses() != nullptr ? Courses()->FirstUsedSlot() : shownSlot;
  bool pro = view == 1;
  if (!pro) display.DrawPicture(0, 0, normalViewOff_);
  if (const CourseSlot* slot = SlotAt(slotIndex)) {
    DarkInk ink(display);
    WriteAt(display, 115, 36, Fitted(display, NameText(slot->name, kLongNameRoom), kTextRight - 115));
    const RecordTable& scores = slot->tables[pro ? kProScores : kNormalScores];
    const RecordTable& drives = slot->tables[pro ? kProDrives : kNormalDrives];
    for (int row = 0; row < kRecordEntries; ++row) {
      // Both tables share one row loop, scores from y 55 and drives from y 179, 20 pixels apart:
      // row 2 writes at y 95 and y 219.
      for (const auto& [table, y] : {std::pair{&scores, 55 + 20 * row}, std::pair{&drives, 179 + 20 * row}}) {
        const CourseRecordEntry& entry = table->entries[row];
        // A value below 1 marks an entry nobody has filled yet.
        if (entry.value < 1) {
          WriteAt(display, 39, y, u"Empty");
          continue;
        }
        // The name stops 3 pixels short of what follows it: 44 pixels wide before the icon at x 86
        // in the pro view, 64 before the number at x 106 in the normal one.
        WriteAt(display, 39, y, Fitted(display, NameText(entry.name, kLongNameRoom), (pro ? 86 : 106) - 39 - 3));
        if (pro) display.DrawPicture(86, y, GolferIcon(icons_, entry.character));
        WriteAt(display, 106, y, NumberText(entry.value));
      }
    }
  }
  // The view button has its own pressed picture in the normal view, as the one in buttons_ belongs
  // to the pro view.
  if (pressedCode == kViewCode && !pro) {
    display.DrawPicture(0, 0, normalViewOn_);
  } else {
    DrawPressed(display, buttons_, pressedCode);
  }
  return 0;
}

}  // namespace teevale2
