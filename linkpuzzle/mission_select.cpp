// Mission select: four pictures, a played mission darkened. A tap selects a picture, a
// second tap on it chooses its mission, which the story screen then tells.
#include <array>

#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/bitmap_sprite.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

// Pictures count from 1, so 3 is the oil field; chosenMission is one less.
std::int32_t missionSelection = 3;
// Stays 0 until a second tap on a picture sets StatePlayMission, which the tick takes as the sign
// to leave for the story.
std::int32_t missionAction = 0;

namespace {

struct MissionPicture {
  int id;
  int x, y, width, height;
};
// Pictures 1 to 4; each is also its own hit box.
constexpr std::array<MissionPicture, 4> kPictures = {{
    {PictureMissionJungle, 28, 60, 80, 101},
    {PictureMissionHighway, 133, 60, 84, 101},
    {PictureMissionOilField, 28, 180, 80, 98},
    {PictureMissionSpace, 133, 180, 80, 100},
}};
constexpr std::uint32_t kChoiceWaitMs = 300;
constexpr std::int32_t kSelectLockMs = 400;

ScreenClock g_clock;
std::int32_t g_drawnPicture = 3;

const MissionPicture* PictureOf(int n) {
  return n >= 1 && n <= static_cast<int>(kPictures.size()) ? &kPictures[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Right and bottom edges are exclusive: picture 1 takes x 28 to 107 and y 60 to 160. A point in a
// gap between pictures gives 0.
int PictureAt(int x, int y) {
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    const MissionPicture& p = kPictures[i];
    if (x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Needs a picture from 1 to 4, since the index is not checked here; the callers pass numbers that
// PictureOf or PictureAt has already found.
bool MissionPlayed(int picture) { return missionPlayed[static_cast<std::size_t>(picture - 1)] != 0; }

// The point a key taps for picture n: left column or right, upper row or lower.
void TapPicture(int n) {
  // Lands 5 pixels inside the picture's corner: picture 4 gives 3 % 2 x 105 + 33 = 138 and 3 / 2 x
  // 120 + 65 = 185, in the box that starts at (133, 180).
  MissionSelectTap((n - 1) % 2 * 105 + 33, (n - 1) / 2 * 120 + 65);
}

}  // namespace

void MissionSelectTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) {
      g_clock.Start();
      missionSelection = g_drawnPicture = 3;
      missionAction = 0;
      // Holds taps off while the screen is being set up; the release below ends this lock and any
      // timed one with it.
      ForceLock();
      SetUpScreenFrame(screenDc, false);
    }
    if (g_clock.OnceAfter(10)) {
      ReleaseLock();
      InvalidateWindow();
    }
    if (g_clock.Elapsed() > kChoiceWaitMs && missionAction == StatePlayMission) {
      chosenMission = missionSelection - 1;
      return StateMissionStory;
    }
    return std::nullopt;
  });
}

void DrawMissionPicture(HDC dc, int n) {
  const MissionPicture* p = PictureOf(n);
  if (p == nullptr) return;
  DrawBitmapSprite(dc, p->id, p->x, p->y, p->width, p->height);
  if (MissionPlayed(n)) DrawBitmapShaded(dc, p->id, p->x, p->y, p->width, p->height, ShadeDarkest);
}

void HighlightMissionPicture(HDC dc, int n) {
  const MissionPicture* p = PictureOf(n);
  if (p != nullptr) DrawBitmapShaded(dc, p->id, p->x, p->y, p->width, p->height, ShadeBright);
}

void PaintMissionSelect(HDC dc) {
  CopyBitmap(dc, PictureFrontEnd, 0, 0, 240, 294);
  CopyBitmap(dc, PictureBanner, 0, 0, 240, 45);
  DrawBitmapSprite(dc, PictureStageSelect, 10, 14, 116, 19);
  for (int n = 1; n <= static_cast<int>(kPictures.size()); ++n) DrawMissionPicture(dc, n);
  HighlightMissionPicture(dc, missionSelection);
}

void MissionSelectTap(int x, int y) {
  // Once a mission is chosen the selection stands until its story starts.
  if (IsInputLocked() || missionAction != 0) return;
  int hit = PictureAt(x, y);
  if (hit == 0) return;
  // A played mission fails this test, so a second tap on it only selects and highlights it again.
  if (hit == missionSelection && !MissionPlayed(hit)) {
    missionAction = StatePlayMission;
    PlayWave(SoundChoiceMade, true);
    LockInput(kSelectLockMs);
    return;
  }
  // The plain picture has to be drawn before the new highlight: when the same picture is hit
  // again, the opposite order would draw over the highlight.
  DrawMissionPicture(screenDc, g_drawnPicture);
  missionSelection = g_drawnPicture = hit;
  HighlightMissionPicture(screenDc, hit);
  PlayWave(SoundSelectionMoved, true);
  LockInput(kSelectLockMs);
}

void MissionSelectKey(int keyCode) {
  switch (keyCode) {
    case KeyEnter:
    case KeySpace: TapPicture(missionSelection); break;
    case KeyLeft:
    case KeyUp:
      if (missionSelection > 1) TapPicture(missionSelection - 1);
      break;
    case KeyRight:
    // No upper check is needed: from picture 4 this taps (33, 305), below the lower row, whose
    // boxes end by y 280, so the tap hits nothing.
    case KeyDown: TapPicture(missionSelection + 1); break;
    default: break;
  }
}

}  // namespace conduo
