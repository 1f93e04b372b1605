/*
 * Crafts the resources a headless run needs and opens the application on them. Start encodes the
 * pictures into one pack, lists the pack and the silent cue waves as resource entries, starts the
 * device on that table and then has OpenGolfApp build the window, the application and its screens.
 * The entries and the table point into the fixture's own vectors, so those must stay unchanged
 * until TearDown has released the application and the device.
 */
#include "golf_fixture.h"

#include "handheld/resources.h"
#include "handheld/window.h"
#include "support/bundled_resources.h"
#include "support/wave_builder.h"
#include "tests/golf/engine/plain_window.h"

namespace teevale2::testing {

namespace {

[[noreturn]] void ThrowEnd(int code) { throw ProgramEnded{code}; }

toolkit::PackItem Item(const std::string& name, const toolkit::TxrImage& picture) {
  return {name, toolkit::EncodeTxr(picture)};
}

}  // namespace

// The first row sets the width, so rows must not be empty and no later row may be longer than the
// first. Indices are cut to 8 bits: 256 would become 0, the transparent entry.
toolkit::TxrImage CraftedPicture(int x, int y, const std::vector<std::vector<int>>& rows) {
  toolkit::TxrImage picture;
  picture.x = x;
  picture.y = y;
  picture.image = toolkit::IndexedImage(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      picture.image.at(static_cast<int>(c), static_cast<int>(r)) = static_cast<std::uint8_t>(rows[r][c]);
    }
  }
  for (int i = 0; i < 256; ++i) picture.palette[static_cast<std::size_t>(i)] = Crafted(i);
  // Set after the loop, which has just given entry 0 the opaque value 0x0100.
  picture.palette[0] = toolkit::kTxrTransparent;
  return picture;
}

// h must be at least 1, because CraftedPicture reads the width from the first row.
toolkit::TxrImage FilledPicture(int x, int y, int w, int h, int index) {
  return CraftedPicture(x, y, std::vector<std::vector<int>>(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w), index)));
}

std::vector<toolkit::PackItem> StartUpPictures(const std::vector<toolkit::PackItem>& extra) {
  std::vector<toolkit::PackItem> items;
  // Digit strips: 10 digits of 3 x 2, digit d filled with index 10 f + d + 1 (font f).
  const char* strips[3] = {"num_w.txr", "num_y.txr", "num_small.txr"};
  for (int f = 0; f < 3; ++f) {
    std::vector<std::vector<int>> rows(2, std::vector<int>(30));
    // Integer division gives three columns to each digit: column 29 of font 2 gets 20 + 9 + 1 =
    // 30. The + 1 keeps digit 0 of font 0 off the transparent index 0.
    for (int column = 0; column < 30; ++column) rows[0][static_cast<std::size_t>(column)] = rows[1][static_cast<std::size_t>(column)] = 10 * f + column / 3 + 1;
    items.push_back(Item(strips[f], CraftedPicture(0, 0, rows)));
  }
  // The fills from here on start at 40, clear of the strips' 1 to 30, so a pixel's index tells a
  // digit from the other pictures.
  items.push_back(Item("lettnum.txr", FilledPicture(0, 0, 4, 2, 40)));
  items.push_back(Item("etc_back.txr", FilledPicture(0, 0, 240, 320, 41)));
  items.push_back(Item("small_msg_back.txr", FilledPicture(48, 147, 143, 26, 42)));
  items.push_back(Item("small_msg_frm.txr", FilledPicture(48, 147, 143, 2, 43)));
  items.push_back(Item("medium_msg_back.txr", FilledPicture(20, 150, 200, 100, 44)));
  items.push_back(Item("medium_msg_frame.txr", FilledPicture(20, 150, 200, 2, 45)));
  items.push_back(Item("b_ok_off.txr", FilledPicture(90, 220, 60, 22, 46)));
  items.push_back(Item("b_ok_on.txr", FilledPicture(90, 220, 60, 22, 47)));
  items.push_back(Item("b_yes_off.txr", FilledPicture(40, 220, 60, 22, 48)));
  items.push_back(Item("b_yes_on.txr", FilledPicture(40, 220, 60, 22, 49)));
  items.push_back(Item("b_no_off.txr", FilledPicture(140, 220, 60, 22, 50)));
  items.push_back(Item("b_no_on.txr", FilledPicture(140, 220, 60, 22, 51)));
  items.push_back(Item("large_msg_back.txr", FilledPicture(20, 50, 200, 210, 52)));
  items.push_back(Item("large_msg_frame.txr", FilledPicture(20, 50, 200, 2, 53)));
  items.push_back(Item("about.txr", FilledPicture(28, 58, 184, 194, 54)));
  // The engine's scene pictures: trees, flags, cup, markers, the ball and its box, and the
  // distant ground tile.
  const char* scene[] = {"tree1.txr", "tree2.txr", "tree3.txr",   "tree4.txr",    "flag1.txr",     "flag2.txr",
                         "flag3.txr", "hole.txr",  "balll_pos.txr", "flag_top.txr", "hole_pos.txr", "flail.txr",
                         "ball01.txr", "ball02.txr", "ball03.txr", "m_fairway.txr"};
  for (const char* name : scene) items.push_back(Item(name, FilledPicture(0, 0, 4, 4, 55)));
  items.insert(items.end(), extra.begin(), extra.end());
  return items;
}

