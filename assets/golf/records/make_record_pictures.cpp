// Draws the pictures of the saved-game and record screens as picture records into the
// output folder, with the list the pack builder reads (record_pictures.list) and a PNG
// preview of each.
#include "pack_writer.h"
#include "record_pictures.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    teevale2_art::WritePackPictures(out, "record_pictures.list",
                                    "Teevale2's saved-game and record screens, written by teevale2_record_pictures.",
                                    teevale2_art::RecordPictures());
  });
}
