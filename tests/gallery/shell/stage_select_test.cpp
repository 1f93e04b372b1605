// The stage select through its real handler: which worlds and stages take taps (from the
// game's progress, and only stages the program has), the tap boxes' edges, the zoom and
// the panels, starting a stage, and the way back to the icons on the next visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_select_scene.h"
#include "gallery/shell/stage_select_sheet.h"
#include "gallery/stages/stage_table.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace sheet = stage_select_sheet;

LRESULT QuietStage(HWND, UINT, WPARAM, LPARAM) {
  g.sceneReady = 1;
  return 0;
}

std::vector<int> AllStageCodes() {
  std::vector<int> codes;
  for (int world = 1; world <= kWorldCount; ++world) {
    for (int stage = 1; stage <= StagesPerWorld[static_cast<std::size_t>(world - 1)]; ++stage) {
      codes.push_back(10 * (world - 1) + stage);
    }
  }
  return codes;
}

// Every stage code with a module: the program's own, and a quiet stand-in for each stage
// not built yet, so that these tests do not hang on which stages exist.
std::vector<StageModule> EveryStage(int leaveOut = 0) {
  std::vector<StageModule> modules(AllStageModules().begin(), AllStageModules().end());
  for (const int code : AllStageCodes()) {
    const bool built = std::any_of(modules.begin(), modules.end(), [code](const StageModule& m) { return m.code == code; });
    if (!built) modules.push_back({code, QuietStage, {}, 0});
  }
  std::erase_if(modules, [leaveOut](const StageModule& m) { return m.code == leaveOut; });
  return modules;
}

class StageSelectTest : public GalleryTest {
 protected:
  StageSelectTest() {
    SetStageModules(EveryStage());
    NewGame();
  }
  void Open() {
    ChangeScene(SceneCode::StageSelect);
    TakeSounds();
  }
  void TapIcon(int world) {
    const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
    Tap(at.x + 20, at.y + 24);
  }
  static sheet::PanelPlace Panel(int world, int stage) {
    switch (StagesPerWorld[static_cast<std::size_t>(world - 1)]) {
      case 2: return sheet::kTwoPanels[static_cast<std::size_t>(stage - 1)];
      case 3: return sheet::kThreePanels[static_cast<std::size_t>(stage - 1)];
      default: return sheet::kFourPanels[static_cast<std::size_t>(stage - 1)];
    }
  }
  void TapPanel(int world, int stage) {
    const sheet::PanelPlace p = Panel(world, stage);
    Tap(p.x + 40, p.y + 49);
  }
  void SetOpen(int code, int open) { g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))] = open; }
  // The closed overlay (the card's dark mesh) lies over (x, y, w, h).
  bool Overlaid(int x, int y, int w, int h) const { return ShowsCommon({0, 0, w, h}, x, y); }
  bool PanelOverlaid(int world, int stage) const {
    const sheet::PanelPlace p = Panel(world, stage);
    return Overlaid(p.x, p.y, sheet::kWorldW, sheet::kWorldH);
  }
};

TEST_F(StageSelectTest, AnOpenWorldZoomsItsPanelsWithItsSoundAndAClosedOneIgnoresTheTap) {
  g.worldOpen[1] = 0;
  Open();
  for (int world = 1; world <= kWorldCount; ++world) {
    const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
    EXPECT_EQ(Overlaid(at.x, at.y, sheet::kIconW, sheet::kIconH), world == 2) << world;
  }
  TapIcon(2);
  EXPECT_EQ(gFront.choosingWorld, 1);
  EXPECT_EQ(gFront.selectedWorld, 0);
  EXPECT_TRUE(TakeSounds().empty());
  TapIcon(3);
  EXPECT_EQ(gFront.choosingWorld, 0);
  EXPECT_EQ(gFront.selectedWorld, 3);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::WorldChosen});
  // Three panels at their places, each the world's picture with its ornaments on it.
  const SheetRect world3 = sheet::WorldPicture(3);
  for (int stage = 1; stage <= 3; ++stage) {
    const sheet::PanelPlace p = Panel(3, stage);
    EXPECT_TRUE(ShowsScene({world3.x, world3.y, 80, 3}, p.x, p.y)) << stage;  // the frame's top rows
    EXPECT_FALSE(PanelOverlaid(3, stage)) << stage;
  }
}

