// Every resource the game names, found in the program's resource table and loaded with
// the game's own loaders, in the sizes its drawing code copies; and nothing in the table
// that the game does not name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "handheld/gdi.h"
#include "handheld/mmsystem.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/picture_ids.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/puzzle_window.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/sound.h"
#include "linkpuzzle/theme_graphics.h"
#include "support/bundled_resources.h"

namespace conduo {
// The program's real table, not the crafted one of the other tests. Without extern, a const object
// would be private to this source file.
extern const handheld::ResourceTable kResources;
}  // namespace conduo

namespace conduo::testing {
namespace {

struct PictureSize {
  int id;
  int width;
  int height;
};

// The pictures of fixed ids and the sizes the drawing code copies.
constexpr PictureSize kFixedPictures[] = {
    {PictureDigitFont, 100, 16},       {PictureIntro, 240, 294},          {PictureFrontEnd, 240, 294},
    {PictureTitleRows, 240, 82},       {PictureReady, 120, 38},           {PictureStage, 92, 34},
    {PictureResult, 96, 24},           {PictureTotalLink, 72, 14},        {PictureTotalScore, 84, 14},
    {PictureCrossPipe, 76, 17},        {PictureClearBonus, 88, 14},       {PictureStartLabel, 44, 32},
    {PictureEndLabel, 32, 33},         {PictureGameOverLetters, 192, 24}, {PictureBigDigits, 240, 24},
    {PictureFastForward, 24, 24},      {PictureCapitalFont, 312, 14},     {PictureTitleLogo, 230, 160},
    {PictureMissionJungle, 80, 101},   {PictureMissionHighway, 84, 101},  {PictureMissionOilField, 80, 98},
    {PictureMissionSpace, 80, 100},    {PictureStageSelect, 116, 19},     {PictureTitleRowsLit, 140, 75},
    {PictureBanner, 240, 45},          {PictureBestScore, 112, 18},       {PictureMarkerStrip, 504, 24},
    {PictureSmallFont, 288, 8},
};

// This list is used in both directions: each id must play, and each WAVE entry of the table must
// be in it. A sound added to the program therefore has to be added here too.
constexpr int kSounds[] = {SoundTitle,   SoundLevelBanner, SoundLay,           SoundReplace,       SoundCursor,
                           SoundConnected, SoundBestScores, SoundGameOver,     SoundMissionComplete, SoundIntro,
                           SoundSelectionMoved, SoundChoiceMade, SoundFastForward};

class ProgramResourcesTest : public ::testing::Test {
 protected:
  // The device is put up over the real table before the body asks for the program instance, which
  // the string, icon and menu lookups below pass on.
  ProgramResourcesTest() : device_(handheld::testing::WithResources(kResources)) {
    gameInstance = handheld::ProgramInstance();
  }
  // The body of a destructor runs before the members go, so the global handle is cleared while the
  // device still stands.
  ~ProgramResourcesTest() override { gameInstance = nullptr; }
  // Every picture the game names, with its size.
  static std::vector<PictureSize> Pictures() {
    // The fixed pictures come first, then five for each theme. An id can appear more than once, so
    // callers must cope with repeats. The strip widths are whole numbers of 24-pixel cells: 648 is
    // 27 cells, 504 is 21 and 192 is 8.
    std::vector<PictureSize> pictures(std::begin(kFixedPictures), std::end(kFixedPictures));
    for (const ThemeRecord& theme : kThemes) {
      pictures.push_back({theme.pieceTiles, 648, 24});
      pictures.push_back({theme.linkedTiles, 648, 24});
      pictures.push_back({theme.background, 240, 296});
      pictures.push_back({theme.explosion, 192, 24});
      pictures.push_back({theme.markerStrip, 504, 24});
    }
    return pictures;
  }

