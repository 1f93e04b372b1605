/*
 * Runs the whole game inside a test by taking the place of its message loop. The constructor sets
 * up a headless device, resets the game's values and opens its window; from then on game time
 * passes only in RunUntil, which the other run methods call. Taps and keys are merely scheduled at
 * the current device time, so they have no effect until the next run. The game's state is global,
 * so sessions must follow one another, not overlap.
 */
#include "game_session.h"

#include "handheld/resources.h"
#include "handheld/window.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/puzzle_window.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/state_reset.h"

namespace conduo {
extern const handheld::ResourceTable kResources;
}  // namespace conduo

namespace conduo::testing {

GameSession::GameSession(const std::filesystem::path& dataDir) {
  handheld::Options options;
  options.gameName = "conduo";
  options.resources = &kResources;
  if (!dataDir.empty()) options.dataDir = dataDir.string();
  // The device comes first, because creating the window and loading the accelerators both need it.
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  // The game's values are globals and would otherwise carry over from an earlier session in the
  // same process.
  ResetGameForStart();
  HINSTANCE instance = handheld::ProgramInstance();
  if (!InitPuzzleInstance(instance, SW_SHOW)) {
    // Marked as ended, so that later runs give up at once and the destructor leaves the window
    // alone.
    ended_ = true;
    return;
  }
  accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(kAcceleratorTable));
}

GameSession::~GameSession() {
  // The window goes while its device still exists; the device is released last.
  if (!ended_ && IsWindow(gameWindow)) DestroyWindow(gameWindow);
  if (accelerators_ != nullptr) DestroyAcceleratorTable(static_cast<HACCEL>(accelerators_));
  device_.reset();
}

bool GameSession::RunUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
  const std::uint64_t end = Now() + limitMs;
  MSG message{};
  // The condition is tested before the limit and before any message, so one that already holds
  // returns true without running the game.
  while (!done()) {
    if (ended_ || Now() >= end) return false;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the session.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      ended_ = true;
      return false;
    }
    if (accelerators_ != nullptr &&
        TranslateAcceleratorW(gameWindow, static_cast<HACCEL>(accelerators_), &message) != 0) {
      // The key has already been turned into a command, so dispatching it too would handle it
      // twice.
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

void GameSession::RunFor(std::uint64_t ms) {
  const std::uint64_t end = Now() + ms;
  // The extra millisecond keeps the limit behind the goal: RunFor(20) from 1000 is done at 1020,
  // with the limit at 1021.
  RunUntil([this, end] { return Now() >= end; }, ms + 1);
}

bool GameSession::RunUntilState(std::int32_t state, std::uint64_t limitMs) {
  // A change of state sets stateTick to 0, so a value above 0 means that the new state has run a
  // tick.
  return RunUntil([state] { return gameState == state && stateTick > 0; }, limitMs);
}

namespace {
handheld::InputEvent Stylus(handheld::InputEvent::Kind kind, int x, int y) {
  handheld::InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}
}  // namespace

void GameSession::PressDown(int x, int y) {
  backend().Schedule(Now(), Stylus(handheld::InputEvent::Kind::StylusDown, x, y));
}

void GameSession::Lift(int x, int y) { backend().Schedule(Now(), Stylus(handheld::InputEvent::Kind::StylusUp, x, y)); }

void GameSession::Tap(int x, int y) {
  PressDown(x, y);
  Lift(x, y);
}

void GameSession::Press(int keyCode, std::uint32_t modifiers) {
  handheld::InputEvent down;
  down.kind = handheld::InputEvent::Kind::KeyDown;
  down.key = static_cast<std::uint32_t>(keyCode);
  down.modifiers = modifiers;
  // Copied from the press, so the release carries the same key and modifiers.
  handheld::InputEvent up = down;
  up.kind = handheld::InputEvent::Kind::KeyUp;
  backend().Schedule(Now(), down);
  backend().Schedule(Now(), up);
}

std::vector<std::string> GameSession::Sounds() const { return Logged("sound"); }

std::vector<std::string> GameSession::Logged(std::string_view kind) const {
  return device_->device().log().Details(kind);
}

}  // namespace conduo::testing
