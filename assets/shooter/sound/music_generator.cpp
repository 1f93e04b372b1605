// The shooter's thirteen modules: each song in songs/ is composed with the toolkit's
// composer and written as a tracker module of the layout its "channels" line asks for.
//
//   korvane_music_generator OUTPUT_DIR SONG...     writes OUTPUT_DIR/<song name>.mod
#include <stdexcept>
#include <string>

#include "toolkit/audio/composer.h"
#include "toolkit/audio/module_writer.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [argc, argv](const std::filesystem::path& out) {
    for (int i = 2; i < argc; ++i) {
      const std::filesystem::path song = argv[i];
      const std::vector<std::uint8_t> text = toolkit::ReadFileBytes(song);
      try {
        const toolkit::audio::Module module =
            toolkit::audio::Compose(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        toolkit::WriteFileIfChanged(out / (song.stem().string() + ".mod"), toolkit::audio::WriteModule(module));
      } catch (const std::exception& e) {
        throw std::runtime_error(song.filename().string() + ": " + e.what());
      }
    }
  });
}