  handheld::testing::HeadlessDevice device_;
};

TEST_F(ProgramResourcesTest, EveryPictureLoadsInItsSizeWithTheSharedColours) {
  // The front end's colour table is the yardstick that the other pictures are compared with.
  std::optional<PackedBitmap> frontEnd = FindBitmap(PictureFrontEnd);
  ASSERT_TRUE(frontEnd);
  std::set<int> seen;
  for (const PictureSize& picture : Pictures()) {
    SCOPED_TRACE("BITMAP " + std::to_string(picture.id));
    if (!seen.insert(picture.id).second) continue;  // the themes may share a strip
    std::optional<PackedBitmap> found = FindBitmap(picture.id);
    // A missing picture ends the whole test here, since the checks below read through the
    // optional.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->width, picture.width);
    EXPECT_EQ(found->height, picture.height);
    // This form of std::equal takes its length from the first range, so the front end's table must
    // be at least as long.
    EXPECT_TRUE(std::equal(found->colours.begin(), found->colours.end(), frontEnd->colours.begin()))
        << "one colour table for every picture";
    // The buffer has exactly the expected size. The picture is then loaded in two ways, as raw
    // 8-bit pixels and into a device context, because the two loaders could fail separately.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(picture.width * picture.height));
    EXPECT_TRUE(LoadBitmapPixels(picture.id, pixels, picture.width, picture.height));
    PictureDc loaded;
    EXPECT_TRUE(loaded.Load(picture.id));
    loaded.Release();
  }
}

TEST_F(ProgramResourcesTest, EveryThemeSetsUpWithItsStripsAndFonts) {
  for (int theme = 0; theme < kThemeCount; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    // Each theme is loaded over the one before, with no release in between; ReleaseGraphics runs
    // once, after the last.
    LoadThemeGraphics(nullptr, theme);
    EXPECT_TRUE(themeGraphics.pieceTiles);
    EXPECT_TRUE(themeGraphics.linkedTiles);
    EXPECT_TRUE(themeGraphics.background);
    EXPECT_TRUE(themeGraphics.explosion);
    EXPECT_NE(frameBuffer.pixels, nullptr);
    // The last frame lies at the far end of the strip, so a strip that is too short would show
    // here.
    EXPECT_TRUE(LoadMarkerFrame(kMarkerFrames - 1));
    EXPECT_EQ(DigitFont.glyphCount, 10);
    EXPECT_FALSE(device_.backend().MessageBoxOpen());
  }
  SetUpScreenFrame(nullptr, true);
  EXPECT_EQ(CapitalFont.glyphCount, 26);
  EXPECT_EQ(SmallGlyphFont.glyphCount, 36);
  ReleaseGraphics();
  // The check inside the loop sees only a box that is open at that moment; the log also shows one
  // that came and went.
  EXPECT_TRUE(device_.device().log().Details("message box").empty()) << "no picture failed to load";
}

TEST_F(ProgramResourcesTest, EverySoundPlays) {
  for (int id : kSounds) {
    PlayWave(id);
    // A null sound name stops whatever is playing, so the next sound does not start over this one.
    PlaySoundW(nullptr, nullptr, 0);
  }
  std::vector<std::string> played = device_.device().log().Details("sound");
  // The log is read once after all the sounds have run, and the search looks for each id anywhere
  // in it, so the order of playing is not tested.
  for (int id : kSounds) {
    EXPECT_NE(std::find(played.begin(), played.end(), "play resource " + std::to_string(id)), played.end()) << id;
  }
}

TEST_F(ProgramResourcesTest, TheShellsResourcesLoad) {
  WCHAR text[100];
  EXPECT_GT(LoadStringW(gameInstance, kTitleString, text, 100), 0);
  // Only the nine characters of the prefix are compared; the rest of the title is free to change.
  EXPECT_EQ(std::u16string_view(text).substr(0, 9), u"Conduo - ");
  EXPECT_GT(LoadStringW(gameInstance, kClassNameString, text, 100), 0);
  EXPECT_EQ(std::u16string_view(text), u"CONDUO");
  EXPECT_GT(LoadStringW(gameInstance, 104, text, 100), 0);
  EXPECT_NE(LoadIconW(gameInstance, MAKEINTRESOURCEW(kGameIcon)), nullptr);
  HACCEL accelerators = LoadAcceleratorsW(gameInstance, MAKEINTRESOURCEW(kAcceleratorTable));
  EXPECT_NE(accelerators, nullptr);
  DestroyAcceleratorTable(accelerators);
  // The dialog and the menu are only looked up, not built, so this proves that they are present
  // but not that their contents are well formed.
  EXPECT_NE(FindResourceW(gameInstance, MAKEINTRESOURCEW(kAboutDialog), RT_DIALOG), nullptr);
  EXPECT_NE(FindResourceW(gameInstance, MAKEINTRESOURCEW(kMenuBar), RT_MENU), nullptr);
}

// The reverse of the tests above: it collects every type and id the game uses, then walks the
// table and reports any entry outside that set.
TEST_F(ProgramResourcesTest, TheTableHoldsNothingTheGameDoesNotName) {
  std::set<std::pair<int, int>> named;  // (numbered type, id)
  for (const PictureSize& picture : Pictures()) named.insert({2, picture.id});
  // The numbers are the standard Windows resource types: 2 bitmap, 4 menu, 5 dialog, 6 string, 9
  // accelerators, 10 raw data and 14 icon group. The menu bar's id is expected twice, once as a
  // menu and once as raw data.
  named.insert({14, kGameIcon});
  named.insert({4, kMenuBar});
  named.insert({10, kMenuBar});
  named.insert({9, kAcceleratorTable});
  named.insert({5, kAboutDialog});
  // Strings are matched by their own ids, one table entry for each string.
  for (int id : {kTitleString, kClassNameString, 104u}) named.insert({6, static_cast<int>(id)});
  std::set<int> sounds(std::begin(kSounds), std::end(kSounds));
  for (std::size_t i = 0; i < kResources.count; ++i) {
    const handheld::ResourceEntry& entry = kResources.entries[i];
    // An entry whose type is a name rather than a number can only be a sound, and it is checked
    // against the sound list instead of the numbered set.
    if (entry.typeName != nullptr) {
      EXPECT_EQ(std::u16string_view(entry.typeName), u"WAVE");
      EXPECT_TRUE(sounds.count(entry.id)) << "WAVE " << entry.id;
      continue;
    }
    EXPECT_TRUE(named.count({entry.typeId, entry.id})) << "type " << entry.typeId << " id " << entry.id;
  }
}

}  // namespace
}  // namespace conduo::testing
