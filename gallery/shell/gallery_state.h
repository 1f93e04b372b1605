// The gallery's one block of shared state, its scene and sound numbers, and the fixed
// tables of the game. The shell, the front-end scenes, the stage frame and every stage
// read and write `g` directly, as the handheld program did.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "handheld/types.h"

namespace tumbalo {

// What `scene` holds: 10 x (world - 1) + stage for a stage, or one of these.
struct SceneCode {
  static constexpr std::int32_t StageSelect = 95;
  static constexpr std::int32_t HighScores = 96;
  static constexpr std::int32_t Options = 97;
  static constexpr std::int32_t TitleMenu = 98;
  static constexpr std::int32_t Intro = 99;
  static constexpr std::int32_t About = 100;
  static constexpr std::int32_t GameOver = 101;
  static constexpr std::int32_t AllCleared = 102;
};

// The 13 sounds (WAVE resources of the numbered type 55 with these ids).
struct SoundId {
  static constexpr std::int32_t Shot = 1;
  static constexpr std::int32_t Reload = 2;
  static constexpr std::int32_t Launch = 3;
  static constexpr std::int32_t Confirm = 4;
  static constexpr std::int32_t Loaded = 5;
  static constexpr std::int32_t Intro = 6;
  static constexpr std::int32_t StageStart = 7;
  static constexpr std::int32_t GameOver = 8;
  static constexpr std::int32_t WorldChosen = 9;
  static constexpr std::int32_t Bonus = 10;
  static constexpr std::int32_t ResultLine = 11;
  static constexpr std::int32_t StageFail = 12;
  static constexpr std::int32_t TimeWarning = 13;
};
inline constexpr int kSoundCount = 13;

struct BulletHole {
  std::int32_t active = 0;
  std::int32_t done = 0;   // animation finished: freed at the next DrawBulletHoles
  std::int32_t frame = 0;  // 0 to 4, 5 once finished
  std::int32_t x = 0;      // top-left of the 5 x 5 hole: the shot point less 2
  std::int32_t y = 0;
  std::int32_t srcX = 0;   // the hole frames on the common sheet (only slot 0's pair is used)
  std::int32_t srcY = 0;
};
inline constexpr int kBulletHoleSlots = 6;

// The sound id handed from the main thread to the next sound thread. An atomic, since
// the two threads touch it; copying it (when a test resets the state) copies the value.
class PendingSound {
 public:
  PendingSound() = default;
  PendingSound(const PendingSound& other) : value_(other.value_.load()) {}
  PendingSound& operator=(const PendingSound& other) {
    value_.store(other.value_.load());
    return *this;
  }
  void Store(std::int32_t id) { value_.store(id); }
  std::int32_t Take() { return value_.exchange(0); }
  std::int32_t Peek() const { return value_.load(); }

 private:
  std::atomic<std::int32_t> value_{0};
};

struct GalleryState {
  // Scene control.
  HINSTANCE instance = nullptr;
  HWND mainWindow = nullptr;
  HICON smallIcon = nullptr;
  std::int32_t loopRunning = 0;
  std::int32_t scene = 0;
  std::int32_t sceneReady = 0;
  std::int32_t inputLocked = 0;
  std::int32_t introFrame = 0;

  // The run of the current stage.
  std::int32_t stageRunning = 0;
  std::int32_t rulesCardShown = 0;
  std::int32_t stageOver = 0;
  std::int32_t resultShown = 0;
  std::int32_t stagePassed = 0;
  std::int32_t stageFailed = 0;
  std::int32_t timeLeft = 0;
  std::int32_t bullets = 0;
  std::int32_t shots = 0;
  std::int32_t hits = 0;
  std::int32_t misses = 0;
  std::int32_t requirement = 0;
  std::array<std::int32_t, 4> requirementDigits{};
  std::int32_t stagePoints = 0;
  std::int32_t loadedCount = 0;
  std::int32_t hamburgers = 0;
  std::array<BulletHole, kBulletHoleSlots> bulletHoles{};
  std::int32_t spawnPeriodMs = 0;
  std::int32_t stepPeriodMs = 0;
  std::int32_t waveFrame = 0;

  // Game progress.
  std::int32_t score = 0;
  std::int32_t lives = 0;
  std::int32_t nextExtraLife = 0;
  std::array<std::int32_t, 40> stageOpen{};
  std::array<std::int32_t, 10> worldOpen{};

  // Settings in force.
  std::int32_t level = 0;
  std::int32_t soundOn = 0;
  std::int32_t reloadCorner = 0;

  // Picture sheets.
  HDC windowDc = nullptr;
  HDC sceneSheetDc = nullptr;
  HBITMAP sceneSheetBitmap = nullptr;
  HDC commonSheetDc = nullptr;
  HBITMAP commonSheetBitmap = nullptr;
  COLORREF colorKey = 0;

  // Sounds: the WAVE images by SoundId - 1 (null when missing), and the id waiting for
  // its thread.
  std::array<const void*, kSoundCount> sounds{};
  PendingSound pendingSound;
};

extern GalleryState g;

// ---- Fixed tables ----------------------------------------------------------------------

inline constexpr int kWorldCount = 10;
inline constexpr int kStageSlots = 40;  // 4 a world, 28 of them real stages

inline constexpr std::array<std::int32_t, kWorldCount> StagesPerWorld{4, 4, 3, 3, 3, 2, 2, 2, 3, 2};

// Time units by open-flag index (0 for the missing stages).
inline constexpr std::array<std::int32_t, kStageSlots> StageTimeTable{
    30, 30, 30, 30,  30, 30, 5, 40,  30, 30, 30, 0,  30, 30, 5, 0,   30, 30, 40, 0,
    40, 40, 0,  0,   30, 30, 0, 0,   30, 30, 0,  0,  30, 5,  30, 0,  35, 35, 0,  0};

// (left, top, right, bottom), right and bottom exclusive, by reloadCorner - 1.
inline constexpr std::array<RECT, 4> ReloadZones{
    {{0, 0, 45, 25}, {195, 0, 240, 25}, {195, 270, 240, 295}, {0, 270, 45, 295}}};

inline constexpr std::array<std::int32_t, 5> ExtraLifeThresholds{10000, 30000, 50000, 70000, 90000};

inline constexpr std::array<POINT, kWorldCount> WorldIconPositions{
    {{50, 84}, {100, 84}, {150, 84}, {25, 144}, {75, 144}, {125, 144}, {175, 144}, {50, 204}, {100, 204}, {150, 204}}};

struct StageRequirement {
  std::int32_t code;
  std::array<std::int32_t, 3> byLevel;  // Easy, Normal, Hard
};
extern const std::array<StageRequirement, 28> RequirementTable;

// ---- Stage codes -----------------------------------------------------------------------

inline constexpr int WorldOf(int code) { return code / 10 + 1; }
inline constexpr int StageNumberOf(int code) { return code % 10; }
inline constexpr int OpenFlagIndex(int code) { return 4 * (code / 10) + code % 10 - 1; }
// True for the 28 codes that name a stage.
bool IsStageCode(int code);

// Sets `requirement` and the rules card's `requirementDigits` for a stage at the current
// level. A code that is not a stage changes nothing.
void SetStageRequirement(int code);

// The level, clamped to 1..3, as an index into the requirement table. The registry is
// outside input, so the level is checked before it indexes anything.
int LevelIndex();

}  // namespace tumbalo
