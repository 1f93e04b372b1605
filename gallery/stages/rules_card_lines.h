// Lines that many stages' rules cards share.
#pragma once

namespace tumbalo {

// The ammunition line of a stage with a reload zone: "Reload /" and six cartridges.
void DrawReloadAndSixCartridges();

}  // namespace tumbalo
