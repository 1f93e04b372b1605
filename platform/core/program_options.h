// The command line every game program accepts (the README's list).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/device.h"
#include "core/system/data_folder.h"

namespace handheld {

enum class CommandLine { Run, Help, Error };

// Fills the run's fields of `options` from the arguments after the program name. On an
// error, `error` says what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, Options& options, std::string& error);

std::string UsageText(std::string_view program);

// Fills Options::dataDir with the per-user folder (data_folder.h) when --data-dir was not
// given. False, with the line to print in `error`, when there is no home for the saves.
bool ChooseDataFolder(Options& options, const HomeSources& sources, std::string& error);

}  // namespace handheld
