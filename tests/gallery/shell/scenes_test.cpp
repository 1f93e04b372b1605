// Start-up, the window procedure and the scene switch: synchronous, re-entrant scene
// changes, pictures decoded anew, the fatal picture path, a second start, and the sound
// hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/device.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/game_window.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/scene_pictures.h"
#include "gallery/stages/stage_table.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

struct Seen {
  int scene;
  UINT message;
  int sceneReady;
};
std::vector<Seen> g_seen;
bool g_chainOnPaint = false;

LRESULT Recorder(HWND, UINT message, WPARAM, LPARAM) {
  g_seen.push_back({g.scene, message, g.sceneReady});
  g.sceneReady = 1;
  // Scene 3 switches on at once from inside its own first paint, as a stage result may.
  if (message == WM_PAINT && g.scene == 3 && g_chainOnPaint) {
    g_chainOnPaint = false;
    ChangeScene(4);
  }
  return 0;
}

class ScenesTest : public GalleryTest {
 protected:
  ScenesTest() {
    // The recorders go first, so that they stand in for the stages built with these codes.
    std::vector<StageModule> modules{{3, Recorder, {}, 0}, {4, Recorder, {}, 0}};
    modules.insert(modules.end(), AllStageModules().begin(), AllStageModules().end());
    SetStageModules(modules);
    g_seen.clear();
  }
  bool Painted(int scene) const {
    return std::any_of(g_seen.begin(), g_seen.end(),
                       [scene](const Seen& s) { return s.scene == scene && s.message == WM_PAINT; });
  }
};

TEST_F(ScenesTest, ChangeScenePaintsTheNewSceneBeforeItReturnsAlsoFromInsideAPaint) {
  g_chainOnPaint = true;
  ChangeScene(3);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.front().scene, 3);
  EXPECT_EQ(g_seen.front().sceneReady, 0);  // the handler's set-up message
  EXPECT_TRUE(Painted(3));
  EXPECT_TRUE(Painted(4));
  EXPECT_EQ(g.scene, 4);
  EXPECT_EQ(g.sceneReady, 1);
}

TEST_F(ScenesTest, AChangeToTheSameSceneDecodesBothSheetsAgain) {
  ChangeScene(3);
  SetPixel(g.sceneSheetDc, 5, 5, RGB(1, 2, 3));
  SetPixel(g.commonSheetDc, 5, 5, RGB(1, 2, 3));
  ChangeScene(3);
  EXPECT_NE(GetPixel(g.sceneSheetDc, 5, 5), RGB(1, 2, 3));
  EXPECT_NE(GetPixel(g.commonSheetDc, 5, 5), RGB(1, 2, 3));
}

TEST_F(ScenesTest, WmDestroyFreesTheSheetsWithoutReachingTheScene) {
  ChangeScene(3);
  g_seen.clear();
  g.loopRunning = 1;
  DestroyWindow(g.mainWindow);
  EXPECT_TRUE(std::none_of(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_DESTROY; }));
  EXPECT_EQ(g.loopRunning, 0);
  EXPECT_EQ(g.windowDc, nullptr);
  EXPECT_EQ(g.sceneSheetDc, nullptr);
  EXPECT_EQ(g.commonSheetBitmap, nullptr);
}

TEST_F(ScenesTest, ASecondStartOnlyBringsTheFirstWindowForward) {
  const HWND first = g.mainWindow;
  EXPECT_EQ(WinMain(g.instance, nullptr, nullptr, SW_SHOW), 0);
  EXPECT_EQ(g.mainWindow, first);
  EXPECT_TRUE(IsWindow(first));
}

TEST(ScenePictureTableTest, EachSceneHasItsSheet) {
  const std::vector<std::pair<int, int>> rows{
      {1, 134},  {4, 134},  {11, 135},  {14, 135},  {21, 137},  {23, 137},  {31, 139},  {33, 139},
      {41, 138}, {43, 138}, {51, 140},  {52, 140},  {61, 141},  {62, 141},  {71, 142},  {72, 142},
      {81, 143}, {83, 143}, {91, 144},  {92, 144},  {95, 133},  {96, 132},  {97, 131},  {98, 130},
      {99, 122}, {100, 145}, {101, 146}, {102, 154}, {5, 0},    {15, 0},    {93, 0},    {103, 0}};
  for (const auto& [scene, picture] : rows) EXPECT_EQ(ScenePictureId(scene), picture) << "scene " << scene;
}

// The game's resources less one picture.
class WithoutPicture {
 public:
  explicit WithoutPicture(int pictureId) {
    for (std::size_t i = 0; i < kResources.count; ++i) {
      const handheld::ResourceEntry& entry = kResources.entries[i];
      if (entry.typeName != nullptr && std::u16string_view(entry.typeName) == u"GIF" && entry.id == pictureId) continue;
      entries_.push_back(entry);
    }
    table_ = {entries_.data(), entries_.size()};
  }
  const handheld::ResourceTable* table() const { return &table_; }

 private:
  std::vector<handheld::ResourceEntry> entries_;
  handheld::ResourceTable table_{};
};

class FatalPictureTest : public ::testing::TestWithParam<int> {};

// A sheet that cannot be made: a message, the window closes, and WinMain ends without
// entering its loop (also for the common sheet, which would otherwise leave every frame
// picture blank).
TEST_P(FatalPictureTest, AMissingSheetShowsTheFatalMessageAndEndsTheProgram) {
  const WithoutPicture resources(GetParam());
  struct Run : GalleryTest {
    explicit Run(const handheld::ResourceTable* table) : GalleryTest(false, table) {}
    void TestBody() override {}
  } run(resources.table());
  EXPECT_EQ(WinMain(handheld::ProgramInstance(), nullptr, nullptr, SW_SHOW), 0);
  const std::vector<std::string> boxes = handheld::Device::Get().log().Details("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Fatal Error"), std::string::npos);
  EXPECT_NE(boxes[0].find("(id " + std::to_string(GetParam()) + ")"), std::string::npos);
  EXPECT_FALSE(IsWindow(g.mainWindow));
  EXPECT_EQ(g.loopRunning, 0);
  EXPECT_TRUE(handheld::Device::Get().log().Details("sound").empty());
}
// The intro's sheet is the first the program needs.
INSTANTIATE_TEST_SUITE_P(Sheets, FatalPictureTest, ::testing::Values(122, 129));

TEST_F(GalleryTest, WithSoundOffNoSoundIsRequested) {
  g.soundOn = 0;
  PlayGameSound(g.mainWindow, SoundId::Shot);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(g.pendingSound.Peek(), 0);
}

TEST_F(GalleryTest, TheLaterOfTwoQuickRequestsIsTheOneHeard) {
  g.pendingSound.Store(SoundId::Shot);
  g.pendingSound.Store(SoundId::Launch);  // before the first thread took its id
  handheld::Device::Get().log().Clear();
  SoundThreadProc(nullptr);
  SoundThreadProc(nullptr);
  const std::vector<std::string> sounds = handheld::Device::Get().log().Details("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], "play resource 3");
}

}  // namespace
}  // namespace tumbalo::testing
