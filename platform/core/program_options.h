// The command line every game program accepts (the README's list).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/device.h"

namespace handheld {

enum class CommandLine { Run, Help, Error };

// Fills the run's fields of `options` from the arguments after the program name. On an
// error, `error` says what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, Options& options, std::string& error);

std::string UsageText(std::string_view program);

}  // namespace handheld
