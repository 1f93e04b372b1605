// The mission story, MISSION COMPLETE and the end screen: one composition (the title
// logo darkened under the banner) with each screen's texts, left by a tap once the
// screen has stood long enough.
#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/mission_texts.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/screen_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

namespace {

// The least time each screen stands. A tap made earlier is remembered and takes effect once the
// time has passed.
constexpr std::uint32_t kStoryMs = 1500;
constexpr std::uint32_t kCompleteMs = 1500;
constexpr std::uint32_t kEndMs = 2000;
constexpr std::int32_t kCreditsShown = 1;
constexpr std::int32_t kLeavingEnd = 2;

// The three screens share this clock and g_continue, so each must call StartScreen on its tick 0
// to clear what the last one left.
ScreenClock g_clock;
std::int32_t g_continue = 0;
std::int32_t g_endPhase = kCreditsShown;

// Builds the shared picture in the frame buffer, lets `texts` write on it, and shows it.
template <typename Texts>
void PaintStoryFrame(HDC dc, Texts texts) {
  HDC frame = frameBuffer.dc;
  if (frame == nullptr) return;
  CopyBitmap(frame, PictureFrontEnd, 0, 45, 240, 294);
  CopyBitmap(frame, PictureTitleLogo, 0, 69, 232, 206);
  // The order matters: shading after the logo darkens rows 45 to 293, while the banner and the
  // texts, drawn later, keep their own colours.
  ShadeFrameArea(ShadeDark120, 0, 45, kFrameWidth - 1, 293);
  CopyBitmap(frame, PictureBanner, 0, 0, 240, 45);
  texts(frame);
  BitBlt(dc, 0, 0, kFrameWidth, 300, frame, 0, 0, SRCCOPY);
}

void StartScreen() {
  g_clock.Start();
  g_continue = 0;
  // Input stays locked until ShowScreen releases it, so a tap made before the screen is shown does
  // not count.
  ForceLock();
  SetUpScreenFrame(screenDc, false);
}

// True once, when the screen is first shown.
bool ShowScreen() {
  if (!g_clock.OnceAfter(10)) return false;
  InvalidateWindow();
  ReleaseLock();
  return true;
}

void RequestContinue() {
  if (!IsInputLocked()) g_continue = 1;
}

// The returned reference points into `texts`, so that array must outlive it. SafeMission is
// applied first because the array access has no bounds check of its own.
const std::string_view& MissionText(const std::array<std::string_view, 4>& texts, std::int32_t mission) {
  return texts[static_cast<std::size_t>(SafeMission(mission))];
}

}  // namespace

void MissionStoryTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) StartScreen();
    ShowScreen();
    // A tap at 500 ms sets g_continue, and the screen leaves on the first tick past 1500 ms;
    // without a tap or key it stays.
    if (g_clock.Elapsed() > kStoryMs && g_continue != 0) return StatePlayMission;
    return std::nullopt;
  });
}

void PaintMissionStory(HDC dc) {
  PaintStoryFrame(dc, [](HDC frame) {
    DrawText8(CapitalFont, frame, MissionText(kMissionTitles, chosenMission), 10, 14, frame);
    DrawText8(SmallGlyphFont, frame, MissionText(kStoryTexts, chosenMission), 4, 70, frame);
    DrawText8(SmallGlyphFont, frame, "TAP TO CONTINUE", 100, 260, frame);
  });
}

void StoryTap(int, int) { RequestContinue(); }
void StoryKey(int) { RequestContinue(); }

void MissionCompleteTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) StartScreen();
    // ShowScreen is true on a single tick per visit, so the sound starts once instead of on every
    // tick.
    if (ShowScreen()) PlayWave(SoundMissionComplete);
    if (g_clock.Elapsed() > kCompleteMs && g_continue != 0) {
      // The ending follows only when levelCounter equals the level total of all missions; any
      // other count leads back to mission select.
      return levelCounter == kMissionCount * kLevelsPerMission ? StateEnding : StateMissionSelect;
    }
    return std::nullopt;
  });
}

void PaintMissionComplete(HDC dc) {
  PaintStoryFrame(dc, [](HDC frame) {
    DrawText8(CapitalFont, frame, kCompletionTitle, 10, 14, frame);
    DrawText8(SmallGlyphFont, frame, MissionText(kCompletionTexts, currentMission), 4, 90, frame);
  });
}

void CompleteTap(int, int) { RequestContinue(); }
void CompleteKey(int) { RequestContinue(); }

void EndScreenTick() {
  RunScreenTick([]() -> std::optional<std::int32_t> {
    if (stateTick == 0) {
      StartScreen();
      // An earlier visit leaves the phase at kLeavingEnd, which would hide the credits and end the
      // screen without a tap.
      g_endPhase = kCreditsShown;
    }
    ShowScreen();
    if (g_clock.Elapsed() > kEndMs && g_endPhase == kLeavingEnd) {
      // Clears the mission progress and copies the running score and links into the final ones
      // before the change to the best scores, with the mission tables selected.
      missionPlayed.fill(0);
      finalScore = score;
      finalLinks = linksTotal;
      levelCounter = 0;
      tableKind = MissionTables;
      return StateBestScores;
    }
    return std::nullopt;
  });
}

void PaintEndScreen(HDC dc) {
  PaintStoryFrame(dc, [](HDC frame) {
    // Once a tap or key has been accepted, a repaint shows the picture without its texts.
    if (g_endPhase != kCreditsShown) return;
    DrawText8(CapitalFont, frame, kEndHeading, 8, 14, frame);
    DrawText8(SmallGlyphFont, frame, kEndCredits, 10, 70, frame);
    DrawText8(SmallGlyphFont, frame, kEndPresentedBy, 20, 238, frame);
    DrawText8(SmallGlyphFont, frame, kEndCompany, 50, 250, frame);
    DrawText8(SmallGlyphFont, frame, kEndLastLine, 0, 275, frame);
  });
}

void EndScreenTap(int, int) {
  // Sets the phase rather than g_continue, because PaintEndScreen reads it as well as the tick.
  if (!IsInputLocked()) g_endPhase = kLeavingEnd;
}
void EndScreenKey(int) {
  if (!IsInputLocked()) g_endPhase = kLeavingEnd;
}

}  // namespace conduo
