// Draws every BITMAP of Conduo into the output folder as an 8-bit packed DIB with the
// shared colour table, with a PNG preview of each beside it.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "art_catalog.h"
#include "picture_book.h"
#include "shared_palette.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    const std::filesystem::path previews = out / "previews";
    std::filesystem::create_directories(previews);
    for (const conduo_art::PictureSpec& spec : conduo_art::kPictures) {
      conduo_art::Painting painting;
      painting = conduo_art::Paint(spec.id);
      if (painting.image.width != spec.width || painting.image.height != spec.height) {
        throw std::runtime_error(std::string(spec.file) + ": drawn at the wrong size");
      }
      const toolkit::IndexedImage indexed = conduo_art::ToShared(painting.image, spec.drawn, painting.dither,
                                                                     painting.originX, painting.originY);
      const std::string name(spec.file);
      toolkit::WriteFileIfChanged(out / name, toolkit::EncodePackedDib(indexed, conduo_art::SharedPalette()));
      toolkit::WritePng(previews / (name.substr(0, name.size() - 4) + ".png"), indexed, conduo_art::SharedPalette());
    }
  });
}
