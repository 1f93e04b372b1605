// One minute of each of the shooter's modules at 11025 Hz, mixed by our engine and by
// libxmp as it plays by default (16-bit stereo, interpolated). Goal: ours at least three
// times as fast, since ours mixes 8-bit mono without interpolation. libxmp set to do the
// same work as ours (8-bit unsigned mono, nearest sample) runs too, for comparison.
#include <benchmark/benchmark.h>
#include <xmp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "shooter/shell/sound_engine.h"

namespace {

constexpr int kRate = 11025;
constexpr int kSeconds = 60;

std::vector<std::uint8_t> ReadModule(const std::string& name) {
  std::ifstream file(std::filesystem::path(KORVANE_SOUND_DIR) / (name + ".mod"), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Ours(benchmark::State& state, const std::string& name) {
  const std::vector<std::uint8_t> module = ReadModule(name);
  std::vector<std::uint8_t> buffer(kRate / 8);
  for (auto _ : state) {
    auto engine = std::make_unique<korvane::SoundEngine>(module);
    engine->PrepareToPlay(kRate);
    for (int i = 0; i < kSeconds * 8; ++i) engine->RenderBuffer(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  if (module.empty()) state.SkipWithError("module not generated");
}

// libxmp with the output format given (0: its default, 16-bit stereo) and, when `nearest`,
// without interpolation.
void Libxmp(benchmark::State& state, const std::string& name, int format, bool nearest) {
  std::vector<std::uint8_t> module = ReadModule(name);
  const int bytesPerFrame = ((format & XMP_FORMAT_8BIT) ? 1 : 2) * ((format & XMP_FORMAT_MONO) ? 1 : 2);
  std::vector<std::uint8_t> buffer(std::size_t(kRate / 8 * bytesPerFrame));
  for (auto _ : state) {
    xmp_context context = xmp_create_context();
    if (xmp_load_module_from_memory(context, module.data(), long(module.size())) != 0) {
      xmp_free_context(context);
      state.SkipWithError("libxmp cannot load the module");
      break;
    }
    xmp_start_player(context, kRate, format);
    if (nearest) xmp_set_player(context, XMP_PLAYER_INTERP, XMP_INTERP_NEAREST);
    for (int i = 0; i < kSeconds * 8; ++i) xmp_play_buffer(context, buffer.data(), int(buffer.size()), 0);
    benchmark::DoNotOptimize(buffer.data());
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
  }
}

void LibxmpDefault(benchmark::State& state, const std::string& name) { Libxmp(state, name, 0, false); }

void LibxmpSameWork(benchmark::State& state, const std::string& name) {
  Libxmp(state, name, XMP_FORMAT_8BIT | XMP_FORMAT_UNSIGNED | XMP_FORMAT_MONO, true);
}

const char* const kModules[] = {"title",        "story",     "craft_select", "briefing",   "stage_sea",
                                "stage_canyon", "stage_city", "stage_atmosphere", "last_boss", "game_over",
                                "stage_clear",  "ending",    "staff_roll"};

const bool kRegistered = [] {
  for (const char* name : kModules) {
    benchmark::RegisterBenchmark((std::string("Ours/") + name).c_str(), Ours, name)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Libxmp/") + name).c_str(), LibxmpDefault, name)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("LibxmpSameWork/") + name).c_str(), LibxmpSameWork, name)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
