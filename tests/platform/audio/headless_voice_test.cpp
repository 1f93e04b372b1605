// The one voice in virtual time: what plays, what is cut, what is refused, all in the log.
#include <gtest/gtest.h>

#include "handheld/mmsystem.h"
#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "support/headless_device.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::ToneImage;
using testing::WaveBuilder;

// 100 ms and 40 ms tones, a numbered-type sound and a broken one.
struct Sounds {
  std::vector<std::uint8_t> long_ = ToneImage(8000, 100);
  std::vector<std::uint8_t> short_ = ToneImage(11025, 40);
  // Cutting three bytes off the finished image leaves a data chunk that declares more than the
  // image holds, which is the "no complete data chunk" refusal expected for resource 9.
  std::vector<std::uint8_t> broken = [] {
    auto image = ToneImage(8000, 10);
    image.erase(image.end() - 3, image.end());
    return image;
  }();
  // The entries hold raw pointers into the three vectors above, so those must be declared first
  // and must not be resized afterwards. A copied Sounds would still point into the original's
  // bytes.
  std::vector<ResourceEntry> entries = {
      {u"WAVE", 0, nullptr, 7, long_.data(), static_cast<std::uint32_t>(long_.size())},
      {nullptr, 55, nullptr, 3, short_.data(), static_cast<std::uint32_t>(short_.size())},
      {u"WAVE", 0, nullptr, 9, broken.data(), static_cast<std::uint32_t>(broken.size())},
  };
  ResourceTable table{entries.data(), entries.size()};
};

class HeadlessVoice : public ::testing::Test {
 protected:
  // Static, because it runs while the fixture's members are still being constructed.
  static Options WithSounds(const Sounds& sounds) {
    Options options;
    options.resources = &sounds.table;
    return options;
  }
  std::vector<std::string> Log() { return handheld_.device().log().Details("sound"); }
  void Advance(std::uint64_t ms) { handheld_.backend().Advance(ms); }

  // Must stay above handheld_: the options take the address of its table, so the sounds have to be
  // built before the device and destroyed after it.
  Sounds sounds_;
  testing::HeadlessDevice handheld_{WithSounds(sounds_)};
};

constexpr DWORD kResourceAsync = SND_RESOURCE | SND_ASYNC;

TEST_F(HeadlessVoice, NostopIsRefusedWhileASoundPlaysAndTakenOnceItHasEnded) {
  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(7), nullptr, kResourceAsync));
  Advance(99);
  // At 99 ms the 100 ms tone has 1 ms left. The refusal leaves it playing, so the log has no "cut"
  // line; at 100 ms the same request is taken.
  EXPECT_FALSE(PlaySoundW(MAKEINTRESOURCEW(3), nullptr, kResourceAsync | SND_NOSTOP));
  Advance(1);
  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(3), nullptr, kResourceAsync | SND_NOSTOP));
  EXPECT_EQ(Log(), (std::vector<std::string>{"play resource 7", "refused nostop resource 3", "play resource 3"}));
}

// Resource 7 is cut at 10 ms by resource 3, which the null sound then stops by name. The second 7
// has ended by itself within the 200 ms, so the last null sound finds nothing to name and logs a
// bare "stop".
TEST_F(HeadlessVoice, ANewSoundCutsTheOldAndANullSoundStopsIt) {
  PlaySoundW(MAKEINTRESOURCEW(7), nullptr, kResourceAsync);
  Advance(10);
  PlaySoundW(MAKEINTRESOURCEW(3), nullptr, kResourceAsync);
  EXPECT_TRUE(PlaySoundW(nullptr, nullptr, 0));
  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(7), nullptr, kResourceAsync | SND_NOSTOP)) << "the voice is free";
  Advance(200);
  PlaySoundW(nullptr, nullptr, 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"play resource 7", "cut resource 7", "play resource 3", "stop resource 3",
                                             "play resource 7", "stop"}));
}

TEST_F(HeadlessVoice, ImagesInMemoryAreNamedByTheResourceThatHoldsThemAndOthersAreCopied) {
  // These bytes are the very ones the program's table lists as number 3, so the log says "resource
  // 3" although only a pointer was passed.
  EXPECT_TRUE(sndPlaySoundW(reinterpret_cast<LPCWSTR>(sounds_.short_.data()), SND_MEMORY | SND_ASYNC));
  auto own = ToneImage(8000, 20);
  EXPECT_TRUE(PlaySoundW(reinterpret_cast<LPCWSTR>(own.data()), nullptr, SND_MEMORY | SND_ASYNC));
  // Assigning the same size overwrites the bytes in place and keeps own.size() right for the
  // expected log line.
  own.assign(own.size(), 0);  // the caller may reuse its memory at once
  EXPECT_EQ(Log(), (std::vector<std::string>{"play resource 3", "cut resource 3",
                                             "play memory " + std::to_string(own.size()) + " bytes"}));
}

