/*
 * Runs the list of saved rounds for its derived screens, which supply the action, the rows that
 * may be chosen and an overlay. PenDown stores the code from FindHit and PenUp carries it out: a
 * row only changes selectedSlot, while the action button calls RunAction, which works on that
 * slot. Draw then shows the chosen slot's details below the list. Taps and Enter ask for drawing
 * through kRedrawFrame, and Draw does nothing without it.
 */
#include "golf/front/saved_round_list.h"

#include "golf/front/front_parts.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_rules.h"

namespace teevale2 {

namespace {

constexpr int kRowTop = 76;
constexpr int kRowPitch = 20;
constexpr int kNameX = 53;
constexpr int kHoleX = 165;
constexpr int kDetailY = 176;
constexpr int kPlayersX = 109;
constexpr int kTextRight = 220;  // the list's inner edge

// A course slot that SlotAt cannot find gives an empty name, so the row still shows its hole.
std::u16string CourseName(const SavedRound& round) {
  const CourseSlot* slot = SlotAt(round.courseSlot);
  return slot != nullptr ? NameText(slot->name, kLongNameRoom) : std::u16string();
}

// Holes are stored from 0, so a stored 0 reads "Hole 1".
std::u16string HoleText(const SavedRound& round) { return u"Hole " + NumberText(round.hole + 1); }

}  // namespace

bool SlotHoldsGame(int n) {
  GameData* data = TheGameData();
  return data != nullptr && data->CanRestore(n);
}

SavedRoundListScreen::SavedRoundListScreen(const char* actionButton) {
  GolfDisplay& display = *theApp->display;
  background_ = display.FindPicture("lfload_game_.txr");
  // The order matters: cancel at index 0 and the action at index 1 match kCancelCode and
  // kActionCode.
  buttons_ = FindPictures(display, {"load_game_load_cancel_.txr", actionButton});
}

int SavedRoundListScreen::Enter(int id) {
  (void)id;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int SavedRoundListScreen::FindHit(int x, int y) const {
  int code = FirstHit(*theApp->display, buttons_, x, y);
  for (int slot = 0; slot < kSavedRoundCount; ++slot) {
    int top = kRowTop - 1 + kRowPitch * slot;
    // Slot 0 answers for y 76 to 93, slot 1 for y 96 to 113. A row that TakesRow refuses leaves
    // the button code, or -1, in place.
    if (x > 11 && x <= 220 && y > top && y < top + 19 && TakesRow(slot)) code = kFirstRowCode + slot;
  }
  return code;
}

int SavedRoundListScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = FindHit(x, y);
  if (pressedCode != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int SavedRoundListScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  pressedCode = -1;
  if (code == kCancelCode) {
    theApp->ShowScreen(kScreenBack);
  } else if (code == kActionCode) {
    RunAction();
  } else if (code >= kFirstRowCode && code < kFirstRowCode + kSavedRoundCount) {
    selectedSlot = code - kFirstRowCode;
  }
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int SavedRoundListScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  DrawFrontBackground(display, background_);
  DrawOverlay(display);
  GameData* data = TheGameData();
  if (data != nullptr) {
    DarkInk ink(display);
    for (int slot = 0; slot < kSavedRoundCount; ++slot) {
      const SavedRound& round = data->savedRounds[slot];
      int y = kRowTop + kRowPitch * slot;
      bool chosen = slot == selectedSlot;
      if (SlotHoldsGame(slot)) {
        std::u16string name = ShortenedName(display, CourseName(round), kHoleX - kNameX - 4);
        WriteAt(display, kNameX, y, name);
        // Writing the name again one pixel to the right makes it look bold, which marks the chosen
        // row.
        if (chosen) WriteAt(display, kNameX + 1, y, name);
        WriteAt(display, kHoleX, y, HoleText(round));
      } else {
        WriteAt(display, kNameX, y, u"Empty");
        if (chosen && MarksChosenEmptyRow()) WriteAt(display, kNameX + 1, y, u"Empty");
      }
    }
    if (SlotHoldsGame(selectedSlot)) {
      const SavedRound& round = data->savedRounds[selectedSlot];
      WriteAt(display, kNameX, kDetailY, ShortenedName(display, CourseName(round), kHoleX - kNameX - 4));
      WriteAt(display, kHoleX, kDetailY, HoleText(round));
      WriteAt(display, kNameX, kDetailY + 20, u"Player");
      // Seats 0 and 1 share the line at y 196, seats 2 and 3 the one at y 216. Seats that take no
      // part are left out, so a line can be empty.
      for (int pair = 0; pair < 2; ++pair) {
        std::u16string names;
        for (int seat = 2 * pair; seat < 2 * pair + 2; ++seat) {
          const RoundPlayer& player = round.players[seat];
          if (player.active != 0) names += NameText(player.name, kSeatNameRoom) + u"  ";
        }
        WriteAt(display, kPlayersX, kDetailY + 20 + 20 * pair, Fitted(display, names, kTextRight - kPlayersX));
      }
    }
  }
  // Drawn after the overlay, so the pressed look covers a button drawn at rest there.
  DrawPressed(display, buttons_, pressedCode);
  return 0;
}

}  // namespace teevale2
