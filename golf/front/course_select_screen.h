// The course select screen (ScreenId 6), which is also the program's course database: it
// fills the 24 course slots from course modules, reads their record tables, and keeps the
// course in play and the holes the round skips. As a screen it steps through the loaded
// courses, shows a course's picture and description, and opens a hole page on which the
// player picks the holes to play; OK goes back to the setup screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "golf/engine/golf_screen.h"
#include "golf/engine/txr_picture.h"
#include "golf/rounds/course_records.h"

namespace teevale2 {

// The course descriptor, "FILE" 2301 of a course module.
inline constexpr int kCourseDescriptorId = 2301;
inline constexpr int kCourseDescriptorBytes = 852;
inline constexpr int kDescriptionRoom = 320;
// The course's pictures in the same module.
inline constexpr int kSkyId = 2310;
inline constexpr int kCoursePictureId = 2311;
inline constexpr int kCourseTitleId = 2312;
inline constexpr int kFirstThumbnailId = 2321;

// Hands the engine the course in play (the current slot's module, pars, yards and sky)
// and the game mode with its practice kind. Called whenever a round is about to start.
void PutCourseInPlay(const RoundChoices& choices);

class CourseSelectScreen : public GolfScreen {
 public:
  enum Code : int { kPrevious = 0, kNext = 1, kHolePage = 2, kOk = 3, kFirstHoleCell = 4, kReset = 25 };

  // Builds the course database into `choices` (every slot cleared, the program's own
  // course loaded, the records read from "\demo.lst"); the screen keeps referring to it.
  explicit CourseSelectScreen(RoundChoices& choices);

  int Init() override;
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  // Reads the descriptor of `module` into the slot it names. A descriptor that is missing,
  // short or names a slot outside 0-23 is refused (false, nothing changes).
  bool LoadCourse(HMODULE module);
  void LoadCourses();

  // The slot walks: the lowest used slot; the lowest used slot above `s` (no wrap); the
  // first used slot searching up or down from `s`, wrapping once round the table (`s`
  // itself when it is the only one). -1 when there is none.
  int FirstUsedSlot() const;
  int NextUsedSlotAfter(int s) const;
  int NextUsedSlot(int s) const;
  int PreviousUsedSlot(int s) const;

  int FindHit(int x, int y) const;
  void RunAction(int code);
  void DrawScreen(GolfDisplay& display);

  RoundChoices& choices;
  std::int32_t usedSlots = 0;
  std::int32_t pressed = -1;
  std::int32_t holePageOpen = 0;

 private:
  // The course pictures of each slot, read from its module; the slot points at them.
  struct SlotPictures {
    std::optional<TxrPicture> sky, course, title;
    std::array<std::optional<TxrPicture>, kHoleCount> thumbnails;
  };
  const TxrPicture* ReadPicture(HMODULE module, int id, std::optional<TxrPicture>& into);
  void SelectHoleOneAlone();
  int CountUsedSlots() const;

  const TxrPicture* background_ = nullptr;
  const TxrPicture* backdrop_ = nullptr;
  const TxrPicture* buttons_[4] = {};
  const TxrPicture* holeMenu_ = nullptr;
  const TxrPicture* holeMark_ = nullptr;
  const TxrPicture* holeReset_ = nullptr;
  std::array<SlotPictures, kCourseSlotCount> slotPictures_;
};

}  // namespace teevale2
