// What the headless runner is given that it cannot use is refused at start in one line,
// status 2: a script that is no regular file of sane size, a log or sound file that
// cannot be written. A write of the log or the sound file that fails during the run is
// told once, and the run, which goes on, ends with status 4.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/headless_device.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs Conduo headless in `folder` with a data folder there and the arguments given.
Outcome RunConduo(const fs::path& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.string() + "' && " + CONDUO_PROGRAM + " --headless --data-dir data " +
                              arguments + " > out.txt 2>&1";
  Outcome run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(folder / "out.txt");
  run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
  return run;
}

TEST(RunnerInputs, WhatTheRunCannotUseIsRefusedAtStartAndALostOutputFailsTheRun) {
  struct Case {
    const char* arguments;
    int status;
    const char* told;  // the one line of output, from its start
  };
  const Case cases[] = {
      {"--script /dev/zero", 2, "conduo: cannot read the script /dev/zero (it is not a regular file)"},
      {"--script folder", 2, "conduo: cannot read the script folder (it is a folder)"},
      {"--script huge.txt", 2, "conduo: cannot read the script huge.txt (it is larger than 16 MB)"},
      {"--script missing.txt", 2, "conduo: cannot read the script missing.txt (No such file or directory)"},
      {"--until 1000 --log nowhere/run.log", 2,
       "conduo: cannot write the log file nowhere/run.log (its folder nowhere does not exist)"},
      {"--until 1000 --sound-file nowhere/run.wav", 2,
       "conduo: cannot write the sound file nowhere/run.wav (its folder nowhere does not exist)"},
      {"--until 1000 --log folder", 2, "conduo: cannot write the log file folder (it is a folder)"},
      {"--until 3000 --log /dev/full", 4,
       "handheld: cannot write the log file /dev/full (No space left on device)"},
      {"--until 3000 --sound-file /dev/full", 4,
       "handheld: cannot write the sound file /dev/full (No space left on device)"},
  };
  handheld::testing::TempDir scratch;
  fs::create_directory(scratch.path() / "folder");
  // A script file of 16 MB and a byte, all of it comments.
  std::ofstream(scratch.path() / "huge.txt") << "#" << std::string((16 << 20), ' ');
  const bool hasFullDevice = fs::exists("/dev/full");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    if (std::string(c.arguments).find("/dev/full") != std::string::npos && !hasFullDevice) continue;
    const Outcome run = RunConduo(scratch.path(), c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(run.output.starts_with(c.told)) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
  EXPECT_FALSE(fs::exists(scratch.path() / "nowhere")) << "no folder is made for a file";
}

}  // namespace
