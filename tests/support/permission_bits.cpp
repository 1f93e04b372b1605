/*
 * Runs a test row directly when the process is not root; otherwise forks a child that gives up
 * root, runs the row there and sends its failures back through a pipe. The parent reads the pipe
 * to its end, reaps the child, removes its folder and then raises the failures again in its own
 * test. The exit status tells the outcomes apart: 0 means the pipe held a report, empty if nothing
 * failed, and kNoAccount means it held the reason the row was not run.
 */
#include "support/permission_bits.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace handheld::testing {

namespace {

namespace fs = std::filesystem;

// The child's exit status when it could not become the unprivileged account; what stopped
// it is then all it wrote.
constexpr int kNoAccount = 77;

struct Account {
  uid_t uid;
  gid_t gid;
};

// "nobody", or its usual number where the name is missing.
Account Unprivileged() {
  // An entry with uid 0 is refused too, since switching to it would leave the child as root.
  if (const passwd* nobody = ::getpwnam("nobody"); nobody != nullptr && nobody->pw_uid != 0) {
    return {nobody->pw_uid, nobody->pw_gid};
  }
  return {65534, 65534};
}

// write may take only part of the bytes, so this loops; an interrupted call is retried, any other
// error ends it quietly.
void WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

// End of file comes only once every write end is closed, so the parent must close its own before
// calling this.
std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// In the child: becomes `account` with `home` as its TMPDIR, runs `row` and writes each
// failure to `out` as three NUL-ended fields (file, line, message). Never returns.
[[noreturn]] void RunAs(const Account& account, const fs::path& home, const std::function<void()>& row, int out) {
  auto giveUp = [out](const std::string& why) {
    WriteAll(out, why);
    ::_exit(kNoAccount);
  };
  // setgroups and setgid need root, so setuid has to come last.
  if (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0) {
    giveUp(std::string("cannot give up root (") + std::strerror(errno) + ")");
  }
  if (::geteuid() == 0 || ::setuid(0) == 0) giveUp("root could not be given up for good");
  // Checked after the switch, so that the account's own rights are tested, including those on the
  // folders above `home`.
  if (::access(home.c_str(), W_OK | X_OK) != 0) {
    giveUp("uid " + std::to_string(account.uid) + " cannot reach " + home.string() + " (" + std::strerror(errno) +
           ")");
  }
  ::setenv("TMPDIR", home.c_str(), 1);
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    row();
  }
  std::string report;
  for (int i = 0; i < results.size(); ++i) {
    const ::testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    report += std::string(result.file_name() != nullptr ? result.file_name() : "") + '\0' +
              std::to_string(result.line_number()) + '\0' + result.message() + '\0';
  }
  WriteAll(out, report);
  // _exit does not flush stdio, so what the row printed would be lost without this.
  std::fflush(nullptr);
  ::_exit(0);
}

void ReportChildFailures(const std::string& report) {
  std::size_t at = 0;
  auto field = [&]() {
    const std::size_t end = report.find('\0', at);
    std::string text = report.substr(at, end - at);
    at = end == std::string::npos ? report.size() : end + 1;
    return text;
  };
  while (at < report.size()) {
    const std::string file = field();
    const int line = std::atoi(field().c_str());
    const std::string message = field();
    // An empty name is what RunAs sends when the result had no file.
    if (file.empty()) {
      ADD_FAILURE() << message;
    } else {
      ADD_FAILURE_AT(file.c_str(), line) << message;
    }
  }
}

// Once a run: the rows that need permission bits are not run, and why.
void TellNotRun(const std::string& why) {
  static std::atomic<bool> told{false};
  // exchange returns the old value, so only the first caller prints, even with several threads.
  if (told.exchange(true)) return;
  std::fprintf(stderr, "rows that need permission bits are not run: as root, and %s\n", why.c_str());
}

}  // namespace

void WherePermissionsBind(const std::function<void()>& row) {
  if (::geteuid() != 0) {
    row();
    return;
  }
  static std::atomic<int> counter{0};
  const Account account = Unprivileged();
  const fs::path home =
      fs::temp_directory_path() / ("hh-unprivileged-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(home);
  fs::create_directory(home);
  ::chmod(home.c_str(), 0700);
  if (::chown(home.c_str(), account.uid, account.gid) != 0) {
    TellNotRun("uid " + std::to_string(account.uid) + " cannot be given a folder (" + std::strerror(errno) + ")");
    fs::remove_all(home);
    return;
  }
  int channel[2];
  // O_CLOEXEC keeps the write end out of programs the row may exec, which could otherwise hold
  // back the end of file.
  ASSERT_EQ(::pipe2(channel, O_CLOEXEC), 0);
  std::fflush(nullptr);  // nothing buffered here is written twice
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    RunAs(account, home, row, channel[1]);
  }
  ::close(channel[1]);
  // Read before waiting: a report larger than the pipe's buffer blocks the child in write until
  // someone reads, so waitpid first would never return.
  const std::string report = child > 0 ? ReadAll(channel[0]) : std::string();
  ::close(channel[0]);
  int status = 0;
  const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
  std::error_code ignored;
  fs::remove_all(home, ignored);
  ASSERT_TRUE(waited) << "no child for a row that needs permission bits: " << std::strerror(errno);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoAccount) {
    TellNotRun(report);
    return;
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the unprivileged child of a row ended with " << (WIFSIGNALED(status) ? "signal " : "status ")
      << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
  ReportChildFailures(report);
}

}  // namespace handheld::testing
