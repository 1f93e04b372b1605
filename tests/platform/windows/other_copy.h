// Another copy of a game, for the tests of the one-copy rule: a process of its own (see
// child_run.h), since the lock belongs to a process and a process never stands in its own
// way. It takes the lock of a game on a folder and holds it until destroyed, and counts the
// requests to come to the front that reach it; finding the lock taken, it asks the copy
// that holds it to come to the front, as a second start does.
#pragma once

#include <filesystem>
#include <string>

#include "child_run.h"

namespace handheld::testing {

class OtherCopy {
 public:
  // Starts it and waits until it has taken the lock (or learnt it could not).
  OtherCopy(const std::filesystem::path& folder, const std::string& game);

  // It holds the lock.
  bool running() const { return start_ == "running"; }
  // It found another copy holding the lock and asked it to come to the front.
  bool askedTheRunningCopy() const { return start_ == "asked"; }
  // Waits (on real time, another process answering) until `count` raises have reached it;
  // false when they do not come within ten seconds.
  bool RaisedAtLeast(int count);

 private:
  ChildRun child_;
  std::string start_;
  int raises_ = 0;
};

}  // namespace handheld::testing
