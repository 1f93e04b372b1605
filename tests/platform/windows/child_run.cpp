/*
 * Starts this same program again with a filter for one test, and talks to it through two pipes.
 * The constructor wires up the pipes and spawns; ReadLine collects output under a deadline; Wait
 * closes the input and reaps the child, and the destructor calls it too.
 */
#include "child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace handheld::testing {

ChildRun::ChildRun(const std::string& test, const std::vector<std::string>& environment) {
  int in[2];
  int out[2];
  // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
  // input open and never see it end. The copies made by dup2 lose the flag.
  if (::pipe2(in, O_CLOEXEC) != 0) return;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group numbered as the child's pid, so a signal to -pid reaches the whole
  // group.
  posix_spawnattr_setpgroup(&attributes, 0);

  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> arguments{program, "--gtest_filter=" + test, "--gtest_also_run_disabled_tests"};
  std::vector<std::string> variables = environment;
  // Not this run's own test settings (a shard of this program might not hold the test).
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).substr(0, 6) != "GTEST_") variables.emplace_back(*variable);
  }
  std::vector<char*> argv;
  // argv points into these strings, so they must not change before the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  input_ = in[1];
  output_ = out[0];
}

ChildRun::~ChildRun() {
  Wait();
  if (output_ >= 0) ::close(output_);
}

int ChildRun::Wait() {
  if (input_ >= 0) {
    ::close(input_);
    input_ = -1;
  }
  // A reaped pid must not be waited for again; later calls return the stored status.
  if (pid_ > 0 && !waited_) {
    ::waitpid(pid_, &status_, 0);
    waited_ = true;
  }
  return status_;
}

bool ChildRun::ReadLine(std::string& line, int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Lines already buffered are returned first, even when no time is left.
    if (std::size_t end = pending_.find('\n'); end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (output_ < 0 || left.count() <= 0) return false;
    pollfd readable{output_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    ssize_t got = ::read(output_, buffer, sizeof buffer);
    // At the end of output, a last line without a newline stays in pending_ and is not returned.
    if (got <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace handheld::testing
