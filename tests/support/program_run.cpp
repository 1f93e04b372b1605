/*
 * Runs a program through the shell with its files under one folder, waits for it to end and loads
 * its status, log and output into a ProgramRun. The query methods then work on the stored log
 * lines alone.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace handheld::testing {

namespace fs = std::filesystem;

std::vector<std::string> ProgramRun::Events(std::string_view kind) const {
  std::vector<std::string> found;
  for (const std::string& line : log) {
    std::istringstream in(line);
    std::string ms, lineKind;
    in >> ms >> lineKind;
    // The line "120 sound play resource 7" has kind "sound" and detail "play resource 7"; a
    // matching line without a detail adds an empty string.
    if (lineKind != kind) continue;
    std::string detail;
    std::getline(in >> std::ws, detail);
    found.push_back(detail);
  }
  return found;
}

std::vector<std::string> ProgramRun::Played() const {
  std::vector<std::string> ids;
  for (const std::string& e : Events("sound")) {
    // The prefix is 14 characters long, so "play resource 7" gives "7".
    if (e.starts_with("play resource ")) ids.push_back(e.substr(14));
  }
  return ids;
}

bool ProgramRun::Logged(std::string_view text) const {
  for (const std::string& line : log) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

ProgramRun RunProgram(const std::string& program, const ProgramRunFolders& folders, std::string_view script,
                      int untilMs, const std::string& shotAt) {
  fs::create_directories(folders.data());
  const fs::path scriptFile = folders.root / "script.txt";
  std::ofstream(scriptFile) << script;
  const fs::path logFile = folders.root / "run.log";
  const fs::path outputFile = folders.root / "out.txt";
  // Otherwise the log of an earlier run in this folder would be read as this one's if the program
  // wrote none.
  fs::remove(logFile);
  std::string command = program + " --headless --data-dir " + folders.data().string() + " --script " +
                        scriptFile.string() + " --until " + std::to_string(untilMs) + " --log " + logFile.string();
  if (!shotAt.empty()) {
    fs::create_directories(folders.shots());
    command += " --shot-at " + shotAt + " --shot-dir " + folders.shots().string();
  }
  // 2>&1 comes after the file redirection, so that stderr follows stdout into the file.
  command += " > " + outputFile.string() + " 2>&1";

  ProgramRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(logFile);
  for (std::string line; std::getline(in, line);) run.log.push_back(line);
  std::ifstream out(outputFile);
  run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace handheld::testing
