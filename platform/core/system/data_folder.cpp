/*
 * Picks the folder for a game's saves by trying the sources in order and taking the first usable
 * one. The account lookup is a callback, so the password database is consulted only when neither
 * environment value is an absolute path.
 */
#include "core/system/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace handheld {

namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::optional<std::filesystem::path> DefaultDataFolder(std::string_view game, const HomeSources& sources) {
  std::filesystem::path base;
  if (Absolute(sources.xdgDataHome)) {
    base = sources.xdgDataHome;
  } else {
    std::optional<std::string> home;
    if (Absolute(sources.home)) {
      home = sources.home;
    } else if (sources.accountHome) {
      home = sources.accountHome();
    }
    if (!home || !Absolute(home->c_str())) return std::nullopt;
    base = std::filesystem::path(*home) / ".local" / "share";
  }
  return base / "handheld-games" / (game.empty() ? std::string("game") : std::string(game));
}

HomeSources ProcessHomeSources() { return HomeSources{std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), AccountHome}; }

std::optional<std::string> AccountHome() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    // ERANGE means the entry's strings did not fit, so the buffer doubles and the lookup is
    // repeated. From 1024 bytes this goes on up to 1 MiB, where ERANGE counts as a failure.
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    // Copied because pw_dir points into buffer, which is gone after the return.
    return std::string(found->pw_dir);
  }
}

}  // namespace handheld
