// Where a game keeps its saves and settings when no --data-dir is given:
// $XDG_DATA_HOME/handheld-games/GAME, else HOME/.local/share/handheld-games/GAME, where HOME
// is $HOME or, when that is unset, empty or not absolute, the account's home from the
// password database. Never a folder taken from wherever the game was started.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace handheld {

// Where the parts of the answer come from (the process's own in DefaultDataFolder(game)).
struct HomeSources {
  const char* xdgDataHome = nullptr;                       // null: unset
  const char* home = nullptr;                              // null: unset
  std::function<std::optional<std::string>()> accountHome;  // the password database's
};

// The process's own: its environment and its account's entry in the password database.
HomeSources ProcessHomeSources();

// Nothing when there is no home to keep the saves in.
std::optional<std::filesystem::path> DefaultDataFolder(std::string_view game,
                                                       const HomeSources& sources = ProcessHomeSources());

// The home folder of the account the program runs as, from the password database.
std::optional<std::string> AccountHome();

}  // namespace handheld
