// The demonstration game: the first level played by a fixed key script, with the queue
// fed from a fixed piece list, under the ordinary rules.
#pragma once

#include <array>
#include <cstdint>

namespace conduo {

inline constexpr int kDemoScriptLength = 100;
// A script entry that presses the fast-forward button.
inline constexpr std::int32_t kDemoFastForward = 9999;

// One entry a step: 0 nothing, a play key code, or the fast-forward press.
extern const std::array<std::int32_t, kDemoScriptLength> kDemoKeyScript;
// The pieces of the queue in order of appearance.
extern const std::array<std::int32_t, kDemoScriptLength> kDemoPieces;

extern std::int32_t demoListPosition;  // next piece list entry
extern std::int32_t demoScriptStep;    // next key script entry
extern std::int32_t demoStepTimer;     // ticks since the intro ended
extern std::int32_t demoLeaveRequest;
// Where the demonstration game leads: mission select after START GAME, the title after
// HOW TO PLAY. Set by the title.
extern std::int32_t demoReturnState;
// Puts the demonstration's globals above back to 0, as the program starts.
void ResetDemo();

// The next piece of the list for the queue.
std::int32_t NextDemoPiece();
// The hint shown at a script step, or nullptr for steps without one.
const char* DemoHint(int step);

void TutorialTick();
void SkipTutorialTap(int x, int y);
void SkipTutorialKey(int keyCode);

}  // namespace conduo
