// Draws the title, setup and course select screens' pictures as picture records into the
// output folder, with the list the pack builder reads (front_pictures.list) and a PNG
// preview of each.
#include "front_art.h"
#include "pack_writer.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    teevale2_art::WritePackPictures(out, "front_pictures.list",
                                    "Teevale2's title, setup and course select pictures, written by teevale2_front_pictures.",
                                    teevale2_art::front::FrontPictures());
  });
}
