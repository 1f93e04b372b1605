/*
 * Keeps a borrowed pointer to the current script, null until set.
 */
#include "shooter/world/stage_script.h"

namespace korvane {

const std::int32_t* gStageScript = nullptr;

void SetStageScript(const std::int32_t* script) { gStageScript = script; }

}  // namespace korvane
