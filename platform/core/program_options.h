// The command line every game program accepts (the README's list).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/device.h"
#include "core/system/data_folder.h"

namespace handheld {

// Refused: the options read, but they ask for a run that would never end; `error` is
// the one line that says what to add.
enum class CommandLine { Run, Help, Error, Refused };

// A headless run with a script and no --until closes its window this long after the last
// event of its script or its last screenshot, whichever is later: long enough for what the
// last input started (a screen change, a sound, a save) to play out.
inline constexpr std::uint64_t kScriptQuietMs = 10000;

// Fills the run's fields of `options` from the arguments after the program name. On an
// error, `error` says what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, Options& options, std::string& error);

std::string UsageText(std::string_view program);

// Whether the run's own output files (--log, --sound-file) can be written: each opens
// for writing in a folder that exists. A folder is not made for them, as a shell makes
// none for a redirection: a missing one is most likely a mistyped path, and the run
// would be made for nothing. Nothing is left behind by the look: a file it had to make
// is removed again. False, with the one line to print in `error`, when one cannot be
// written.
bool CheckOutputFiles(const Options& options, std::string& error);

// Fills Options::dataDir with the per-user folder (data_folder.h) when --data-dir was not
// given. False, with the line to print in `error`, when there is no home for the saves.
bool ChooseDataFolder(Options& options, const HomeSources& sources, std::string& error);

}  // namespace handheld
