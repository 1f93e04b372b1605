// Draws the title, setup and course select screens' pictures as picture records into the
// output folder, with the list the pack builder reads (front_pictures.list) and a PNG
// preview of each.
#include <filesystem>
#include <fstream>
#include <string>

#include "front_art.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/image/txr_writer.h"
#include "toolkit/io/files.h"

namespace {

void Write(const std::filesystem::path& out, const teevale2_art::PackPicture& p, std::string& list) {
  toolkit::TxrImage txr = toolkit::MakeTxr(p.image, p.x, p.y, {.runLength = p.runLength, .dither = p.dither});
  toolkit::WriteFileIfChanged(out / p.name, p.runLength ? toolkit::EncodeTxrRle(txr) : toolkit::EncodeTxr(txr));
  toolkit::Palette palette;
  for (std::uint16_t c : txr.palette) {
    palette.push_back({static_cast<std::uint8_t>((c >> 10 & 31) << 3), static_cast<std::uint8_t>((c >> 5 & 31) << 3),
                       static_cast<std::uint8_t>((c & 31) << 3)});
  }
  toolkit::WritePng(out / "previews" / (p.name.substr(0, p.name.size() - 4) + ".png"), txr.image, palette);
  list += p.name + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    namespace front = teevale2_art::front;
    std::filesystem::create_directories(out / "previews");
    std::string list = "# Teevale2's title, setup and course select pictures, written by teevale2_front_pictures.\n";
    for (const teevale2_art::PackPicture& p : front::FrontPictures()) Write(out, p, list);
    // Written every time: the pack follows the records through the list.
    std::ofstream(out / "front_pictures.list", std::ios::binary | std::ios::trunc) << list;
  });
}
