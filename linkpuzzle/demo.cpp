/*
 * Plays the first level without a player: TutorialTick sets the level up on tick 0, lets the intro
 * run until stateTick reaches 8 * ticksPerSecond, then feeds a script entry every half second to
 * the same PlayKey and OnBoardTap that the play screen declares. Once the flow connects, it adds
 * the bonus, holds the board for a while and leaves for demoReturnState, which must be set before
 * the demonstration starts. The skip handlers only raise demoLeaveRequest; the tick acts on it.
 */
#include "linkpuzzle/demo.h"

#include "linkpuzzle/board_input.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"

namespace conduo {

namespace {

// Steps without a pair stay 0, and TakeScriptStep hands these to PlayKey too, so 0 must remain a
// code without an action.
constexpr std::array<std::int32_t, kDemoScriptLength> MakeKeyScript() {
  std::array<std::int32_t, kDemoScriptLength> script{};
  constexpr std::pair<int, std::int32_t> kSteps[] = {
      {2, KeySpace},  {3, KeyRight},  {4, KeySpace},  {5, KeyUp},     {6, KeySpace},  {7, KeyRight},
      {8, KeySpace},  {11, KeyDown},  {12, KeySpace}, {13, KeyDown},  {14, KeySpace}, {15, KeyRight},
      {16, KeySpace}, {17, KeyUp},    {18, KeySpace}, {25, KeyUp},    {26, KeyLeft},  {27, KeySpace},
      {28, KeyUp},    {29, KeyRight}, {30, KeySpace}, {31, KeyDown},  {32, KeySpace}, {33, KeyLeft},
      {34, KeyUp},    {35, KeySpace}, {44, kDemoFastForward},
  };
  for (auto [step, entry] : kSteps) script[static_cast<std::size_t>(step)] = entry;
  return script;
}

constexpr std::array<std::int32_t, kDemoScriptLength> MakePieceList() {
  std::array<std::int32_t, kDemoScriptLength> list{};
  constexpr std::int32_t kPieces[] = {5, 4, 1, 2, 6, 3, 4, 1, 7, 2, 4, 1, 4, 1, 2, 6, 3, 4, 2, 7, 3, 4, 2, 7};
  for (std::size_t i = 0; i < std::size(kPieces); ++i) list[i] = kPieces[i];
  return list;
}

struct Hint {
  int step;
  const char* text;
};

// Exact spacing matters: the hints are drawn from a fixed pen position.
constexpr Hint kHints[] = {
    {0, "    KNOW START AND END"},
    {4, "\n  CONNECT START AND END"},
    {20, " MUST USE MORE LINKS THAN\nTHE NUMBER BELOW  DEST  \nON YOUR RIGHT UPPER CORNER"},
    {37, "ONCE CONNECTION IS COMPLETED\n  TAP FAST FORWARD ARROW \n ON YOUR RIGHT LOWER CORNER"},
    {55, "     USE MORE LINKS\n       GET MORE SCORE"},
};

// The fast-forward press only counts early in the script.
constexpr int kLastFastForwardStep = 90;
// One pixel inside the button's left and top edges (205 and 268), so this point must move along
// with the button's rectangle.
constexpr int kFastForwardTapX = 206;
constexpr int kFastForwardTapY = 269;
constexpr int kDemoConnectedBonus = 3000;
constexpr int kDemoCrossBonus = 1000;

// The return state is read before it is cleared. Its cleared value 0 is no GameState, so it has to
// be set anew for each demonstration.
void LeaveDemo() {
  paintMode = PaintNothing;
  outcome = OutcomePlaying;
  ChangeState(demoReturnState);
  demoReturnState = 0;
}

// The step number keeps counting past the script's 100 entries; the range check keeps those later
// steps from reading beyond the array.
void TakeScriptStep() {
  Painter().DrawHint(demoScriptStep);
  if (demoScriptStep >= 0 && demoScriptStep < kDemoScriptLength) {
    std::int32_t entry = kDemoKeyScript[static_cast<std::size_t>(demoScriptStep)];
    if (entry == kDemoFastForward) {
      if (demoScriptStep < kLastFastForwardStep) OnBoardTap(kFastForwardTapX, kFastForwardTapY);
    } else {
      PlayKey(entry);
    }
  }
  ++demoScriptStep;
}

}  // namespace

const std::array<std::int32_t, kDemoScriptLength> kDemoKeyScript = MakeKeyScript();
const std::array<std::int32_t, kDemoScriptLength> kDemoPieces = MakePieceList();

std::int32_t demoListPosition = 0;
std::int32_t demoScriptStep = 0;
std::int32_t demoStepTimer = 0;
std::int32_t demoLeaveRequest = 0;
std::int32_t demoReturnState = 0;

void ResetDemo() { demoListPosition = demoScriptStep = demoStepTimer = demoLeaveRequest = demoReturnState = 0; }

// Outside the list the answer is 0 and the position stays put, so asking again is harmless.
std::int32_t NextDemoPiece() {
  if (demoListPosition < 0 || demoListPosition >= kDemoScriptLength) return 0;
  return kDemoPieces[static_cast<std::size_t>(demoListPosition++)];
}

const char* DemoHint(int step) {
  for (const Hint& hint : kHints) {
    if (hint.step == step) return hint.text;
  }
  return nullptr;
}

void TutorialTick() {
  TickGuard guard;
  if (!guard.Entered()) return;
  const std::int32_t h = HalfSecondTicks();
  if (stateTick == 0) {
    SetupLevel();
    // NextDemoPiece goes on from here, leaving out the first kQueueLength entries of the list.
    demoListPosition = kQueueLength;
    demoScriptStep = 0;
    demoLeaveRequest = 0;
    demoStepTimer = 0;
  }
  // A request made in the first half second stays pending until this check lets it through. The
  // return matters: ChangeState has just set stateTick to 0, and counting on below would make the
  // next screen miss its tick 0.
  if (stateTick >= h && demoLeaveRequest != 0) {
    demoLeaveRequest = 0;
    LeaveDemo();
    return;
  }
  // The intro runs without the input lock, so that a tap can skip it.
  RunIntroPhases(stateTick);
  ++stateTick;
  if (stateTick < 8 * ticksPerSecond) return;
  if (stateTick == 8 * ticksPerSecond) BeginPlay();

  ++demoStepTimer;
  // A step that falls inside the lock of a lay waits for the next half second.
  if (demoStepTimer % h == 0 && !IsInputLocked()) TakeScriptStep();

  if (outcome != FlowConnected) {
    RunPlayingTick();
    return;
  }
  // introCounter is 0 only on the first tick after connecting, which keeps the bonus from being
  // added twice. AdvanceFlow also counts the call that finds the destination reached, hence the
  // minus 1: three moves and that last call give 4 cells, so 3 links.
  if (introCounter == 0) {
    linksTotal += flowCells - 1;
    crosses = CountCrossesPassedBothWays();
    AddScore(kDemoCrossBonus * crosses + kDemoConnectedBonus);
  }
  ++introCounter;
  if (introCounter > 7 * h) LeaveDemo();
}

void SkipTutorialTap(int /*x*/, int /*y*/) {
  if (!IsInputLocked()) demoLeaveRequest = 1;
}

void SkipTutorialKey(int /*keyCode*/) {
  if (!IsInputLocked()) demoLeaveRequest = 1;
}

}  // namespace conduo
