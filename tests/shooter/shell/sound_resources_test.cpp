// The shooter's generated sounds in the game's resource bundle, read back through
// FindResourceW with the game's own loaders; and a headless run that starts the title
// music and plays every effect channel.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/sound_setup.h"
#include "support/bundled_resources.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}

namespace korvane {
namespace {

using handheld::testing::HeadlessDevice;

using handheld::testing::ResourceBytes;
using handheld::testing::WithResources;

// Little-endian, so the bytes 11 2B 00 00 (hex) read as 0x2B11, which is 11025. The top byte is
// widened to unsigned before its shift, since a byte of 0x80 or more promoted to int would run
// into the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

class SoundResources : public ::testing::Test {
 protected:
  void TearDown() override {
    // Done here because the device member still exists during TearDown and is destroyed only after
    // it.
    StopMusic();
    // The mix rate is a global that outlives the fixture. The quality test leaves it at 0, which
    // would carry over into later tests in the same process.
    gMixRate = 11025;
  }
  HeadlessDevice handheld_{WithResources(kResources)};
};

TEST_F(SoundResources, EffectsAre8BitMono11025HzWithThePlainHeader) {
  for (int id : kWaveSampleIds) {
    SCOPED_TRACE(id);
    const auto image = ResourceBytes(u"WAVE", id);
    // 44 is the length of the plain header, so each effect must hold more than 300 bytes of sound.
    ASSERT_GT(image.size(), 44u + 300u);
    EXPECT_EQ(std::memcmp(image.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(image.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U32(&image[16]), 16u);
    EXPECT_EQ(U16(&image[20]), 1);  // PCM
    EXPECT_EQ(U16(&image[22]), 1);  // mono
    EXPECT_EQ(U32(&image[24]), 11025u);
    EXPECT_EQ(U16(&image[34]), 8);
    EXPECT_EQ(std::memcmp(image.data() + 36, "data", 4), 0);
    EXPECT_GE(U32(&image[40]) + 44, image.size() - 1);  // at most the pad byte after the data

    for (int mixRate : {11025, 22050}) {
      WaveSample sample;
      ASSERT_EQ(sample.LoadWaveResource(nullptr, id, mixRate), 1);
      // At 22050 each stored byte is doubled, so 400 bytes would give a length of 800. Equality
      // also shows that the loader did not have to cut the data short at the end of the image.
      EXPECT_EQ(std::size_t(sample.length()), U32(&image[40]) * std::size_t(mixRate / 11025));
    }
  }
}

TEST_F(SoundResources, ModulesHaveTheirLayoutAndPlayOnlyWhatThePlayerSupports) {
  struct Tune {
    int id;
    const char* tag;
  };
  const Tune tunes[] = {{251, "8CHN"}, {595, "6CHN"}, {450, "8CHN"}, {599, "M.K."}, {250, "8CHN"},
                        {441, "8CHN"}, {440, "8CHN"}, {386, "8CHN"}, {593, "8CHN"}, {387, "6CHN"},
                        {438, "8CHN"}, {594, "8CHN"}, {465, "8CHN"}};
  // Effects the player supports (panning is not among them: it is mono), and of the
  // extended ones those it plays alike with other players.
  const std::set<int> supported = {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
  // For effect 0xE the high digit of the parameter selects the extended effect and the low digit
  // is its value: a parameter of 0xA5 is looked up here as 0xA.
  const std::set<int> supportedExtended = {0x1, 0x2, 0xA, 0xB, 0xC};
  for (const Tune& tune : tunes) {
    SCOPED_TRACE(tune.id);
    const auto bytes = ResourceBytes(u"MOD", tune.id);
    // The four-byte tag sits at 1080, so the pattern data starts at 1084 and a module of just that
    // size would hold no music.
    ASSERT_GT(bytes.size(), 1084u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 1080, 4), tune.tag);
    const ModuleData module = ParseModule(bytes);
    // The tag's first digit is the channel count, '8' - '0' giving 8 for 8CHN. M.K. has no digit
    // and stands for four channels.
    EXPECT_EQ(module.channelCount, std::string(tune.tag) == "M.K." ? 4 : tune.tag[0] - '0');
    // Goes through the stored patterns rather than the order table, so a pattern the song never
    // reaches is held to the same rules.
    for (std::size_t p = 0; p < module.patterns.size(); ++p) {
      for (const ModuleNote& note : module.patterns[p].notes) {
        // An instrument on every note, and none without a note.
        EXPECT_EQ(note.note >= 0, note.instrument >= 1) << "pattern " << p;
        EXPECT_TRUE(supported.count(note.effect)) << "pattern " << p;
        if (note.effect == 0xE) {
          EXPECT_TRUE(supportedExtended.count(note.parameter >> 4)) << "pattern " << p;
        }
        if (note.instrument >= 1) {
          // Instrument numbers count from 1 and index the list directly, without subtracting one.
          // An entry with no samples would make the note silent.
          EXPECT_FALSE(module.instruments[std::size_t(note.instrument)].samples.empty());
        }
      }
    }
  }
}

TEST_F(SoundResources, TitleMusicStartsAndEffectsPlayOnTheirChannels) {
  // The quality setting comes before PlayModuleResource, because it fixes the mix rate and, with
  // no sound, whether an engine is made at all.
  SetUpSound(nullptr, 0);
  ASSERT_EQ(gMixRate, 11025);
  PlayModuleResource(251);
  ASSERT_NE(gSoundEngine, nullptr);
  ASSERT_TRUE(gSoundEngine->ModuleLoaded());
  ASSERT_EQ(gSoundEngine->Start(), 1);
  for (int channel = 0; channel < 8; ++channel) EXPECT_EQ(gSoundEngine->PlayEffect(channel), 1) << channel;
  // Channels run from 0 to 7. The refused one must leave no trace either, as the expected log
  // below has just eight effect lines.
  EXPECT_EQ(gSoundEngine->PlayEffect(8), 0);
  handheld_.backend().Advance(2000);
  // Stopped here rather than left to TearDown, so that the reset, close and stop lines are already
  // in the log when it is read. TearDown then stops the music a second time.
  StopMusic();

  const std::vector<std::string> log = handheld_.device().log().Details("sound");
  std::vector<std::string> expected = {"waveout open 11025 Hz 8-bit mono", "music start resource 251"};
  for (int channel = 0; channel < 8; ++channel) expected.push_back("effect channel " + std::to_string(channel));
  expected.insert(expected.end(), {"waveout reset 2 returned", "waveout close", "music stop resource 251"});
  EXPECT_EQ(log, expected);
}

TEST_F(SoundResources, SoundQualitySetsTheRateAndNoSoundMakesNoEngine) {
  SetUpSound(nullptr, 1);
  EXPECT_EQ(gMixRate, 22050);
  // Doubling makes the length even whatever the stored length was: 301 bytes would become 602.
  EXPECT_EQ(gWaveSamples[0].length() % 2, 0);
  SetUpSound(nullptr, 7);  // not a setting: the rate stays
  EXPECT_EQ(gMixRate, 22050);
  PlayModuleResource(595);
  ASSERT_NE(gSoundEngine, nullptr);
  ASSERT_EQ(gSoundEngine->Start(), 1);
  // Being the first sound line, this shows the device was opened once the rate was settled, and
  // that the unknown setting 7 did not disturb it.
  EXPECT_EQ(handheld_.device().log().Details("sound").front(), "waveout open 22050 Hz 8-bit mono");

  SetUpSound(nullptr, 2);
  EXPECT_EQ(gMixRate, 0);
  PlayModuleResource(251);  // stops the old music and makes nothing new
  EXPECT_EQ(gSoundEngine, nullptr);
}

TEST_F(SoundResources, AMissingModuleGivesAnEngineForEffectsOnly) {
  SetUpSound(nullptr, 0);
  PlayModuleResource(999);
  ASSERT_NE(gSoundEngine, nullptr);
  EXPECT_FALSE(gSoundEngine->ModuleLoaded());
  // Neither a module nor a call to Start is needed for PlayEffect to accept a channel and return
  // 1.
  EXPECT_EQ(gSoundEngine->PlayEffect(7), 1);
}

}  // namespace
}  // namespace korvane
