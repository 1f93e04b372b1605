// Draws the shell's pictures as picture records into the output folder, with the list
// the pack builder reads (shell_pictures.list), a PNG preview of each, and the icon.
#include <filesystem>

#include "pack_writer.h"
#include "shell_pictures.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    teevale2_art::WritePackPictures(out, "shell_pictures.list", "Teevale2's shell pictures, written by teevale2_shell_pictures.",
                                    teevale2_art::ShellPictures());

    // The icon: a packed DIB, index 0 transparent.
    toolkit::RgbaImage icon = teevale2_art::Icon();
    toolkit::PaletteBuilder builder;
    builder.Add(icon);
    toolkit::PaletteRules rules{.key = toolkit::KeyColor::Exact({255, 0, 255}), .keyIndex = 0};
    toolkit::Palette palette = builder.Build(rules);
    toolkit::WriteFileIfChanged(out / "icon.bmp", toolkit::EncodePackedDib(toolkit::Quantize(icon, palette, rules), palette));
  });
}
