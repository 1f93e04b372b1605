#include "pack_writer.h"

#include <fstream>

#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/image/txr_writer.h"
#include "toolkit/io/files.h"

namespace teevale2_art {

void WritePackPictures(const std::filesystem::path& out, const std::string& listName, const std::string& title,
                       const std::vector<PackPicture>& pictures) {
  std::filesystem::create_directories(out / "previews");
  std::string list = "# " + title + "\n";
  for (const PackPicture& p : pictures) {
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
  // Written every time (not only when it changes): the pack follows the records through
  // the list, and the build takes an unchanged list for unchanged pictures.
  std::ofstream(out / listName, std::ios::binary | std::ios::trunc) << list;
}

}  // namespace teevale2_art
