// Korvane, the shooter.
#include "handheld/program.h"
#include "shooter/shell/main_loop.h"
#include "shooter/world/install_world.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

int main(int argc, char** argv) {
  // The world is installed before RunProgram is handed WinMain, so this setup comes before the
  // game's loop.
  korvane::InstallWorld();
  return handheld::RunProgram(argc, argv, {"korvane", &korvane::kResources, korvane::WinMain});
}
