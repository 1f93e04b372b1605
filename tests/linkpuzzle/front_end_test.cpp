// The screens around play, run in the whole game: the title menu and its wait for the
// measured tick rate, mission select, the story's timeout, and the state machine's
// dispatch.
#include <algorithm>

#include "game_session.h"
#include "handheld/window.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "handheld/resources.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/puzzle_window.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/state_dispatch.h"

namespace conduo::testing {
namespace {

constexpr int kRowX = 100;
// Gives a y inside a title row, counted from 1: row 1 is at 223 and row 5 at 283.
int RowY(int row) { return 15 * row + 208; }

// Matches the end of each entry, so an id such as "resource 230" is found whatever word the log
// puts before it.
bool SoundMentions(const GameSession& game, std::string_view id) {
  auto sounds = game.Sounds();
  return std::any_of(sounds.begin(), sounds.end(), [id](const std::string& s) { return s.ends_with(id); });
}

// The title, shown and ready for input (the rate not yet measured).
void ReachTitle(GameSession& game) {
  ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
  // Setting up the title locks input; 600 ms lets that lock run out while the tick rate is still
  // unmeasured.
  game.RunFor(600);
  ASSERT_FALSE(IsInputLocked());
}

TEST(TitleTest, KeysWalkTheRowsAndATapOnTheSelectedRowChooses) {
  GameSession game;
  ReachTitle(game);
  game.Press(VK_UP);
  game.RunFor(20);
  EXPECT_EQ(titleSelection, 1) << "up on the first row taps outside the rows";
  game.Tap(kRowX, RowY(5));
  game.RunFor(20);
  EXPECT_EQ(titleSelection, 5) << "a tap on another row only selects it";
  game.Press(VK_DOWN);
  game.RunFor(20);
  EXPECT_EQ(titleSelection, 5);
  // The three presses are queued at the same moment and handled in order by the next run: 5, 4, 3,
  // then 2.
  game.Press(VK_UP);
  game.Press(VK_UP);
  game.Press(VK_UP);
  game.RunFor(20);
  EXPECT_EQ(titleSelection, 2);
  // Moving the selection must leave the action at 0; a nonzero action is a choice already made.
  EXPECT_EQ(titleAction, 0);
  EXPECT_TRUE(SoundMentions(game, "resource 230"));
  game.Press(VK_RETURN);
  game.RunFor(20);
  // Row 2 is chosen, but the title only notes the state to go to, since the rate is not known yet.
  EXPECT_EQ(titleAction, StatePlayChallenge);
}

TEST(TitleTest, AChoiceWaitsForTheMeasuredRate) {
  GameSession game;
  ReachTitle(game);
  // Row 1 is selected on entry, so the first tap selects row 4 and the second one chooses it.
  game.Tap(kRowX, RowY(4));
  game.Tap(kRowX, RowY(4));
  ASSERT_TRUE(game.RunUntil([] { return gameState != StateTitle; }, 5000));
  // The title was entered at 4 s; the rate is measured from 2 s to 3 s after.
  EXPECT_GE(game.Now(), 7000u);
  EXPECT_EQ(gameState, StateHowToPlay);
  // Opened from the title, the demonstration must lead back there; START GAME instead goes on to
  // mission select.
  EXPECT_EQ(demoReturnState, StateTitle);
  EXPECT_GE(ticksPerSecond, 95);
  EXPECT_LE(ticksPerSecond, 105);
}

TEST(TitleTest, ExitClosesTheGame) {
  GameSession game;
  ReachTitle(game);
  game.Tap(kRowX, RowY(5));
  game.Tap(kRowX, RowY(5));
  // Exit does not wait for the rate: the session is only about 4.6 s old here, and the measurement
  // ends at about 7 s.
  game.RunFor(100);
  EXPECT_TRUE(game.Ended());
}

// Mission select, reached the way a player reaches it: START GAME, the demonstration
// skipped.
void ReachMissionSelect(GameSession& game) {
  ReachTitle(game);
  // One tap is enough, because row 1 is already selected when the title opens. The 5 s limit below
  // leaves time for the rate to be measured.
  game.Tap(kRowX, RowY(1));
  ASSERT_TRUE(game.RunUntilState(StateHowToPlay, 5000));
  game.Tap(120, 150);
  ASSERT_TRUE(game.RunUntilState(StateMissionSelect, 2000));
  game.RunFor(20);
}

// Right and down both go to the next picture, left and up to the previous one. The walk stops at 1
// and 4 without wrapping, which the second and sixth steps show.
TEST(MissionSelectTest, KeysWalkThePicturesInOrderWhateverTheAxis) {
  GameSession game;
  ReachMissionSelect(game);
  EXPECT_EQ(missionSelection, 3);
  const struct {
    int key;
    int selection;
  } steps[] = {{VK_RIGHT, 4}, {VK_DOWN, 4}, {VK_UP, 3}, {VK_LEFT, 2}, {VK_UP, 1}, {VK_LEFT, 1}, {VK_DOWN, 2}};
  for (const auto& step : steps) {
    game.Press(step.key);
    game.RunFor(450);  // past the lock a selection sets
    EXPECT_EQ(missionSelection, step.selection) << "key " << step.key;
  }
  EXPECT_EQ(missionAction, 0);
}

TEST(MissionSelectTest, APlayedMissionIsSelectedButNotChosenAndAChoiceStands) {
  GameSession game;
  ReachMissionSelect(game);
  // missionPlayed counts from 0 while the selection counts from 1, so this marks picture 1 as
  // played.
  missionPlayed[0] = 1;
  game.Tap(60, 100);  // picture 1
  game.RunFor(450);
  // The second tap on a selected picture would normally choose it; for a played mission the action
  // must stay 0.
  game.Tap(60, 100);
  game.RunFor(450);
  EXPECT_EQ(missionSelection, 1);
  EXPECT_EQ(missionAction, 0);

  game.Tap(170, 100);  // picture 2: selected, then chosen
  game.RunFor(450);
  game.Tap(170, 100);
  // One millisecond is enough to handle the tap but leaves the game on this screen, so the noted
  // action can be seen before the state changes.
  game.RunFor(1);
  EXPECT_EQ(missionAction, StatePlayMission);
  // A tap on another picture before the story starts changes nothing.
  game.Tap(60, 100);
  ASSERT_TRUE(game.RunUntilState(StateMissionStory, 1000));
  // Still picture 2, stored counting from 0, in spite of the late tap on picture 1.
  EXPECT_EQ(chosenMission, 1);
}

TEST(StoryTest, AnEarlyTapIsRememberedAndPlayStartsAfterTheStoryStood) {
  GameSession game;
  ReachMissionSelect(game);
  // Picture 3 is selected on entry, so Enter alone chooses it and chosenMission becomes 2.
  game.Press(VK_RETURN);
  ASSERT_TRUE(game.RunUntilState(StateMissionStory, 1000));
  const std::uint64_t entered = game.Now();
  game.RunFor(100);
  game.Tap(120, 150);
  ASSERT_TRUE(game.RunUntil([] { return gameState != StateMissionStory; }, 3000));
  EXPECT_EQ(gameState, StatePlayMission);
  // The tap came 100 ms in, yet the story stays for about 1.5 s. The range leaves room for tick
  // steps and for `entered` being read only after the first tick.
  EXPECT_GE(game.Now() - entered, 1490u);
  EXPECT_LE(game.Now() - entered, 1530u);
  EXPECT_EQ(chosenMission, 2);
}

// Mission complete looks at the number of levels played: after 20 there are missions left to
// select, after 40 the game goes to its ending. The ending stands longer and leads to the best
// scores.
TEST(StoryTest, MissionCompleteLeadsOnAfterItsTimeAndTheEndScreenAfterItsOwn) {
  struct Case {
    std::int32_t levels;
    std::int32_t state;
    std::uint32_t standsMs;
    std::int32_t next;
  };
  const Case cases[] = {
      {20, StateMissionComplete, 1500, StateMissionSelect},
      {40, StateMissionComplete, 1500, StateEnding},
      {40, StateEnding, 2000, StateBestScores},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " after " + std::to_string(c.levels) + " levels");
    GameSession game;
    // Waits until the title has measured the tick rate, so the screens below run with a known
    // rate.
    ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle && ticksPerSecond != 0; }, 10000));
    // The values are set before the state changes, so the new screen finds them on its first tick.
    levelCounter = c.levels;
    score = 4321;
    linksTotal = 321;
    missionPlayed = {1, 1, 1, 1};
    ChangeState(c.state);
    ASSERT_TRUE(game.RunUntilState(c.state, 100));
    const std::uint64_t entered = game.Now();
    game.RunFor(100);
    game.Tap(120, 150);  // remembered until the screen has stood its time
    ASSERT_TRUE(game.RunUntil([&c] { return gameState != c.state; }, 5000));
    EXPECT_EQ(gameState, c.next);
    EXPECT_GE(game.Now() - entered, c.standsMs);
    EXPECT_LE(game.Now() - entered, c.standsMs + 30);
    if (c.next == StateBestScores) {
      // Leaving the ending clears the finished game's progress, so the next game starts with no
      // mission played and no level counted.
      EXPECT_EQ(missionPlayed, (std::array<std::int32_t, 4>{}));
      EXPECT_EQ(levelCounter, 0);
      EXPECT_EQ(tableKind, MissionTables);
      // The new rows are looked up once the score screen has run, so it gets a few ticks first.
      game.RunFor(20);
      EXPECT_EQ(newScoreRow, kNoRow) << "4321 is below every default score";
      EXPECT_EQ(newLinkRow, 0) << "321 links beat them all";
    }
  }
}