// Without SND_ASYNC the call still leaves the clock where it was. The refused SND_NOSTOP request
// shows that the tone is playing on and was not skipped.
TEST_F(HeadlessVoice, ASynchronousSoundReturnsAtOnceAndPlaysOnInVirtualTime) {
  const auto before = handheld_.backend().NowMs();
  EXPECT_TRUE(PlaySoundW(reinterpret_cast<LPCWSTR>(sounds_.long_.data()), nullptr, SND_MEMORY));
  EXPECT_EQ(handheld_.backend().NowMs(), before);
  EXPECT_FALSE(PlaySoundW(MAKEINTRESOURCEW(3), nullptr, kResourceAsync | SND_NOSTOP));
}

TEST_F(HeadlessVoice, ResourcesAreFoundByNumberOrNameInTheModuleGiven) {
  // Another module with a named sound, and a "WAVE" that wins over the numbered type.
  const auto chime = ToneImage(8000, 10);
  const auto other = ToneImage(8000, 20);
  // Number 4 exists twice, and the numbered type comes first, so the "WAVE" entry cannot win by
  // its position. The lower-case type and the request for "chime" check that case does not matter;
  // the log uses the entry's own spelling.
  const std::vector<ResourceEntry> entries = {
      {nullptr, 55, nullptr, 4, other.data(), static_cast<std::uint32_t>(other.size())},
      {u"WAVE", 0, nullptr, 4, chime.data(), static_cast<std::uint32_t>(chime.size())},
      {u"wave", 0, u"CHIME", 0, chime.data(), static_cast<std::uint32_t>(chime.size())},
  };
  const ResourceTable table{entries.data(), entries.size()};
  const HMODULE module = ModuleHandle(table);
  EXPECT_TRUE(PlaySoundW(u"chime", module, kResourceAsync));
  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(4), module, kResourceAsync));
  // At 15 ms the 10 ms sound is over while the 20 ms one would still hold the voice, so the
  // SND_NOSTOP request below tells which of the two was played.
  Advance(15);
  EXPECT_TRUE(PlaySoundW(u"CHIME", module, kResourceAsync | SND_NOSTOP)) << "4 was the 10 ms WAVE, not the 20 ms one";
  EXPECT_FALSE(PlaySoundW(MAKEINTRESOURCEW(7), module, kResourceAsync)) << "7 is the program's, not the module's";
  EXPECT_EQ(Log(), (std::vector<std::string>{"play resource CHIME", "cut resource CHIME", "play resource 4",
                                             "play resource CHIME", "cut resource CHIME", "refused resource 7: missing"}));
}

TEST_F(HeadlessVoice, SoundsThatCannotPlayReturnFalseSayWhyAndStillCutTheOld) {
  struct Case {
    const char* what;
    LPCWSTR sound;
    DWORD flags;
    std::string logged;
  };
  // A RIFF header whose size field, 4 in little-endian order, covers just the form type. It is
  // well formed up to there, so the form type "AVI " is what gets it refused.
  std::vector<std::uint8_t> notWave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '};
  const std::vector<Case> cases = {
      {"missing resource", MAKEINTRESOURCEW(99), kResourceAsync, "refused resource 99: missing"},
      {"truncated resource", MAKEINTRESOURCEW(9), kResourceAsync, "refused resource 9: bad image (no complete data chunk)"},
      {"memory that is not WAVE", reinterpret_cast<LPCWSTR>(notWave.data()), SND_MEMORY | SND_ASYNC,
       "refused memory 12 bytes: bad image (not RIFF WAVE)"},
      {"a file name", u"tada.wav", SND_FILENAME | SND_ASYNC, "refused tada.wav: unsupported (only SND_RESOURCE and SND_MEMORY sounds exist here)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a playing sound to cut. The clock stands still through the loop, so no sound
    // ends by itself, and the Clear below drops the lines about this start and about the previous
    // round's resource 3.
    PlaySoundW(MAKEINTRESOURCEW(7), nullptr, kResourceAsync);
    handheld_.device().log().Clear();
    EXPECT_FALSE(PlaySoundW(c.sound, nullptr, c.flags));
    EXPECT_EQ(Log(), (std::vector<std::string>{"cut resource 7", c.logged}));
    // SND_NOSTOP succeeds only on a free voice, so the refused sound has not kept it occupied.
    EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(3), nullptr, kResourceAsync | SND_NOSTOP));
  }
}

}  // namespace
}  // namespace handheld