TEST_F(StageSelectTest, OnlyOpenStagesStartAndPassedOnesCarryTheOverlay) {
  for (const int code : {1, 2, 4}) SetOpen(code, 0);
  Open();
  TapIcon(1);
  ASSERT_EQ(gFront.selectedWorld, 1);
  for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(PanelOverlaid(1, stage), stage != 3) << stage;
  for (const int stage : {1, 2, 4}) {
    TapPanel(1, stage);
    EXPECT_EQ(g.scene, SceneCode::StageSelect) << stage;
  }
  TapPanel(1, 3);
  EXPECT_EQ(g.scene, 3);
}

TEST_F(StageSelectTest, AWorldWithEveryStagePassedIsOverlaidAfterTheStage) {
  for (const int code : {51, 52}) SetOpen(code, 0);
  g.worldOpen[5] = 0;  // as the result card closes it
  Open();
  const POINT at = WorldIconPositions[5];
  EXPECT_TRUE(Overlaid(at.x, at.y, sheet::kIconW, sheet::kIconH));
  TapIcon(6);
  EXPECT_EQ(gFront.choosingWorld, 1);
}

TEST_F(StageSelectTest, TapBoxesReachOnePixelPastTheRightAndBottomEdges) {
  Open();
  // World 1's icon at (50, 84) takes taps on (50, 84) to (86, 128) inclusive.
  struct Case {
    int x, y, world;
  };
  for (const Case& c : {Case{50, 84, 1}, Case{86, 128, 1}, Case{49, 100, 0}, Case{87, 100, 0}, Case{60, 129, 0},
                        Case{100, 84, 2}, Case{211, 188, 7}, Case{212, 150, 0}}) {
    EXPECT_EQ(StageSelectScene::HitWorldIcon(c.x, c.y), c.world) << c.x << "," << c.y;
  }
  // World 6 has two stages, on the middle row: (32, 119) and (130, 119), 80 x 98.
  for (const Case& c : {Case{112, 150, 51}, Case{113, 150, 0}, Case{32, 119, 51}, Case{31, 150, 0}, Case{129, 150, 0},
                        Case{130, 216, 52}, Case{150, 217, 52}, Case{150, 218, 0}, Case{60, 100, 0}}) {
    EXPECT_EQ(StageSelectScene::HitStagePanel(c.x, c.y, 6), c.world) << c.x << "," << c.y;
  }
  TapIcon(6);
  Tap(113, 150);
  EXPECT_EQ(g.scene, SceneCode::StageSelect);
  Tap(112, 150);
  EXPECT_EQ(g.scene, 51);
}

TEST_F(StageSelectTest, StartingAStageSetsItsRunUpAndTheNextVisitBeginsAtTheIcons) {
  g.level = 2;
  g.shots = 9;
  g.hits = 8;
  g.misses = 7;
  g.stageFailed = 1;
  g.resultShown = 1;
  Open();
  TapIcon(2);
  TapPanel(2, 4);
  EXPECT_EQ(g.scene, 14);
  EXPECT_EQ(g.timeLeft, 40);
  EXPECT_EQ(g.requirement, 12);
  EXPECT_EQ(g.requirementDigits[0], 1);
  EXPECT_EQ(g.requirementDigits[1], 2);
  EXPECT_EQ(g.shots + g.hits + g.misses + g.stageFailed + g.resultShown, 0);
  EXPECT_EQ(g.rulesCardShown, 1);
  EXPECT_EQ(gFront.choosingWorld, 1);
  Open();
  EXPECT_EQ(gFront.selectedWorld, 0);
  EXPECT_TRUE(ShowsBackground(0, 0, 240, 80));  // the board, with no panel over it
}

