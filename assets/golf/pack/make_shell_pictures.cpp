// Draws the shell's pictures as picture records into the output folder, with the list
// the pack builder reads (shell_pictures.list), a PNG preview of each, and the icon.
#include <filesystem>
#include <fstream>
#include <string>

#include "shell_pictures.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/image/txr_writer.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    std::filesystem::create_directories(out / "previews");
    std::string list = "# Teevale2's shell pictures, written by teevale2_shell_pictures.\n";
    for (const teevale2_art::PackPicture& p : teevale2_art::ShellPictures()) {
      toolkit::TxrImage txr = toolkit::MakeTxr(p.image, p.x, p.y, {.runLength = p.runLength, .dither = p.dither});
      auto bytes = p.runLength ? toolkit::EncodeTxrRle(txr) : toolkit::EncodeTxr(txr);
      toolkit::WriteFileIfChanged(out / p.name, bytes);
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
    std::ofstream(out / "shell_pictures.list", std::ios::binary | std::ios::trunc) << list;

    // The icon: a packed DIB, index 0 transparent.
    toolkit::RgbaImage icon = teevale2_art::Icon();
    toolkit::PaletteBuilder builder;
    builder.Add(icon);
    toolkit::PaletteRules rules{.key = toolkit::KeyColor::Exact({255, 0, 255}), .keyIndex = 0};
    toolkit::Palette palette = builder.Build(rules);
    toolkit::WriteFileIfChanged(out / "icon.bmp", toolkit::EncodePackedDib(toolkit::Quantize(icon, palette, rules), palette));
  });
}
