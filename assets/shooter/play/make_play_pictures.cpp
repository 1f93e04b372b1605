// Draws every picture of the shooter's play into the folder named by the first argument:
// stage backgrounds, the common pictures, the craft, the enemy sheets and the scenery,
// each a GIF the manifest bundles, with a PNG preview under preview/.
#include <filesystem>

#include "play_families.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "preview");
    const korvane_play::Output out{dir};
    korvane_play::MakeCommonPictures(out);
    korvane_play::MakeCraftPictures(out);
    korvane_play::MakeEnemySheets(out);
    korvane_play::MakeMidBossSheets(out);
    korvane_play::MakeBossSheets(out);
    korvane_play::MakeStageBackgrounds(out);
    korvane_play::MakeScenery(out);
    toolkit::WriteFileIfChanged(dir / "play_pictures.stamp", std::string_view("drawn\n"));
  });
}
