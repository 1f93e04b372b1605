// Plugs the game world into the shell: fills the shell's hook table and the play entry of
// its screen links. The program calls it once before it starts.
#pragma once

namespace korvane {

void InstallWorld();

}  // namespace korvane
