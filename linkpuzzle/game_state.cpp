/*
 * Holds the current screen with its tick counters, which ChangeState restarts together, and the
 * flag through which TickGuard admits one tick handler at a time.
 */
#include "linkpuzzle/game_state.h"

namespace conduo {

std::int32_t gameState = StateIntro;
std::int32_t stateTick = 0;
std::int32_t flowSubTick = 0;

namespace {
bool g_tickRunning = false;
}

void ResetGameState() {
  gameState = StateIntro;
  stateTick = 0;
  flowSubTick = 0;
}

void ChangeState(std::int32_t next) {
  gameState = next;
  stateTick = 0;
  flowSubTick = 0;
}

TickGuard::TickGuard() : entered_(!g_tickRunning) { g_tickRunning = true; }

TickGuard::~TickGuard() {
  // A refused guard must leave the flag set, since the outer tick still holds it.
  if (entered_) g_tickRunning = false;
}

}  // namespace conduo
