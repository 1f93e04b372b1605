// A mixing engineer's tool: each generated module's figures through the game's own
// player and mixer, with the player's volley held at the crafts' fire rates. Given a
// second folder it also writes each tune there as a WAVE file, from its start for as
// long as its loop lasts and as the game plays it, to be listened to.
//
//   korvane_soundtrack_levels SOUND_DIR [WAV_DIR]   (SOUND_DIR: the generated .mod and .wav)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "shooter/shell/sound_engine.h"
#include "shooter/shell/wave_sample.h"
#include "shooter/tools/sound_levels.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// The music as an 8-bit mono WAVE file at the rate it was rendered at.
void WriteWave(const std::filesystem::path& path, const std::vector<int>& music) {
  const auto size = std::uint32_t(music.size());
  std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F'};
  PutLittleEndian(bytes, 36 + size + (size & 1), 4);
  for (char c : std::string_view("WAVEfmt ")) bytes.push_back(std::uint8_t(c));
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, korvane::kLevelsRate, 4);
  PutLittleEndian(bytes, korvane::kLevelsRate, 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 8, 2);
  for (char c : std::string_view("data")) bytes.push_back(std::uint8_t(c));
  PutLittleEndian(bytes, size, 4);
  for (int x : music) bytes.push_back(std::uint8_t(std::clamp(x + 128, 0, 255)));
  if (size & 1) bytes.push_back(0);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s SOUND_DIR [WAV_DIR]\n", argv[0]);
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
    if (argc == 3) WriteWave(std::filesystem::path(argv[2]) / (path.stem().string() + ".wav"), music);
  }
  return 0;
}
