// The screen the game is on, and the per-state tick counter that lets each screen set
// itself up on its first tick.
#pragma once

#include <cstdint>

namespace conduo {

enum GameState : std::int32_t {
  StateIntro = 100,
  StateTitle = 200,
  StateHowToPlay = 400,
  StateLoadGame = 450,
  StateSaveGame = 470,
  StateMissionSelect = 510,
  StateMissionStory = 520,
  StatePlayMission = 600,
  StatePlayChallenge = 650,
  StateMissionComplete = 750,
  StateEnding = 850,
  StateBestScores = 900,
};

extern std::int32_t gameState;
// Timer ticks since the current state was entered; 0 on its first tick.
extern std::int32_t stateTick;
// The flow's progress inside one cell; restarts with every state.
extern std::int32_t flowSubTick;

// Back to the first state, as the program starts.
void ResetGameState();

// Enters a state (the same one again included): its next tick is tick 0.
void ChangeState(std::int32_t next);

// Keeps a tick handler from being entered again from a message processed inside it; a
// tick that finds it taken is dropped.
class TickGuard {
 public:
  TickGuard();
  ~TickGuard();
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;
  // False when another tick handler is already running.
  bool Entered() const { return entered_; }

 private:
  bool entered_;
};

}  // namespace conduo
