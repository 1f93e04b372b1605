// Writes a module in the 31-sample tracker format: "M.K." for 4 channels, "6CHN" and
// "8CHN" for 6 and 8, patterns in order-list order, then the sample data.
#pragma once

#include <cstdint>
#include <vector>

#include "module.h"
#include "module_rules.h"

namespace toolkit::audio {

// Throws ModuleError, with what and where, for a module the shooter's player would not
// load as written or would play differently from other players (see module_rules.h).
std::vector<std::uint8_t> WriteModule(const Module& module);

}  // namespace toolkit::audio