TEST(StartUpTest, ASecondStartFindsTheRunningWindowAndMakesNoOther) {
  GameSession game;
  game.RunFor(100);
  HWND running = gameWindow;
  // The second start must report false and leave gameWindow alone; finding the window by its class
  // name shows that the first one is still the one in use.
  EXPECT_FALSE(InitPuzzleInstance(handheld::ProgramInstance(), SW_SHOW));
  EXPECT_EQ(gameWindow, running);
  EXPECT_EQ(FindWindowW(u"CONDUO", nullptr), running);
  RECT area{};
  GetClientRect(running, &area);
  EXPECT_EQ(area.right, 240);
  EXPECT_EQ(area.bottom, 294) << "the screen below the task bar";
}

TEST(StateDispatchTest, EachStateHasItsHandlersAndOnlyPlayTakesTheLift) {
  for (std::int32_t state : {100, 200, 400, 450, 470, 510, 520, 600, 650, 750, 850, 900}) {
    const StateHandlers* handlers = HandlersOf(state);
    ASSERT_NE(handlers, nullptr) << state;
    EXPECT_NE(handlers->tick, nullptr);
    EXPECT_NE(handlers->paint, nullptr);
    // Comparing two truth values checks both directions: the intro has no tap handler, and every
    // other listed state has one.
    EXPECT_EQ(handlers->tap == nullptr, state == StateIntro) << state;
    EXPECT_EQ(handlers->key == nullptr, state == StateIntro) << state;
    EXPECT_EQ(handlers->lift != nullptr, state == StatePlayMission || state == StatePlayChallenge) << state;
  }
  EXPECT_EQ(HandlersOf(0), nullptr);
  // A number close to a real state (600) must not be matched to it.
  EXPECT_EQ(HandlersOf(601), nullptr);
}

