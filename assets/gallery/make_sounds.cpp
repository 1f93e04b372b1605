// Synthesises the gallery's 13 sounds into the folder given.
#include "gallery_sounds.h"
#include "toolkit/io/files.h"

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    for (int id = 1; id <= 13; ++id) {
      toolkit::WriteFileIfChanged(out / gallery_art::SoundFileName(id), gallery_art::SoundWave(id));
    }
  });
}
