// The run log for games: a line for something the platform cannot see itself, such as
// the music a game starts or the effect it mixes into its own stream. Headless runs and
// tests read it back. Safe from any thread; does nothing while no device runs.
#pragma once

#include <string_view>

namespace handheld {

void LogEvent(std::string_view kind, std::string_view detail);

}  // namespace handheld
