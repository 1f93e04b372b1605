// Runs a game program headless, as anyone can run it from a shell, and reads back what it
// left: its exit status, its run log and its output. Each run works in one folder: the
// script in script.txt, saves and settings in data/, screenshots in shots/ (named
// GAME-MS.png), the log in run.log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace handheld::testing {

struct ProgramRun {
  int status = -1;               // the exit status; -1 when the program did not exit
  std::vector<std::string> log;  // "<ms> <kind> <detail>" lines
  std::string output;            // what it wrote to stdout and stderr

  // The details of the log lines of one kind, the time dropped.
  std::vector<std::string> Events(std::string_view kind) const;
  // The sounds played from resources, in order, as resource numbers.
  std::vector<std::string> Played() const;
  // Whether any log line holds `text`.
  bool Logged(std::string_view text) const;
};

struct ProgramRunFolders {
  explicit ProgramRunFolders(std::filesystem::path folder) : root(std::move(folder)) {}
  std::filesystem::path root;
  std::filesystem::path data() const { return root / "data"; }
  std::filesystem::path shots() const { return root / "shots"; }
};

// Runs `program` with --headless, the script, --until `untilMs` and, when `shotAt` is
// not empty, --shot-at `shotAt` in `folders.shots()`.
ProgramRun RunProgram(const std::string& program, const ProgramRunFolders& folders, std::string_view script,
                      int untilMs, const std::string& shotAt = "");

}  // namespace handheld::testing
