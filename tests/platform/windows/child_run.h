// One test of this test program run in a process of its own: for what only another process
// shows (a lock that belongs to a process) or only a process's end shows (a signal). The
// test is a disabled one, which ordinary runs pass over.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace handheld::testing {

class ChildRun {
 public:
  // Starts `test` (Suite.DISABLED_Name) with `environment` ("NAME=value") added, in a
  // process group of its own; its standard input and output are pipes to this object.
  ChildRun(const std::string& test, const std::vector<std::string>& environment);
  // Closes its input and waits for it to end.
  ~ChildRun();
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next line it wrote, waiting up to `timeoutMs` of real time; false when none came.
  bool ReadLine(std::string& line, int timeoutMs);
  // Closes its input and waits for it to end: its wait status.
  int Wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
  bool waited_ = false;
  int status_ = 0;
};

}  // namespace handheld::testing
