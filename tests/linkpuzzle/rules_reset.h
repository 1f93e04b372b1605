// Puts every value of the rules back as a fresh program has it, so that tests do not see
// what an earlier test left in the game's globals.
#pragma once

namespace conduo::testing {

void ResetRulesState();

}  // namespace conduo::testing