void GolfTest::Start(const std::vector<toolkit::PackItem>& extra) {
  pack_ = toolkit::BuildPicturePack(StartUpPictures(extra));
  entries_ = {handheld::ResourceEntry{u"FILE", 0, nullptr, static_cast<std::uint16_t>(kPackResourceId), pack_.data(),
                                      static_cast<std::uint32_t>(pack_.size())}};
  // Cue n is a short silent 8-bit wave.
  waves_.clear();
  for (int cue = 0; cue < kCueCount; ++cue) {
    // The length grows by 100 samples per cue, so cues can be told apart by size; 128 is the
    // midpoint of unsigned 8-bit sound, hence silence.
    waves_.push_back(handheld::testing::WaveBuilder()
                         .Format(1, 11025, 8)
                         .Data(std::vector<std::uint8_t>(static_cast<std::size_t>(100 * (cue + 1)), 128))
                         .Build());
  }
  for (int cue = 0; cue < kCueCount; ++cue) {
    entries_.push_back(handheld::ResourceEntry{u"WAVE", 0, nullptr, static_cast<std::uint16_t>(kFirstCueWave + cue),
                                               waves_[static_cast<std::size_t>(cue)].data(),
                                               static_cast<std::uint32_t>(waves_[static_cast<std::size_t>(cue)].size())});
  }
  // Taken only after the last push_back, since growing entries_ can move its storage and leave the
  // table with a stale pointer.
  table_ = handheld::ResourceTable{entries_.data(), entries_.size()};
  handheld::Options options = handheld::testing::WithResources(table_);
  options.gameName = "teevale2";
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  app_ = OpenGolfApp(u"GolfTest", RoundLinks{}, window_);
}

std::unique_ptr<GolfApp> OpenGolfApp(const char16_t* className, const RoundLinks& links, HWND& window) {
  // The program end and the links are in place before the application is constructed, so
  // construction and CreateScreens already run with them.
  endProgram = ThrowEnd;
  roundLinks = links;
  window = PlainGolfWindow(className);
  auto app = std::make_unique<GolfApp>(window, handheld::ProgramInstance());
  app->CreateScreens();
  return app;
}

std::vector<std::string> GolfTest::Sounds() const { return device_->device().log().Details("sound"); }

// Releases the application while the device it was built on still exists. Doing it here, not in
// the destructor, also means that screens owned by a derived fixture are still alive when the
// application goes.
void GolfTest::TearDown() {
  app_.reset();
  device_.reset();
}

std::uint16_t GolfTest::Frame(int x, int y) const {
  auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
  // The pixel is copied out before GXEndDraw gives the frame back. GAPI must be active, as
  // GXBeginDraw returns null while it is suspended.
  std::uint16_t pixel = frame[y * kBackWidth + x];
  GXEndDraw();
  return pixel;
}

// Writes the buffer directly, so it adds no dirty rectangle.
void GolfTest::FillBack(std::uint16_t colour) { std::fill_n(app_->display->backBuffer, kBackWidth * kBackHeight, colour); }

}  // namespace teevale2::testing