TEST_F(StageSelectTest, TheZoomEndsOnFullPanelsAndARepaintRedrawsThemWithoutIt) {
  Open();
  std::vector<COLORREF> before;
  for (int y = 0; y < 295; ++y) {
    for (int x = 0; x < 240; ++x) before.push_back(WindowPixel(x, y));
  }
  TapIcon(9);
  // The panels grow inside their own boxes: everything else is as it was.
  const auto inPanel = [this](int x, int y) {
    for (int stage = 1; stage <= 3; ++stage) {
      const sheet::PanelPlace p = Panel(9, stage);
      if (x >= p.x && x < p.x + 80 && y >= p.y && y < p.y + 98) return true;
    }
    return false;
  };
  int changedOutside = 0;
  for (int y = 0; y < 295; ++y) {
    for (int x = 0; x < 240; ++x) {
      if (!inPanel(x, y) && WindowPixel(x, y) != before[static_cast<std::size_t>(y * 240 + x)]) ++changedOutside;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  const SheetRect world9 = sheet::WorldPicture(9);
  for (int stage = 1; stage <= 3; ++stage) {
    const sheet::PanelPlace p = Panel(9, stage);
    EXPECT_TRUE(ShowsScene({world9.x, world9.y, 80, 3}, p.x, p.y)) << stage;
    EXPECT_TRUE(ShowsScene({world9.x, world9.y + 95, 80, 3}, p.x, p.y + 95)) << stage;
  }
  // A focus change repaints: the board, the icons, the panels at full size again.
  SendMessageW(g.mainWindow, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(gFront.selectedWorld, 9);
  for (int stage = 1; stage <= 3; ++stage) {
    const sheet::PanelPlace p = Panel(9, stage);
    EXPECT_TRUE(ShowsScene({world9.x, world9.y, 80, 3}, p.x, p.y)) << stage;
  }
  EXPECT_TRUE(ShowsBackground(0, 0, 240, 60));
}

TEST_F(StageSelectTest, TapsWaitForTheLockToPassAtTheSecondFiringOfItsTimer) {
  g.inputLocked = 1;
  Open();
  TapIcon(1);
  EXPECT_EQ(gFront.choosingWorld, 1);
  PlayFor(600);
  TapIcon(1);
  EXPECT_EQ(gFront.choosingWorld, 1);
  PlayFor(500);
  EXPECT_EQ(g.inputLocked, 0);
  TapIcon(1);
  EXPECT_EQ(gFront.selectedWorld, 1);
}

// A stage the program has no module for yet is treated as passed: its panel carries the
// overlay and ignores taps, and a world with nothing to start ignores them on its icon.
TEST_F(StageSelectTest, AStageTheProgramDoesNotHaveIsNeverStarted) {
  std::vector<StageModule> modules = EveryStage(12);
  std::erase_if(modules, [](const StageModule& m) { return m.code >= 21 && m.code <= 23; });
  SetStageModules(modules);
  Open();
  const POINT at = WorldIconPositions[2];
  EXPECT_TRUE(Overlaid(at.x, at.y, sheet::kIconW, sheet::kIconH));
  TapIcon(3);
  EXPECT_EQ(gFront.choosingWorld, 1);
  TapIcon(2);
  ASSERT_EQ(gFront.selectedWorld, 2);
  EXPECT_TRUE(PanelOverlaid(2, 2));
  EXPECT_FALSE(PanelOverlaid(2, 1));
  TapPanel(2, 2);
  EXPECT_EQ(g.scene, SceneCode::StageSelect);
}

// The sheet's table: every ornament inside the free area and clear of the others, every
// picture of a panel inside its panel, and every stage with a picture on its panel.
TEST(StageSelectSheetTest, OrnamentsAndDecorationsFitTheirPlaces) {
  const auto overlaps = [](const SheetRect& a, const SheetRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  const SheetRect world10 = sheet::WorldPicture(10);
  for (std::size_t i = 0; i < sheet::kOrnaments.size(); ++i) {
    const SheetRect& r = sheet::kOrnaments[i];
    EXPECT_GE(r.y, world10.y) << i;
    EXPECT_LE(r.x + r.w, sheet::kWidth) << i;
    EXPECT_LE(r.y + r.h, sheet::kHeight) << i;
    EXPECT_FALSE(overlaps(r, world10)) << i;
    for (std::size_t j = i + 1; j < sheet::kOrnaments.size(); ++j) EXPECT_FALSE(overlaps(r, sheet::kOrnaments[j])) << i << "," << j;
  }
  for (const sheet::Decoration& d : sheet::kDecorations) {
    const SheetRect& r = sheet::OrnamentRect(d.ornament);
    EXPECT_TRUE(IsStageCode(d.stage)) << d.stage;
    EXPECT_TRUE(d.dx >= 0 && d.dy >= 0 && d.dx + r.w <= sheet::kWorldW && d.dy + r.h <= sheet::kWorldH) << d.stage;
  }
  for (const int code : AllStageCodes()) {
    EXPECT_TRUE(std::any_of(sheet::kDecorations.begin(), sheet::kDecorations.end(),
                            [code](const sheet::Decoration& d) { return d.stage == code; }))
        << code;
  }
}

}  // namespace
}  // namespace tumbalo::testing
