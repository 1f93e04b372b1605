// The engine over the wave output in virtual time: two buffers in flight, each completion
// mixing the next, a stop that returns every buffer, and modules read from the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "module_builder.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/sound_setup.h"
#include "support/headless_device.h"

namespace korvane {
namespace {

using handheld::testing::HeadlessDeviceTest;
using testing::FlatInstrument;
using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::TestCell;

// One row a tick, so the row played counts the ticks mixed.
std::vector<std::uint8_t> RowPerTickModule() {
  // Effect 0xF with parameter 1 sets the speed to one tick a row. The tests here mix at most 38
  // ticks between starts, well inside the pattern's 64 rows, so the row number does not wrap.
  return ModuleBuilder()
      .Instrument(1, FlatInstrument(40, 1000, true))
      .Cell(0, 0, 0, TestCell{NotePeriod(12), 1, 0xF, 1})
      .Build();
}

// Ticks started once `buffers` buffers of 1378 samples are mixed at 220 samples a tick.
int TicksAfter(int buffers) { return (buffers * 1378 + 219) / 220; }

class SoundEngineTest : public HeadlessDeviceTest {
 protected:
  void SetUp() override { gMixRate = 11025; }
  void TearDown() override {
    // The engine and the rate are globals: both are put back so that the next test does not
    // inherit them.
    StopMusic();
    gMixRate = 11025;
  }
  std::vector<std::string> SoundLog() { return device().log().Details("sound"); }
};

TEST_F(SoundEngineTest, TwoBuffersInFlightAndEachCompletionMixesTheNext) {
  auto engine = std::make_unique<SoundEngine>(RowPerTickModule());
  ASSERT_EQ(engine->Start(), 1);
  EXPECT_TRUE(engine->Playing());
  // Start has already mixed both buffers: (2 * 1378 + 219) / 220 = 13 ticks, which are rows 0 to
  // 12.
  EXPECT_EQ(engine->sequencer().playedRow + 1, TicksAfter(2));
  // 1378 samples at 11025 Hz last just under 125 ms, so this step completes one buffer, and the
  // 375 ms below complete three more.
  backend().Advance(125);
  EXPECT_EQ(engine->sequencer().playedRow + 1, TicksAfter(3));
  backend().Advance(375);
  EXPECT_EQ(engine->sequencer().playedRow + 1, TicksAfter(6));
  // Starting again while it plays changes nothing.
  EXPECT_EQ(engine->Start(), 1);

  EXPECT_EQ(engine->Stop(), 1);
  EXPECT_FALSE(engine->Playing());
  // A buffer completing after the stop would mix on and move the row.
  backend().Advance(1000);
  EXPECT_EQ(engine->sequencer().playedRow + 1, TicksAfter(6));
  engine.reset();

  const std::vector<std::string> log = SoundLog();
  // There is one open although Start was called twice, and the reset hands back the two buffers in
  // flight.
  const std::vector<std::string> expected = {"waveout open 11025 Hz 8-bit mono", "music start none",
                                             "waveout reset 2 returned", "waveout close", "music stop none"};
  EXPECT_EQ(log, expected);
}

TEST_F(SoundEngineTest, StartAfterStopBeginsTheSongAgain) {
  auto engine = std::make_unique<SoundEngine>(RowPerTickModule());
  ASSERT_EQ(engine->Start(), 1);
  // This mixes four more buffers, so the row has moved well past 12 before the restart must bring
  // it back there.
  backend().Advance(500);
  engine->Stop();
  ASSERT_EQ(engine->Start(), 1);
  EXPECT_EQ(engine->sequencer().playedRow + 1, TicksAfter(2));
}

TEST_F(SoundEngineTest, DeletingAPlayingEngineStopsItFirst) {
  auto engine = std::make_unique<SoundEngine>(RowPerTickModule());
  ASSERT_EQ(engine->Start(), 1);
  engine.reset();
  // Had the output kept running, completions in this second would reach an engine that no longer
  // exists.
  backend().Advance(1000);
  EXPECT_EQ(SoundLog().back(), "music stop none");
}

TEST_F(SoundEngineTest, AnOutputThatCannotPlayLeavesTheEngineStoppedAndSilent) {
  // No output takes the first rate; the second would make empty buffers.
  for (int rate : {1000000, 5}) {
    // At 5 Hz an eighth of a second is 5 / 8 = 0 whole samples.
    gMixRate = rate;
    auto engine = std::make_unique<SoundEngine>(RowPerTickModule());
    EXPECT_EQ(engine->Start(), 0) << rate;
    EXPECT_FALSE(engine->Playing());
    backend().Advance(1000);
    EXPECT_EQ(SoundLog().back(), "music start none failed");
  }
}

TEST_F(SoundEngineTest, NoEngineWithoutSound) {
  // A rate of 0 means sound is off, so PlayModuleFile must not create an engine.
  gMixRate = 0;
  PlayModuleFile(u"\\xxxxx.mod");
  EXPECT_EQ(gSoundEngine, nullptr);
  StopMusic();  // nothing to stop
}

TEST_F(SoundEngineTest, ModuleFileFromTheDataFolder) {
  const std::vector<std::uint8_t> module = RowPerTickModule();
  {
    // The file is stored in upper case and asked for in lower case, so the lookup has to ignore
    // case. The inner block closes the stream, so the bytes are written out before the module is
    // read.
    std::ofstream file(handheld_.dataDir() / "XXXXX.MOD", std::ios::binary);
    file.write(reinterpret_cast<const char*>(module.data()), std::streamsize(module.size()));
  }
  PlayModuleFile(u"\\xxxxx.mod");
  ASSERT_NE(gSoundEngine, nullptr);
  EXPECT_TRUE(gSoundEngine->ModuleLoaded());
  EXPECT_EQ(gSoundEngine->module().channelCount, 4);
  ASSERT_EQ(gSoundEngine->Start(), 1);
  StopMusic();
  EXPECT_EQ(gSoundEngine, nullptr);
  // Entry 0 is the opening of the output; the start after it names the file.
  EXPECT_EQ(SoundLog()[1], "music start file \\xxxxx.mod");
}

TEST_F(SoundEngineTest, ModuleFilesThatAreNotThereOrNotModulesGiveAnEngineForEffectsOnly) {
  // An engine must come back even when no module could be read, since effects still need one.
  const auto effectsOnly = [](LPCWSTR path) {
    const auto engine = SoundEngine::LoadModuleFile(path);
    return engine != nullptr && !engine->ModuleLoaded();
  };
  EXPECT_TRUE(effectsOnly(u"\\xxxxx.mod"));
  std::filesystem::create_directory(handheld_.dataDir() / "folder.mod");
  EXPECT_TRUE(effectsOnly(u"\\folder.mod"));
  std::ofstream(handheld_.dataDir() / "empty.mod").close();
  EXPECT_TRUE(effectsOnly(u"\\empty.mod"));
  // The size limit is inclusive: one byte more is refused, exactly the limit is taken. The file
  // holds only zeros both times, so the size alone makes the difference.
  std::filesystem::resize_file(handheld_.dataDir() / "empty.mod", kMaxModuleFileBytes + 1);
  EXPECT_TRUE(effectsOnly(u"\\empty.mod"));
  std::filesystem::resize_file(handheld_.dataDir() / "empty.mod", kMaxModuleFileBytes);
  EXPECT_FALSE(effectsOnly(u"\\empty.mod"));
}

}  // namespace
}  // namespace korvane
