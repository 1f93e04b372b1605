// Conduo, the link puzzle.
#include "handheld/program.h"
#include "linkpuzzle/puzzle_window.h"

namespace conduo {
extern const handheld::ResourceTable kResources;
}  // namespace conduo

int main(int argc, char** argv) {
  return handheld::RunProgram(argc, argv, {"conduo", &conduo::kResources, conduo::WinMain});
}
