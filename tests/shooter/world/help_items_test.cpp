// The help page's item legend against play: beside each label the page draws the capsule
// whose mark is the label's letter, and that capsule is the picture of the one item kind
// that does what the label says when the craft takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "assets/shooter/play/item_capsules.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/font_set_up.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/screen_kit.h"
#include "shooter/shell/screen_pictures.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/world_rules.h"
#include "support/bundled_resources.h"
#include "support/headless_device.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {
namespace {

constexpr int kCapsule = 32;
constexpr int kFrames = 8;

// The legend's labels in the order the page lists them, each with what it promises.
struct Label {
  char letter;
  const char* text;
  std::function<bool(const PlayerShip& before, const PlayerShip& after)> keeps;
};

const std::vector<Label>& Legend() {
  static const std::vector<Label> labels = {
      {'P', "Power Up", [](const PlayerShip& b, const PlayerShip& a) { return a.attackLevel == b.attackLevel + 1; }},
      {'H', "Recover the health",
       [](const PlayerShip& b, const PlayerShip& a) { return b.hitPoints < 100 && a.hitPoints == 100; }},
      {'S', "Add Super-Bomb", [](const PlayerShip& b, const PlayerShip& a) { return a.bombs == b.bombs + 1; }},
  };
  return labels;
}

PlayerShip Worn() {
  PlayerShip ship;
  ship.hitPoints = 30;
  return ship;
}
// What taking an item of the kind does to a worn craft.
PlayerShip Taken(std::int32_t kind) {
  PlayerShip ship = Worn();
  ship.OnMessage(kMsgHit, kind, 0);
  return ship;
}

// The two frames an item of the kind shows in flight.
std::vector<std::int32_t> FramesInFlight(std::int32_t kind) {
  PowerUpItem item;
  item.kind = kind;
  item.state = kActive;
  item.z = 4000;
  std::vector<std::int32_t> frames;
  for (int tick = 0; tick < 4; ++tick) {
    item.Think();
    if (std::find(frames.begin(), frames.end(), item.frame) == frames.end()) frames.push_back(item.frame);
    item.Move();
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

// The sheet frame whose every shown pixel the page holds at (x, y), or -1.
int FrameDrawnAt(const std::uint16_t* sheet, int x, int y) {
  for (int f = 0; f < kFrames; ++f) {
    bool all = true;
    for (int row = 0; row < kCapsule && all; ++row) {
      for (int col = 0; col < kCapsule && all; ++col) {
        const std::uint16_t pixel = sheet[row * kItemStrip.width + f * kCapsule + col];
        all = pixel == kKeyColor || gBackBuffer[(y + row) * kScreenWidth + x + col] == pixel;
      }
    }
    if (all) return f;
  }
  return -1;
}

TEST(HelpItemsTest, EachLabelShowsTheCapsuleOfTheKindThatDoesWhatItSays) {
  handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
  gInstance = handheld::ProgramInstance();
  SetUpFonts(gInstance);
  SwitchScreen(HelpScreen);
  RunCurrentScreen();
  const std::uint16_t* sheet = LoadScreenPicture(kItemStrip);

  std::vector<std::int32_t> named;
  for (std::size_t i = 0; i < Legend().size(); ++i) {
    const Label& label = Legend()[i];
    SCOPED_TRACE(label.text);
    // The one kind that keeps the label's promise.
    std::vector<std::int32_t> kinds;
    for (std::int32_t kind = kFirstItemKind; kind <= kLastItemKind; ++kind) {
      if (label.keeps(Worn(), Taken(kind))) kinds.push_back(kind);
    }
    ASSERT_EQ(kinds.size(), 1u);
    named.push_back(kinds[0]);
    // The capsule beside the label, the first the page draws in a row from x 90, 40 apart.
    const int frame = FrameDrawnAt(sheet, 90 + 40 * static_cast<int>(i), 195);
    ASSERT_GE(frame, 0) << "a whole capsule is drawn";
    EXPECT_EQ(FramesInFlight(kinds[0]), (std::vector<std::int32_t>{frame, frame + 1}))
        << "the picture of kind " << kinds[0];
    EXPECT_EQ(korvane_play::kCapsuleLooks[frame / 2].mark, label.letter);
  }
  // Kinds no label names wear no label's letter, so none reads as a promise.
  for (std::int32_t kind = kFirstItemKind; kind <= kLastItemKind; ++kind) {
    if (std::find(named.begin(), named.end(), kind) != named.end()) continue;
    const char mark = korvane_play::kCapsuleLooks[FramesInFlight(kind)[0] / 2].mark;
    for (const Label& label : Legend()) EXPECT_NE(mark, label.letter) << kind;
  }

  StopMusic();
  FreePictureBuffers();
  for (const FontStrip& strip : kFontStrips) FreeFontPixels(*strip.font);
  gInstance = nullptr;
}

}  // namespace
}  // namespace korvane::testing
