// Draws the golfers' frames and the swing gauge as picture records into the output
// folder, with the list the pack builder reads (golfer_pictures.list), a PNG preview of
// each, and a contact sheet of every sequence (golfer_sheet.png) to look at the motion.
#include <filesystem>
#include <vector>

#include "golfer_pictures.h"
#include "pack_writer.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/io/files.h"

namespace {

// Every frame side by side on a fairway green, one sequence a row.
void WriteSheet(const std::filesystem::path& file, const std::vector<teevale2_art::PackPicture>& frames) {
  const int cell = 120, columns = golfers::kSwingFrames, rows = golfers::kCharacters * 2;
  toolkit::RgbaImage sheet(cell * columns, 136 * rows, toolkit::Rgba{96, 160, 70, 255});
  int index = 0;
  for (int row = 0; row < rows; ++row) {
    int count = row % 2 == 0 ? golfers::kSwingFrames : golfers::kPuttFrames;
    for (int column = 0; column < count; ++column, ++index) {
      const toolkit::RgbaImage& image = frames[static_cast<std::size_t>(index)].image;
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          if (image.at(x, y).a >= 128) sheet.at(column * cell + x, row * 136 + y) = image.at(x, y);
        }
      }
    }
  }
  toolkit::WritePng(file, sheet);
}

}  // namespace

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    std::vector<teevale2_art::PackPicture> pictures = golfers::GolferPictures();
    WriteSheet(out / "golfer_sheet.png", pictures);
    pictures.push_back(golfers::GaugePicture());
    teevale2_art::WritePackPictures(out, "golfer_pictures.list",
                                    "Teevale2's golfers and swing gauge, written by teevale2_golfer_pictures.", pictures);
  });
}
