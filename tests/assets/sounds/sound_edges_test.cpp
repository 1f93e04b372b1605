// Every WAVE sound a game ships starts from silence and ends in it. A sound whose first
// sample is far from zero makes the output jump there from silence in one sample, which a
// player hears as a click on top of the sound, every time it plays; the same at its end.
// Read as the platform plays them (8-bit samples as Korvane's mixer reads them too:
// unsigned, 128 = silence, at 256 times the value).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/audio/wave_image.h"
#include "handheld/resource_table.h"
#include "support/game_resources.h"

namespace {

constexpr std::uint16_t kNumberedWaveType = 55;  // where Tumbalo keeps its sounds
// Silence give or take the dither of an 8-bit sample (one step is 256 at 16-bit scale).
constexpr int kNearSilence = 600;
constexpr double kFullScale = 32768.0;
// No sound rises from silence (or falls to it) faster than a 2 ms ramp to full scale...
constexpr double kFastestEdgeSeconds = 0.002;
// ...checked over its first and last 6 ms.
constexpr double kEdgeSeconds = 0.006;

bool IsWave(const handheld::ResourceEntry& e) {
  return e.typeName != nullptr ? std::u16string_view(e.typeName) == u"WAVE" : e.typeId == kNumberedWaveType;
}

const handheld::ResourceEntry* FindWave(const handheld::ResourceTable& table, int id) {
  for (std::size_t i = 0; i < table.count; ++i) {
    if (IsWave(table.entries[i]) && table.entries[i].name == nullptr && table.entries[i].id == id) return &table.entries[i];
  }
  return nullptr;
}

std::vector<int> Samples(const handheld::WaveImage& image) {
  std::vector<int> out;
  for (std::size_t i = 0; i < image.frames; ++i) {
    out.push_back(handheld::ReadFrame(image.samples + i * image.format.FrameBytes(), image.format).left);
  }
  return out;
}

// The first sample of `samples` (read from the end when `fromEnd`) that stands above the
// ramp from silence, or -1.
long FirstAboveRamp(const std::vector<int>& samples, std::uint32_t rate, bool fromEnd) {
  const auto edge = std::min(samples.size(), std::size_t(kEdgeSeconds * rate));
  const double perSample = kFullScale / (kFastestEdgeSeconds * rate);
  for (std::size_t n = 0; n < edge; ++n) {
    const int s = samples[fromEnd ? samples.size() - 1 - n : n];
    if (std::abs(s) > kNearSilence + perSample * double(n + 1)) return long(n);
  }
  return -1;
}

TEST(ShippedSounds, EveryGamesSoundsStartAndEndAtSilence) {
  const struct {
    const char* game;
    const handheld::ResourceTable& table;
    int sounds;  // how many it ships
  } games[] = {{"Conduo", conduo::kResources, 13},
               {"Teevale2", teevale2::kResources, 9},
               {"Korvane", korvane::kResources, 7},
               {"Tumbalo", tumbalo::kResources, 13}};
  for (const auto& game : games) {
    int sounds = 0;
    for (std::size_t i = 0; i < game.table.count; ++i) {
      const handheld::ResourceEntry& e = game.table.entries[i];
      if (!IsWave(e)) continue;
      ++sounds;
      SCOPED_TRACE(std::string(game.game) + " sound " + std::to_string(e.id));
      const auto image = handheld::ParseWaveImage(std::span(e.data, e.size));
      ASSERT_TRUE(image.has_value());
      const std::vector<int> s = Samples(*image);
      ASSERT_GT(s.size(), 2 * kEdgeSeconds * image->format.rate) << "longer than its two edges";
      EXPECT_LE(std::abs(s.front()), kNearSilence) << "first sample";
      EXPECT_LE(std::abs(s.back()), kNearSilence) << "last sample";
      EXPECT_EQ(FirstAboveRamp(s, image->format.rate, false), -1) << "jumps up at its start";
      EXPECT_EQ(FirstAboveRamp(s, image->format.rate, true), -1) << "drops off at its end";
    }
    EXPECT_EQ(sounds, game.sounds) << game.game;
  }
}

double RmsDbfs(const std::vector<int>& samples) {
  double sum = 0;
  for (int s : samples) sum += double(s) * s;
  return 20 * std::log10(std::sqrt(sum / double(samples.size())) / kFullScale);
}

// Tumbalo's time warning sounds every second through a stage's last seconds, over the
// shots: a little louder than a shot, so that it is heard, but not so loud that it buries them.
TEST(ShippedSounds, TumbalosTimeWarningIsHeardOverTheShotsWithoutBuryingThem) {
  const auto level = [](int id) {
    const handheld::ResourceEntry* e = FindWave(tumbalo::kResources, id);
    EXPECT_NE(e, nullptr) << "sound " << id;
    if (e == nullptr) return 0.0;
    const auto image = handheld::ParseWaveImage(std::span(e->data, e->size));
    EXPECT_TRUE(image.has_value());
    return image ? RmsDbfs(Samples(*image)) : 0.0;
  };
  const double shot = level(1);
  const double warning = level(13);
  EXPECT_GE(warning, shot + 2.0);
  EXPECT_LE(warning, shot + 7.0);
}

}  // namespace
