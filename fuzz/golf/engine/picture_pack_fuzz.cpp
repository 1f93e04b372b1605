// Teevale2's picture pack: whatever the pack holds, reading its directory and drawing each
// picture it accepts, with every drawer, anywhere on the screen, portrait and landscape,
// stays inside the pack and inside the back buffer (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/device.h"
#include "golf/engine/golf_display.h"
#include "headless/headless_backend.h"
#include "toolkit/image/txr_writer.h"

namespace {

using namespace teevale2;

toolkit::PackItem Picture(const char* name, int w, int h) {
  toolkit::TxrImage picture;
  picture.image = toolkit::IndexedImage(w, h, 1);
  picture.palette.fill(0x1234);
  return {name, toolkit::EncodeTxr(picture)};
}

// A device whose pack holds what the display looks up when it is made, and one display.
GolfDisplay& Display() {
  static std::vector<std::uint8_t> pack = toolkit::BuildPicturePack(
      {Picture("num_w.txr", 30, 2), Picture("num_y.txr", 30, 2), Picture("num_small.txr", 30, 2),
       Picture("lettnum.txr", 2, 2)});
  static handheld::ResourceEntry entry{u"FILE", 0, nullptr, kPackResourceId, pack.data(),
                                       static_cast<std::uint32_t>(pack.size())};
  static handheld::ResourceTable table{&entry, 1};
  static GolfDisplay* display = [] {
    handheld::Options options;
    options.gameName = "teevale2-fuzz";
    options.headless = true;
    options.resources = &table;
    handheld::Device::Start(options, std::make_unique<handheld::HeadlessBackend>());
    return new GolfDisplay(nullptr, nullptr);
  }();
  return *display;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GolfDisplay& display = Display();
  // The input is the pack, with the directory's room in front when it is shorter.
  std::vector<std::uint8_t> pack(data, data + size);
  if (pack.size() < static_cast<std::size_t>(kPackDirectoryBytes)) {
    std::vector<std::uint8_t> directory(static_cast<std::size_t>(kPackDirectoryBytes), 0);
    for (std::size_t i = 0; i < pack.size() && i < directory.size(); ++i) directory[i] = pack[i];
    std::size_t tail = pack.size() > 64 ? pack.size() - 64 : 0;  // a record after the directory
    pack = directory;
    pack.insert(pack.end(), data + tail, data + size);
  }
  std::vector<PackEntry> entries = ReadPackDirectory(pack.data(), pack.size());
  const int places[][2] = {{0, 0}, {-7, -3}, {230, 310}, {-4000, 100}, {100, 4000}};
  int drawn = 0;
  for (const PackEntry& entry : entries) {
    if (!entry.valid || ++drawn > 8) continue;
    const TxrPicture* picture = &entry.picture;
    for (int landscape = 0; landscape < 2; ++landscape) {
      display.SetViewport(0, 0, landscape ? 320 : 240, landscape ? 240 : 320);
      for (const auto& place : places) {
        display.DrawPicture(place[0], place[1], picture);
        display.DrawPictureBlend(place[0], place[1], picture);
        display.DrawPictureRle(place[0], place[1], picture);
        display.RestoreRect(place[0], place[1], picture);
        display.DrawSprite(place[0] + 120, place[1] + 160, picture, 0.61f, 1.0f);
        display.DrawSprite(place[0], place[1], picture, 3.5f, 2.0f);
      }
      display.Present();
    }
  }
  return 0;
}
