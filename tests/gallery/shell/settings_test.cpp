// The settings in the registry file, read through the game's real start-up: defaults on
// a first start, each value repaired on its own, a damaged file survived, and the options'
// write read back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/options_sheet.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/settings.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

constexpr const char* kSection = "[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo]\n";

class SettingsTest : public GalleryTest {
 protected:
  SettingsTest() : GalleryTest(false) {}
  // The settings key's section, then the given value lines.
  void SeedRegistry(const char* values) {
    std::ofstream(dataDir() / "registry.txt", std::ios::binary) << kSection << values;
  }
  void SeedRegistryBytes(const std::string& bytes) {
    std::ofstream(dataDir() / "registry.txt", std::ios::binary) << bytes;
  }
  std::string RegistryText() const {
    std::ifstream in(dataDir() / "registry.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void ExpectInForce(int level, int soundOn, int corner) {
    EXPECT_EQ(g.level, level);
    EXPECT_EQ(g.soundOn, soundOn);
    EXPECT_EQ(g.reloadCorner, corner);
  }
  void ExpectStored(const std::string& level, const std::string& sound, const std::string& corner) {
    const std::string text = RegistryText();
    EXPECT_NE(text.find("\"Level\"=dword:0000000" + level), std::string::npos) << text;
    EXPECT_NE(text.find("\"Sound\"=dword:0000000" + sound), std::string::npos) << text;
    EXPECT_NE(text.find("\"RPosition\"=dword:0000000" + corner), std::string::npos) << text;
  }
};

TEST_F(SettingsTest, AFirstStartWritesTheDefaults) {
  StartGame();
  ExpectInForce(2, 1, 2);
  ExpectStored("2", "0", "2");
}

TEST_F(SettingsTest, StoredValuesAreUsedAndSoundIsStoredInverted) {
  SeedRegistry("\"Level\"=dword:00000003\n\"Sound\"=dword:00000001\n\"RPosition\"=dword:00000004\n");
  StartGame();
  ExpectInForce(3, 0, 4);
  EXPECT_EQ(gFront.optionSound, 1);
}

struct RepairCase {
  const char* values;
  int level, soundOn, corner;
  const char *storedLevel, *storedSound, *storedCorner;
};

class SettingsRepairTest : public SettingsTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(SettingsRepairTest, EachBadValueTakesItsOwnDefaultAndTheRepairIsWrittenBack) {
  const RepairCase& c = GetParam();
  SeedRegistry(c.values);
  StartGame();
  ExpectInForce(c.level, c.soundOn, c.corner);
  ExpectStored(c.storedLevel, c.storedSound, c.storedCorner);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRepairTest,
    ::testing::Values(
        // Level kept, Sound and RPosition missing.
        RepairCase{"\"Level\"=dword:00000001\n", 1, 1, 2, "1", "0", "2"},
        // Out of range each, the others kept.
        RepairCase{"\"Level\"=dword:00000009\n\"Sound\"=dword:00000001\n\"RPosition\"=dword:00000003\n", 2, 0, 3, "2",
                   "1", "3"},
        RepairCase{"\"Level\"=dword:00000003\n\"Sound\"=dword:00000002\n\"RPosition\"=dword:00000000\n", 3, 1, 2, "3",
                   "0", "2"},
        RepairCase{"\"Level\"=dword:ffffffff\n\"Sound\"=dword:00000000\n\"RPosition\"=dword:00000005\n", 2, 1, 2, "2",
                   "0", "2"},
        // Of the wrong type or size.
        RepairCase{"\"Level\"=\"3\"\n\"Sound\"=hex:01\n\"RPosition\"=hex(4):01,00,00,00,00\n", 2, 1, 2, "2", "0", "2"}));

TEST_F(SettingsTest, ADamagedRegistryFileStillStartsTheGameOnTheDefaults) {
  SeedRegistryBytes(std::string("\0\xFF[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo\n\"Level\"=dword:zz\n", 60));
  StartGame();
  EXPECT_EQ(g.scene, SceneCode::Intro);
  ExpectInForce(2, 1, 2);
}

TEST_F(SettingsTest, WrittenSettingsReadBack) {
  StartGame();
  gFront.optionLevel = 1;
  gFront.optionSound = 1;
  gFront.optionReloadCorner = 3;
  WriteSettings();
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.soundOn, 0);
  gFront = FrontEndState{};
  g.level = g.soundOn = g.reloadCorner = 0;
  ReadSettings();
  ExpectInForce(1, 0, 3);
  ExpectStored("1", "1", "3");
}

}  // namespace
}  // namespace tumbalo::testing

namespace tumbalo::testing {
namespace {

// The options screen through its real handler: each tap steps a value and shows it; two
// taps on Ok store and apply, Cancel leaves the registry and the values in force alone.
class OptionsTest : public SettingsTest {
 protected:
  void TapArea(int item) {
    const SheetRect& r = options_sheet::kTapAreas[static_cast<std::size_t>(item - 1)];
    Tap(r.x + r.w / 2, r.y + r.h / 2);
  }
  void Open() {
    ReadSettings();
    ChangeScene(SceneCode::Options);
  }
};

TEST_F(OptionsTest, TapsStepEachValueAndOkTwiceStoresAndApplies) {
  StartGame();
  Open();
  EXPECT_TRUE(ShowsScene(options_sheet::kLevels[1].source, options_sheet::kLevels[1].x, options_sheet::kLevels[1].y));
  EXPECT_TRUE(ShowsScene(options_sheet::kOkLit, 53, 249));
  TapArea(1);  // Normal -> Hard
  EXPECT_TRUE(ShowsScene(options_sheet::kLevels[2].source, options_sheet::kLevels[2].x, options_sheet::kLevels[2].y));
  TapArea(1);  // -> Easy
  EXPECT_EQ(gFront.optionLevel, 1);
  TapArea(2);  // on -> off
  EXPECT_TRUE(ShowsScene(options_sheet::kSounds[1].source, options_sheet::kSounds[1].x, options_sheet::kSounds[1].y));
  for (const int corner : {3, 4, 1, 2, 3}) {
    TapArea(3);
    EXPECT_EQ(gFront.optionReloadCorner, corner);
  }
  EXPECT_TRUE(ShowsBackground(182, 185, 18, 2));  // only the marker's corner changed
  ExpectStored("2", "0", "2");  // nothing stored yet
  TapArea(5);  // lights Cancel only
  EXPECT_TRUE(ShowsScene(options_sheet::kCancelLit, 128, 249));
  EXPECT_TRUE(ShowsBackground(53, 249, 34, 22));
  TapArea(4);  // lights Ok again only
  EXPECT_EQ(g.scene, SceneCode::Options);
  ExpectInForce(2, 1, 2);
  TapArea(4);
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
  ExpectStored("1", "1", "3");
  ExpectInForce(1, 0, 3);
}

TEST_F(OptionsTest, CancelTwiceLeavesEverythingAsItWas) {
  StartGame();
  Open();
  TapArea(1);
  TapArea(2);
  TapArea(3);
  TapArea(5);
  TapArea(5);
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
  ExpectStored("2", "0", "2");
  ExpectInForce(2, 1, 2);
  Open();  // the working copy comes back from the registry
  EXPECT_EQ(gFront.optionLevel, 2);
  EXPECT_EQ(gFront.optionReloadCorner, 2);
}

}  // namespace
}  // namespace tumbalo::testing