TEST(StateDispatchTest, TapsDuringTheIntroAndInNoStateAreIgnored) {
  GameSession game;
  game.RunFor(500);
  game.Tap(kRowX, RowY(2));
  game.Press(VK_RETURN);
  ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
  // Row 1 is still selected, so the tap and the key were dropped rather than kept for the title.
  EXPECT_EQ(titleSelection, 1);
  // Written directly, because the point is a state number that has no handlers.
  gameState = 555;  // no such state: nothing runs, nothing breaks
  game.Tap(kRowX, RowY(2));
  game.RunFor(100);
  EXPECT_EQ(gameState, 555);
}

TEST(StateDispatchTest, EnteringAScreenAgainSetsItUpAgain) {
  GameSession game;
  ReachTitle(game);
  game.Tap(kRowX, RowY(3));
  game.RunFor(20);
  ASSERT_EQ(titleSelection, 3);
  // The state does not change its value here, so only the restart at tick zero can trigger the
  // set-up again.
  ChangeState(StateTitle);
  game.RunFor(20);
  EXPECT_EQ(titleSelection, 1);
  EXPECT_TRUE(IsInputLocked()) << "each set-up locks input until the screen shows";
  EXPECT_EQ(ticksPerSecond, 0) << "and the rate is measured anew";
}

TEST(AboutBoxTest, CtrlAOpensItInAnyStateWhileTheTimerRunsOn) {
  GameSession game;
  game.RunFor(1000);
  // Enter closes the box once it is up; meanwhile the intro runs on into the title.
  handheld::InputEvent enter;
  enter.kind = handheld::InputEvent::Kind::KeyDown;
  enter.key = VK_RETURN;
  // Scheduled before the box opens, so that Enter is already on its way while the box is handling
  // messages. It arrives at about 5 s, after the title has replaced the intro at 4 s and before
  // the run below ends at 5.5 s.
  game.backend().Schedule(game.Now() + 4000, enter);
  game.Press('A', handheld::InputEvent::kCtrl);
  game.RunFor(4500);
  // The 1 is IDOK, the result of closing the box with Enter.
  EXPECT_EQ(game.Logged("dialog"), (std::vector<std::string>{"open About Conduo", "end 1"}));
  auto shell = game.Logged("shell");
  EXPECT_NE(std::find(shell.begin(), shell.end(), "SHInitDialog flags 0xd"), shell.end());
  EXPECT_EQ(shell.back(), "SHFullScreen 0x8") << "the game takes the screen back with the focus";
  EXPECT_EQ(gameState, StateTitle);
}

}  // namespace
}  // namespace conduo::testing
