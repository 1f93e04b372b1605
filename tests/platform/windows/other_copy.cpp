/*
 * Plays both sides of a second copy of the game. The constructor starts a child process that runs
 * the disabled test below, with the folder and game name in its environment. The child tries for
 * the lock and reports on its standard output, one word or phrase a line; the parent reads those
 * lines to learn how the start went and to count raises.
 */
#include "other_copy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "core/windows/single_instance.h"

namespace handheld::testing {
namespace {

constexpr char kFolderVariable[] = "HH_OTHER_COPY_FOLDER";
constexpr char kGameVariable[] = "HH_OTHER_COPY_GAME";

// NAME=value, for the other copy's environment.
std::string Setting(const char* name, const std::string& value) {
  std::string setting(name);
  setting.append(1, '=').append(value);
  return setting;
}

void WriteLine(const char* line) {
  std::string text(line);
  text.append(1, '\n');
  // Written straight to the descriptor, so no line sits in a stdio buffer while the child blocks
  // in read.
  [[maybe_unused]] ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
}

// The other copy itself, run by OtherCopy only. It tells how its start went, then each
// raise, and holds on until its input closes.
TEST(OtherCopy, DISABLED_Runs) {
  const char* folder = std::getenv(kFolderVariable);
  const char* game = std::getenv(kGameVariable);
  if (folder == nullptr || game == nullptr) GTEST_SKIP() << "run by OtherCopy only";
  SingleInstance instance(folder, game, [] { WriteLine("raised"); });
  if (instance.outcome() == SingleInstance::Outcome::Alone) {
    WriteLine("running");
  } else if (instance.AnotherIsRunning()) {
    WriteLine(instance.AskOtherToRaise() ? "asked" : "could not ask");
  } else {
    WriteLine("refused");
  }
  char ignored[64];
  while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
  }
}

}  // namespace

OtherCopy::OtherCopy(const std::filesystem::path& folder, const std::string& game)
    : child_("OtherCopy.DISABLED_Runs",
             {Setting(kFolderVariable, folder.string()), Setting(kGameVariable, game)}) {
  std::string line;
  while (child_.ReadLine(line, 10000)) {
    // Other lines, such as the test framework's own, are skipped. If no report comes, start_ stays
    // empty and both running() and askedTheRunningCopy() are false.
    if (line == "running" || line == "asked" || line == "could not ask" || line == "refused") {
      start_ = line;
      return;
    }
  }
}

bool OtherCopy::RaisedAtLeast(int count) {
  std::string line;
  while (raises_ < count && child_.ReadLine(line, 10000)) {
    if (line == "raised") ++raises_;
  }
  return raises_ >= count;
}

}  // namespace handheld::testing
