// Tumbalo, the shooting gallery.
#include "gallery/shell/game_window.h"
#include "gallery/shell/stage_module.h"
#include "gallery/stages/stage_table.h"
#include "handheld/program.h"

namespace tumbalo {
extern const handheld::ResourceTable kResources;
}  // namespace tumbalo

int main(int argc, char** argv) {
  // Stage modules are registered first because the game runs inside RunProgram, whose return value
  // becomes the exit status of the process.
  tumbalo::SetStageModules(tumbalo::AllStageModules());
  return handheld::RunProgram(argc, argv, {"tumbalo", &tumbalo::kResources, tumbalo::WinMain});
}
