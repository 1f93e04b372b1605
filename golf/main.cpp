// Teevale2, the golf game.
#include "golf/engine/golf_app.h"
#include "golf/engine/golf_window.h"
#include "golf/rounds/round_links.h"
#include "golf/screen_set.h"
#include "handheld/program.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

int main(int argc, char** argv) {
  // Both calls are handed the one roundLinks object before RunProgram is given WinMain, so
  // whatever they set there is in place when the game starts.
  teevale2::AddRoundLinks(teevale2::roundLinks);
  teevale2::AddScreenSetLinks(teevale2::roundLinks);
  return handheld::RunProgram(argc, argv, {"teevale2", &teevale2::kResources, teevale2::WinMain});
}
