/*
 * Turns short descriptions of pictures into GIF files in memory and offers them as the resources
 * of a headless device, so that code under test finds them by id through gInstance. The bytes are
 * encoded first, the entries point into them, the table points at the entries, and the device is
 * started on the table.
 */
#include "fixture_pictures.h"

#include "handheld/resources.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "support/bundled_resources.h"
#include "toolkit/image/gif_writer.h"

namespace korvane::testing {

FixturePictures::FixturePictures(const std::vector<FixturePicture>& pictures) {
  for (const FixturePicture& p : pictures) {
    // One colour at index 0; an RGB565 colour widened so that it converts back exactly.
    const toolkit::Rgb rgb{static_cast<std::uint8_t>((p.colour >> 11) << 3),
                           static_cast<std::uint8_t>(((p.colour >> 5) & 63) << 2),
                           static_cast<std::uint8_t>((p.colour & 31) << 3)};
    if (p.pattern == FixturePicture::Pattern::kFlat) {
      bytes_.push_back(toolkit::EncodeGif(toolkit::IndexedImage(p.width, p.height, 0), {rgb}));
      continue;
    }
    toolkit::IndexedImage image(p.width, p.height, 0);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        image.at(x, y) = static_cast<std::uint8_t>((p.pattern == FixturePicture::Pattern::kRows ? y : x) % 256);
      }
    }
    toolkit::Palette palette;
    // Each index becomes the RGB565 colour of the same number: 100 gives green 3 and blue 4, and 3
    // * 32 + 4 is 100. A decoded pixel thus tells its row or column, modulo 256.
    for (int i = 0; i < 256; ++i) {
      palette.push_back({static_cast<std::uint8_t>(0), static_cast<std::uint8_t>((i >> 5) << 2),
                         static_cast<std::uint8_t>((i & 31) << 3)});
    }
    bytes_.push_back(toolkit::EncodeGif(image, palette));
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    entries_.push_back({u"GIF", 0, nullptr, static_cast<std::uint16_t>(pictures[i].id), bytes_[i].data(),
                        static_cast<std::uint32_t>(bytes_[i].size())});
  }
  table_ = {entries_.data(), entries_.size()};
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(handheld::testing::WithResources(table_));
  gInstance = handheld::ProgramInstance();
}

FixturePictures::~FixturePictures() {
  // The body runs before the members are destroyed, so the buffers are freed while the device and
  // the picture bytes still exist.
  FreePictureBuffers();
  gInstance = nullptr;
}

}  // namespace korvane::testing
