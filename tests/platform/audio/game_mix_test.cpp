// The four games played headless for a few virtual seconds with their sound recorded, as a
// device would have played it (--sound-file): every sound the run log names is heard in the
// recording at the time the log gives it, and the mix never jumps at a sound's start, at a
// cut or at a stop. A sound that clicks as it starts, a cut that pops, a sound that plays
// late, early or not at all, all show here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/wave_image.h"
#include "handheld/resource_table.h"
#include "support/game_resources.h"
#include "support/headless_device.h"
#include "support/program_run.h"

namespace handheld {
namespace {

constexpr std::uint32_t kRate = 22050;        // the recording's
constexpr std::int64_t kRunStart = 1000000;   // the log's clock when a run starts
constexpr std::uint16_t kNumberedWaveType = 55;

std::size_t FrameAt(std::int64_t logMs) { return static_cast<std::size_t>((logMs - kRunStart) * kRate / 1000); }

struct SoundEvent {
  std::int64_t ms;
  std::string what;  // "play", "cut", "stop", "music", "reset", ...
  int resource = 0;  // played resource
};

// The log's sound lines as events.
std::vector<SoundEvent> SoundEvents(const std::vector<std::string>& log) {
  std::vector<SoundEvent> events;
  for (const std::string& line : log) {
    std::istringstream in(line);
    SoundEvent e;
    std::string kind, verb;
    in >> e.ms >> kind >> verb;
    if (kind != "sound") continue;
    if (verb == "play" || verb == "cut" || verb == "stop") {
      e.what = verb;
      std::string source;
      if (verb == "play" && in >> source && source == "resource") in >> e.resource;
    } else if (verb == "music") {
      std::string action;
      in >> action;
      e.what = "music " + action;
    } else if (verb == "waveout") {
      std::string action;
      in >> action;
      e.what = "waveout " + action;
    } else {
      continue;
    }
    events.push_back(e);
  }
  return events;
}

std::vector<std::int16_t> ReadRecording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto image = ParseWaveImage(bytes);
  std::vector<std::int16_t> samples;
  if (!image || image->format.rate != kRate || image->format.channels != 1 || image->format.bits != 16) return samples;
  for (std::size_t i = 0; i < image->frames; ++i) {
    samples.push_back(static_cast<std::int16_t>(ReadFrame(image->samples + 2 * i, image->format).left));
  }
  return samples;
}

// A game's sound `id` as the recording would hold it alone: at the recording's rate, by
// the same linear interpolation (which starts one output frame late, from silence).
std::vector<double> SoundAtRecordingRate(const ResourceTable& table, int id) {
  for (std::size_t i = 0; i < table.count; ++i) {
    const ResourceEntry& e = table.entries[i];
    const bool wave = e.typeName != nullptr ? std::u16string_view(e.typeName) == u"WAVE" : e.typeId == kNumberedWaveType;
    if (!wave || e.name != nullptr || e.id != id) continue;
    const auto image = ParseWaveImage(std::span(e.data, e.size));
    if (!image) return {};
    std::vector<double> out;
    const double step = double(image->format.rate) / kRate;
    auto at = [&](std::size_t f) {
      return f < image->frames ? double(ReadFrame(image->samples + f * image->format.FrameBytes(), image->format).left) : 0.0;
    };
    for (double pos = -1.0; pos < double(image->frames); pos += step) {
      const auto f = static_cast<std::size_t>(std::floor(pos + 1.0));
      const double t = pos + 1.0 - std::floor(pos + 1.0);
      const double previous = f == 0 ? 0.0 : at(f - 1);
      out.push_back(previous + (at(f) - previous) * t);
    }
    return out;
  }
  return {};
}

// How well `mix` from `start` matches `sound` over `frames` frames: 1 is the same shape.
double Match(const std::vector<std::int16_t>& mix, std::size_t start, const std::vector<double>& sound, std::size_t from,
             std::size_t frames) {
  double both = 0, mixEnergy = 0, soundEnergy = 0;
  for (std::size_t k = from; k < frames && start + k < mix.size() && k < sound.size(); ++k) {
    both += mix[start + k] * sound[k];
    mixEnergy += double(mix[start + k]) * mix[start + k];
    soundEnergy += sound[k] * sound[k];
  }
  return mixEnergy == 0 || soundEnergy == 0 ? 0.0 : both / std::sqrt(mixEnergy * soundEnergy);
}

// The largest jump within [from, to): how far a frame lands from where the two before it
// pointed. A waveform, however steep, bends a little from frame to frame; a sound that
// starts away from zero or stops dead lands a whole sample's height away.
int LargestJump(const std::vector<std::int16_t>& mix, std::size_t from, std::size_t to) {
  int largest = 0;
  for (std::size_t i = std::max<std::size_t>(from, 2); i < to && i < mix.size(); ++i) {
    largest = std::max(largest, std::abs(mix[i] - 2 * mix[i - 1] + mix[i - 2]));
  }
  return largest;
}

double RmsDbfs(const std::vector<std::int16_t>& mix, std::size_t from, std::size_t to) {
  double sum = 0;
  to = std::min(to, mix.size());
  for (std::size_t i = from; i < to; ++i) sum += double(mix[i]) * mix[i];
  const double rms = to > from ? std::sqrt(sum / double(to - from)) : 0.0;
  return 20 * std::log10(std::max(rms, 1.0) / 32768.0);
}

struct GameRun {
  const char* game;
  const char* program;
  const ResourceTable* table;
  const char* script;
  int untilMs;
};

struct Recorded {
  testing::ProgramRun run;
  std::vector<SoundEvent> events;
  std::vector<std::int16_t> mix;
};

Recorded Record(const GameRun& game, const std::filesystem::path& folder) {
  const std::string sound = (folder / "sound.wav").string();
  Recorded r;
  // The recording is one more option of the headless run.
  r.run = testing::RunProgram(std::string(game.program) + " --sound-file " + sound, testing::ProgramRunFolders(folder),
                              game.script, game.untilMs);
  r.events = SoundEvents(r.run.log);
  r.mix = ReadRecording(sound);
  return r;
}

// At every start, cut and stop, the mix jumps no further than a little, or than the sound
// already playing jumped by itself in the 10 ms before (a noisy sound's own roughness, or
// the steps of a tune mixed by nearest sample, which come a few milliseconds apart), or than it
// jumps by itself in the moment a cut lets it ease out (a square wave's own edges).
constexpr int kSmallJump = 2048;  // 1/16 of full scale
constexpr std::size_t kJumpFrames = 5;
constexpr std::size_t kOwnFrames = kRate / 100;

void ExpectNoJumpAt(const Recorded& r, const SoundEvent& e, int easedOwn = 0) {
  const std::size_t at = FrameAt(e.ms);
  const int own = std::max(LargestJump(r.mix, at > kOwnFrames ? at - kOwnFrames : 0, at), easedOwn);
  const int jump = LargestJump(r.mix, at, at + kJumpFrames);
  EXPECT_LE(jump, std::max(kSmallJump, own + own / 4)) << e.what << " at " << e.ms << " jumps";
}

// The largest jump `sound` makes by itself over the frames a cut at `cutMs` eases out.
int OwnJumpWhileEased(const std::vector<double>& sound, std::int64_t startMs, std::int64_t cutMs) {
  const std::size_t from = FrameAt(cutMs) - FrameAt(startMs);
  double largest = 0;
  for (std::size_t i = std::max<std::size_t>(from, 2); i < from + kJumpFrames && i < sound.size(); ++i) {
    largest = std::max(largest, std::abs(sound[i] - 2 * sound[i - 1] + sound[i - 2]));
  }
  return static_cast<int>(largest);
}

const SoundEvent* NextVoiceEvent(const std::vector<SoundEvent>& events, std::size_t i) {
  for (std::size_t j = i + 1; j < events.size(); ++j) {
    if (events[j].what == "play" || events[j].what == "cut" || events[j].what == "stop") return &events[j];
  }
  return nullptr;
}

// The games whose sounds all go through PlaySoundW's one voice, each with a script that
// makes it play sounds close together.
const GameRun kVoiceGames[] = {
    // The title, world 1 and at once its first stage (its start cuts the world's chime),
    // shots as the targets launch (shots cut launches), and the reload corner.
    {"Tumbalo", TUMBALO_PROGRAM, &tumbalo::kResources,
     "5000 tap 120 95\n5300 tap 120 95\n6800 tap 70 108\n6850 tap 72 112\n8000 tap 200 270\n9000 tap 60 150\n"
     "9150 tap 100 120\n9300 tap 150 200\n9600 tap 120 100\n10000 tap 50 180\n10500 tap 230 10\n",
     11000},
    // The first oil-field level: pieces laid, the cursor moved, the countdown sped up.
    {"Conduo", CONDUO_PROGRAM, &conduo::kResources,
     "5000 tap 100 223\n8000 tap 120 150\n9000 tap 60 220\n10000 tap 120 150\n19000 tap 85 105\n"
     "19085 tap 85 130\n19170 tap 85 130\n19600 tap 60 155\n19685 tap 60 155\n19900 down 215 280\n"
     "20400 up 215 280\n",
     20600},
    // A round started and the first shot struck.
    {"Teevale2", TEEVALE2_PROGRAM, &teevale2::kResources,
     "600 tap 170 155\n1200 tap 187 298\n3500 down 47 227\n4000 up 47 227\n4300 down 47 227\n", 6000},
};

class GameMix : public ::testing::TestWithParam<GameRun> {};

TEST_P(GameMix, EverySoundTheLogNamesIsHeardAtItsTimeAndNothingJumps) {
  const GameRun& game = GetParam();
  testing::TempDir folder;
  const Recorded r = Record(game, folder.path());
  ASSERT_EQ(r.run.status, 0) << r.run.output;
  ASSERT_GE(r.mix.size(), FrameAt(kRunStart + game.untilMs)) << "the recording lasts the run";
  int heard = 0;
  const SoundEvent* playing = nullptr;  // the resource the one voice plays, until it is cut
  std::vector<double> playingSound;
  for (std::size_t i = 0; i < r.events.size(); ++i) {
    const SoundEvent& e = r.events[i];
    if (e.what != "play" && e.what != "cut" && e.what != "stop") continue;
    // A play at the moment of a cut starts over the cut sound's eased tail.
    const bool easing = playing != nullptr && (e.what == "cut" || (i > 0 && r.events[i - 1].what == "cut" &&
                                                                   r.events[i - 1].ms == e.ms));
    ExpectNoJumpAt(r, e, easing ? OwnJumpWhileEased(playingSound, playing->ms, e.ms) : 0);
    if (e.what == "stop" || (e.what == "play" && e.resource == 0)) playing = nullptr;
    if (e.what != "play" || e.resource == 0) continue;
    const std::vector<double> sound = SoundAtRecordingRate(*game.table, e.resource);
    ASSERT_FALSE(sound.empty()) << "resource " << e.resource;
    playing = &e;
    playingSound = sound;
    // Compared from 2 ms in (past the easing out of a sound it cut) to the next sound or
    // 100 ms, whichever comes first.
    std::size_t frames = std::min<std::size_t>(sound.size(), kRate / 10);
    if (const SoundEvent* next = NextVoiceEvent(r.events, i)) frames = std::min(frames, FrameAt(next->ms) - FrameAt(e.ms));
    const std::size_t from = kRate / 500;
    if (frames < 2 * from) continue;  // cut too soon to tell
    EXPECT_GT(Match(r.mix, FrameAt(e.ms), sound, from, frames), 0.98)
        << "resource " << e.resource << " played at " << e.ms << " is not what the recording holds then";
    ++heard;
  }
  EXPECT_GE(heard, 1) << "the script plays sounds";
}

INSTANTIATE_TEST_SUITE_P(Games, GameMix, ::testing::ValuesIn(kVoiceGames),
                         [](const ::testing::TestParamInfo<GameRun>& info) { return std::string(info.param.game); });

// Korvane plays its music and effects through a wave output of its own mixing: each tune is
// heard from its start until it is stopped, and neither its start nor the reset that stops
// it jumps.
TEST(GameMixKorvane, EachTuneIsHeardWhileItPlaysAndStartsAndStopsWithoutAJump) {
  const GameRun game{"Korvane", KORVANE_PROGRAM, &korvane::kResources,
                     "5000 keydown button-b\n5100 keyup button-b\n12500 keydown button-b\n12600 keyup button-b\n"
                     "13500 keydown button-b\n13600 keyup button-b\n",
                     16000};
  testing::TempDir folder;
  const Recorded r = Record(game, folder.path());
  ASSERT_EQ(r.run.status, 0) << r.run.output;
  ASSERT_GE(r.mix.size(), FrameAt(kRunStart + game.untilMs));
  int tunes = 0;
  for (std::size_t i = 0; i < r.events.size(); ++i) {
    const SoundEvent& e = r.events[i];
    if (e.what == "music start" || e.what == "waveout reset" || e.what == "waveout close") ExpectNoJumpAt(r, e);
    if (e.what != "music start") continue;
    std::int64_t end = kRunStart + game.untilMs;
    for (std::size_t j = i + 1; j < r.events.size(); ++j) {
      if (r.events[j].what == "music stop") {
        end = r.events[j].ms;
        break;
      }
    }
    // Heard through its first second or until it stops (a tune opens softly at first).
    const std::int64_t heardTo = std::min(end, e.ms + 1000);
    EXPECT_GT(RmsDbfs(r.mix, FrameAt(e.ms), FrameAt(heardTo)), -45.0) << "the tune started at " << e.ms;
    ++tunes;
  }
  EXPECT_GE(tunes, 3) << "the story, the title and the craft select";
}

}  // namespace
}  // namespace handheld
