// Every stage the gallery has, for the shell (SetStageModules).
#pragma once

#include <span>

#include "gallery/shell/stage_module.h"

namespace tumbalo {

std::span<const StageModule> AllStageModules();

}  // namespace tumbalo
