// Draws the in-game panels' pictures as picture records into the output folder, with the
// list the pack builder reads (panel_pictures.list) and a PNG preview of each.
#include "pack_writer.h"
#include "panel_art.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    std::vector<teevale2_art::PackPicture> pictures;
    for (auto part : {panel_art::MenuPictures, panel_art::StatusPictures, panel_art::ClubPictures,
                      panel_art::WindPictures, panel_art::GridPictures}) {
      std::vector<teevale2_art::PackPicture> more = part();
      pictures.insert(pictures.end(), more.begin(), more.end());
    }
    teevale2_art::WritePackPictures(out, "panel_pictures.list",
                                    "Teevale2's in-game panels, written by teevale2_panel_pictures.", pictures);
  });
}
