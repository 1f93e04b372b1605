// A mixing engineer's tool: each generated module's figures through the game's own
// player and mixer, with the player's volley held at the crafts' fire rates.
//
//   korvane_soundtrack_levels SOUND_DIR      (the folder of the generated .mod and .wav)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "shooter/shell/sound_engine.h"
#include "shooter/shell/wave_sample.h"
#include "shooter/tools/sound_levels.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOUND_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  korvane::WaveSample volley;
  if (!volley.LoadWaveImage(ReadBytes(dir / "player_volley.wav"), korvane::kLevelsRate)) {
    std::fprintf(stderr, "no player_volley.wav in %s\n", argv[1]);
    return 1;
  }
  std::vector<std::filesystem::path> modules;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".mod") modules.push_back(entry.path());
  }
  std::sort(modules.begin(), modules.end());
  // The crafts fire every second, third and every game tick of 60 ms.
  constexpr int kFireMs[] = {120, 180, 60};
  const std::vector<int> held = korvane::RenderHeldEffect(volley, kFireMs[0], korvane::kLevelsRate * 4);
  std::printf("volley held every 120 ms: %.1f dBFS RMS\n", korvane::RmsDbfs(held));
  std::printf("%-18s %8s %7s %7s %22s\n", "tune", "RMS dBFS", "<200Hz", "loop s", "music share 120/180/60ms");
  for (const auto& path : modules) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    korvane::SoundEngine measure(bytes);
    const double loop = korvane::LoopSeconds(measure);
    korvane::SoundEngine engine(bytes);
    const std::vector<int> music = korvane::RenderMusic(engine, std::max(loop, 4.0));
    std::printf("%-18s %8.1f %6.0f%% %7.1f", path.stem().string().c_str(), korvane::RmsDbfs(music),
                100.0 * korvane::LowEndShare(music), loop);
    for (int ms : kFireMs) {
      const std::vector<int> fire = korvane::RenderHeldEffect(volley, ms, music.size());
      std::printf(" %6.0f%%", 100.0 * korvane::MusicShare(music, fire));
    }
    std::printf("\n");
  }
  return 0;
}
