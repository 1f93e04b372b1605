/*
 * Keeps the table of courses and lets the player choose one and the holes to play. The constructor
 * clears the slots, loads the program's own course and then reads the records. The slots point at
 * pictures held in this object, so it must outlive their use. A pen press stores the code found by
 * FindHit, the release hands it to RunAction, and DrawScreen paints the outcome from the shared
 * RoundChoices. PutCourseInPlay passes the current choice on to the engine through gInputs.
 */
#include "golf/front/course_select_screen.h"

#include <span>

#include "golf/engine/golf_app.h"
#include "golf/engine/round_inputs.h"
#include "handheld/resources.h"

namespace teevale2 {

namespace {

// In the order of Code 0 to 3, since FindHit returns the index of the button hit as its code.
const char* const kButtonNames[4] = {"cselect_prev_on.txr", "cselect_next_on.txr", "cselect_hole_sel_on.txr",
                                     "cselect_ok_on.txr"};

// The hole page: two columns of nine cells, holes 1-9 on the left.
constexpr int kCellLeft = 10, kCellTop = 159, kCellWidth = 60, kCellHeight = 10;
// The played-hole mark sits one row lower than the cell's hit area starts.
constexpr int kMarkTop = 160;
constexpr int kResetMarkX = 141, kResetMarkY = 240;

// The description box: 11 pixels in from either side, 161 to 277 down.
constexpr int kDescriptionLeft = 11, kDescriptionTop = 161, kDescriptionHeight = 117;

std::int32_t ReadInt(const std::uint8_t* p) { return ReadLe32(p); }

// Copies a little-endian UTF-16 field of `units` into `room`, stopping at its terminator
// and always leaving one.
void CopyText(WCHAR* room, int roomUnits, const std::uint8_t* field, int units) {
  int n = 0;
  for (; n < units && n < roomUnits - 1; ++n) {
    // Joined byte by byte, so the field needs no alignment inside the resource.
    const WCHAR c = static_cast<WCHAR>(field[2 * n] | field[2 * n + 1] << 8);
    if (c == 0) break;
    room[n] = c;
  }
  room[n] = 0;
}

}  // namespace

int CourseSelectScreen::FirstUsedSlot() const { return NextUsedSlotAfter(-1); }

int CourseSelectScreen::NextUsedSlotAfter(int s) const {
  // Any s below -1 is treated like -1, so the search never starts at a negative index.
  for (int i = s < -1 ? 0 : s + 1; i < kCourseSlotCount; ++i) {
    if (choices.slots[i].used) return i;
  }
  return -1;
}

// Both walks start at the neighbour of `s` and look at all 24 slots, `s` last.
int CourseSelectScreen::NextUsedSlot(int s) const {
  for (int step = 1; step <= kCourseSlotCount; ++step) {
    const int i = ((s + step) % kCourseSlotCount + kCourseSlotCount) % kCourseSlotCount;
    if (choices.slots[i].used) return i;
  }
  return -1;
}

int CourseSelectScreen::PreviousUsedSlot(int s) const {
  for (int step = 1; step <= kCourseSlotCount; ++step) {
    // The remainder of a negative number is negative in C++, so 24 is added before the second
    // remainder: from slot 0, step 1 gives -1, then 23.
    const int i = ((s - step) % kCourseSlotCount + kCourseSlotCount) % kCourseSlotCount;
    if (choices.slots[i].used) return i;
  }
  return -1;
}

void PutCourseInPlay(const RoundChoices& choices) {
  gInputs.gameMode = choices.gameMode;
  gInputs.practiceKind = choices.practiceKind;
  const int s = choices.currentSlot;
  // Without a usable slot the engine gets an empty record, so that it does not keep the pointers
  // of the course played before.
  if (s < 0 || s >= kCourseSlotCount || !choices.slots[s].used) {
    gInputs.course = CourseInPlay{};
    return;
  }
  const CourseSlot& slot = choices.slots[s];
  // The par, yards and sky are handed over as pointers, not copies: the slot and its pictures must
  // stay in place while the engine uses them.
  gInputs.course = CourseInPlay{slot.module, slot.par, slot.yards, slot.sky};
}

CourseSelectScreen::CourseSelectScreen(RoundChoices& roundChoices) : choices(roundChoices) {
  CourseSelectScreen::Init();
  // The clearing has to come before LoadCourses, or it would wipe the course just loaded.
  ClearAllSlots(choices);
  LoadCourses();
  // A missing "\demo.lst" is created from the cleared tables; the loaded courses stay.
  ReadRecords(choices);
  usedSlots = CountUsedSlots();
  choices.currentSlot = 0;
  holePageOpen = 0;
  SelectHoleOneAlone();
}

int CourseSelectScreen::Init() {
  GolfDisplay& display = *theApp->display;
  backdrop_ = display.FindPicture("etc_back.txr");
  background_ = display.FindPicture("lfcourse_select.txr");
  for (int i = 0; i < 4; ++i) buttons_[i] = display.FindPicture(kButtonNames[i]);
  holeMenu_ = display.FindPicture("course_hole_menu.txr");
  holeMark_ = display.FindPicture("course_hole_menu_on.txr");
  holeReset_ = display.FindPicture("course_hole_reset.txr");
  pressed = -1;
  return 0;
}

const TxrPicture* CourseSelectScreen::ReadPicture(HMODULE module, int id, std::optional<TxrPicture>& into) {
  std::size_t size = 0;
  const std::uint8_t* bytes = LoadFileResource(module, id, &size);
  // Emptied first, so that a missing or unusable resource gives null and not the picture read
  // before. The pointer returned leads into this optional and is good only until the next read
  // into it.
  into.reset();
  if (bytes != nullptr) into = ReadTxrPicture(std::span<const std::uint8_t>(bytes, size));
  return into ? &*into : nullptr;
}

bool CourseSelectScreen::LoadCourse(HMODULE module) {
  std::size_t size = 0;
  const std::uint8_t* d = LoadFileResource(module, kCourseDescriptorId, &size);
  if (d == nullptr || size < static_cast<std::size_t>(kCourseDescriptorBytes)) return false;
  const std::int32_t s = ReadInt(d + 64);
  // The size and slot checks come before the first write, so a refused module leaves the table as
  // it was.
  if (s < 0 || s >= kCourseSlotCount) return false;
  CourseSlot& slot = choices.slots[s];
  slot.used = 1;
  CopyText(slot.name, kLongNameRoom, d, kLongNameRoom);
  slot.module = module;
  for (int i = 0; i < kHoleCount; ++i) {
    slot.par[i] = ReadInt(d + 68 + 4 * i);
    slot.yards[i] = ReadInt(d + 140 + 4 * i);
  }
  // The fields lie back to back: the slot number at 64, 18 pars from 68, 18 yards from 140, and
  // 320 text units from 212, which end at 212 + 640 = 852, the full descriptor size.
  CopyText(slot.description, kDescriptionRoom, d + 212, kDescriptionRoom);
  SlotPictures& pictures = slotPictures_[static_cast<std::size_t>(s)];
  slot.sky = ReadPicture(module, kSkyId, pictures.sky);
  slot.coursePicture = ReadPicture(module, kCoursePictureId, pictures.course);
  slot.titlePicture = ReadPicture(module, kCourseTitleId, pictures.title);
  for (int i = 0; i < kHoleCount; ++i) {
    slot.holeThumbnails[i] = ReadPicture(module, kFirstThumbnailId + i, pictures.thumbnails[static_cast<std::size_t>(i)]);
  }
  return true;
}

void CourseSelectScreen::LoadCourses() { LoadCourse(handheld::ProgramInstance()); }

int CourseSelectScreen::CountUsedSlots() const {
  int count = 0;
  for (const CourseSlot& slot : choices.slots) count += slot.used != 0;
  return count;
}

// In holeSkip 1 leaves a hole out and 0 plays it.
void CourseSelectScreen::SelectHoleOneAlone() {
  for (std::int32_t& skip : choices.holeSkip) skip = 1;
  choices.holeSkip[0] = 0;
}

int CourseSelectScreen::Enter(int) {
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int CourseSelectScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressed = FindHit(x, y);
  if (pressed != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int CourseSelectScreen::PenUp(int, int) {
  // The action depends on where the pen went down; the position of the release is not looked at.
  if (pressed != -1) RunAction(pressed);
  pressed = -1;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int CourseSelectScreen::Draw(GolfDisplay& display) {
  if (theApp->redrawFlags & kRedrawFrame) DrawScreen(display);
  return 0;
}

// Returns the code under the point, or -1. Hole cells and the reset button count only while the
// hole page is open. They are tested after the four buttons and override them where areas overlap,
// with reset winning over everything.
int CourseSelectScreen::FindHit(int x, int y) const {
  const GolfDisplay& display = *theApp->display;
  int code = -1;
  for (int i = 0; i < 4 && code == -1; ++i) {
    if (display.HitPicture(x, y, buttons_[i])) code = i;
  }
  if (!holePageOpen) return code;
  for (int i = 0; i < kHoleCount; ++i) {
    // Cell 10 (hole 11) falls in column 1, row 1: its left edge is 10 + 60 = 70, its top 159 + 10
    // = 169, and its code 14.
    const int left = kCellLeft + kCellWidth * (i / 9);
    const int top = kCellTop + kCellHeight * (i % 9);
    if (x >= left && x < left + kCellWidth && y >= top && y < top + kCellHeight) code = kFirstHoleCell + i;
  }
  if (display.HitPicture(x, y, holeReset_)) return kReset;
  return code;
}

void CourseSelectScreen::RunAction(int code) {
  switch (code) {
    case kPrevious:
    case kNext: {
      const int s = code == kPrevious ? PreviousUsedSlot(choices.currentSlot) : NextUsedSlot(choices.currentSlot);
      // With no course loaded at all there is nowhere to go: the slot stays.
      if (s != -1) choices.currentSlot = s;
      return;
    }
    case kHolePage:
      holePageOpen = !holePageOpen;
      // Opening the page discards the earlier selection; closing it keeps the holes just picked.
      if (holePageOpen) SelectHoleOneAlone();
      return;
    case kOk:
      // One hole to play is enough to go on; with all of them skipped the player gets the message
      // and stays here.
      for (std::int32_t skip : choices.holeSkip) {
        if (skip == 0) {
          theApp->ShowScreen(kGameSetupScreen);
          return;
        }
      }
      theApp->ShowMessage(u"Select a hall", kMessageOk, 0);
      return;
    case kReset: {
      bool anySkipped = false;
      for (std::int32_t skip : choices.holeSkip) anySkipped = anySkipped || skip != 0;
      // If any hole is left out, all are selected; if none is, all are left out. Pressing twice
      // from a partial selection therefore ends with no hole selected.
      for (std::int32_t& skip : choices.holeSkip) skip = anySkipped ? 0 : 1;
      return;
    }
    default:
      // Cell codes run from 4 to 21, clear of kReset at 25, and each press flips its hole.
      if (code >= kFirstHoleCell && code < kFirstHoleCell + kHoleCount) {
        std::int32_t& skip = choices.holeSkip[code - kFirstHoleCell];
        skip = skip ? 0 : 1;
      }
      return;
  }
}

void CourseSelectScreen::DrawScreen(GolfDisplay& display) {
  display.DrawPicture(0, 0, backdrop_);
  display.DrawPictureRle(0, 0, background_);
  const int s = choices.currentSlot;
  const CourseSlot* slot = s >= 0 && s < kCourseSlotCount ? &choices.slots[s] : nullptr;
  if (slot != nullptr && slot->coursePicture != nullptr) display.DrawPicture(0, 0, slot->coursePicture);
  if (holePageOpen) {
    display.DrawPicture(0, 0, holeMenu_);
    display.DrawPicture(0, 0, holeReset_);
    for (int i = 0; i < kHoleCount; ++i) {
      if (choices.holeSkip[i] == 0) {
        display.DrawPicture(kCellLeft + kCellWidth * (i / 9), kMarkTop + kCellHeight * (i % 9), holeMark_);
      }
    }
    // The reset button has no pressed picture of its own, so the hole mark is drawn on it while it
    // is held.
    if (pressed == kReset) display.DrawPicture(kResetMarkX, kResetMarkY, holeMark_);
  } else if (slot != nullptr) {
    display.SetTextInk(RGB(49, 49, 49));
    display.SetTextBox(kDescriptionLeft, kDescriptionTop, display.viewport[2] - 2 * kDescriptionLeft, kDescriptionHeight);
    display.WriteText(0, 0, slot->description);
    // Text box and ink belong to the display, so they are set back to the whole viewport and the
    // light colour; otherwise later text would be confined to the description box.
    display.SetTextBox(display.viewport[0], display.viewport[1], display.viewport[2], display.viewport[3]);
    display.SetTextInk(RGB(241, 241, 241));
  }
  // Only codes 0 to 3 index buttons_; a held hole cell or reset would read past its end.
  if (pressed >= kPrevious && pressed <= kOk) display.DrawPicture(0, 0, buttons_[pressed]);
  display.MarkAllDirty();
}

}  // namespace teevale2
