#include "record_screens_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "golf/front/course_select_screen.h"
#include "golf/front/game_setup_screen.h"
#include "golf/rounds/round_links.h"
#include "support/bundled_resources.h"
#include "tests/golf/engine/plain_window.h"
#include "toolkit/image/png_writer.h"

namespace teevale2 {
// A const at namespace scope is local to its file unless declared extern, so the keyword is what
// reaches the shared table.
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace teevale2::testing {

// Static and public, so that the free function StartTurn can count without a test object.
int RecordScreensTest::turnsStarted = 0;

namespace {

// Adds nothing to GolfScreen; one instance serves as the round screen and another as the title.
class StandInRound : public GolfScreen {};

// As the round screen's StartTurn: the seat farthest from the pin plays.
void StartTurn(GolfApp& app) {
  ++RecordScreensTest::turnsStarted;
  app.gameData->NextPlayer(app.scene->pin);
}

void CreateScreens(GolfApp& app) {
  app.ownedScreens.push_back(std::make_unique<StandInRound>());
  // The list owns the screen on the heap, so this pointer stays valid as the list grows.
  app.roundScreen = app.ownedScreens.back().get();
  app.screens[kRoundScreen] = app.roundScreen;
  app.ownedScreens.push_back(std::make_unique<StandInRound>());
  app.screens[kTitleScreen] = app.ownedScreens.back().get();
  // The course database (the shipped course in slot 0 and the records of "\demo.lst"), and
  // the setup screen with the skins prize.
  RoundChoices& choices = NewRoundChoices();
  app.ownedScreens.push_back(std::make_unique<CourseSelectScreen>(choices));
  // For this screen and the setup screen only the named pointers are set, not entries in
  // app.screens.
  app.courseSelectScreen = app.ownedScreens.back().get();
  app.ownedScreens.push_back(std::make_unique<GameSetupScreen>(choices));
  app.gameSetupScreen = app.ownedScreens.back().get();
  AddRecordScreens(app, {.startTurn = StartTurn});
}

}  // namespace

void RecordScreensTest::SetUp() {
  turnsStarted = 0;
  handheld::Options options = handheld::testing::WithResources(kResources);
  options.gameName = "teevale2";
  options.dataDir = folder_.path().string();
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  Start();
}

void RecordScreensTest::Start() {
  // The old application is destroyed first; assigning a new one below would otherwise build it
  // while the old one still lived.
  app_.reset();
  roundLinks = RoundLinks{};
  AddRoundLinks(roundLinks);
  roundLinks.createScreens = CreateScreens;
  gInputs = RoundInputs{};
  HWND window = PlainGolfWindow(u"RecordsTest");
  app_ = std::make_unique<GolfApp>(window, handheld::ProgramInstance());
  app_->CreateScreens();
  // Slot 0 must hold the shipped course, since SetUpRound and the record tests use it.
  ASSERT_EQ(choices().slots[0].used, 1);
}

void RecordScreensTest::TearDown() {
  app_.reset();
  device_.reset();
  roundLinks = RoundLinks{};
}

void RecordScreensTest::Put(const char* name, const void* bytes, std::size_t size) const {
  std::ofstream out(folder_.path() / name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

RoundChoices& RecordScreensTest::choices() { return *TheRoundChoices(); }

// Takes at most four seats, the number of names. Holes before the given one get strokes, and that
// hole becomes the current one.
void RecordScreensTest::SetUpRound(int seatCount, int hole) {
  GameData& d = data();
  d.ClearRoundPlayers();
  const char16_t* names[4] = {u"Ada", u"Brook", u"Cleo", u"Dunstan"};
  for (int seat = 0; seat < seatCount; ++seat) {
    RoundPlayer& player = d.seats[seat];
    player.active = 1;
    player.playing = 1;
    CopyName(player.name, kSeatNameRoom, names[seat]);
    // Strokes stay within 3-6 and differ between neighbouring seats: seat 1 gets 4, 5, 6, 3.
    for (int h = 0; h < hole; ++h) player.strokes[h] = 3 + (h + seat) % 4;
  }
  app().holeIndex = hole;
  choices().currentSlot = 0;
  for (int h = 0; h < kHoleCount; ++h) choices().holeSkip[h] = 0;
}

void RecordScreensTest::Tap(int x, int y) {
  app().PenDown(x, y);
  app().PenUp(x, y);
}

void RecordScreensTest::Tick() {
  app().Update();
  app().Render();
}

void RecordScreensTest::Show(int id) {
  app().ShowScreen(id);
  Tick();
}

void RecordScreensTest::Shot(const std::string& name) const {
  const char* dir = std::getenv("TEEVALE2_SHOT_DIR");
  if (dir == nullptr) return;
  for (int scale : {1, 3}) {
    toolkit::RgbaImage image(240 * scale, 320 * scale);
    for (int y = 0; y < 320 * scale; ++y) {
      for (int x = 0; x < 240 * scale; ++x) {
        // Integer division repeats each pixel: at scale 3, columns 0-2 all read column 0.
        const std::uint16_t c = Back(x / scale, y / scale);
        // Copies the top bits into the low ones so that 5 bits span the full 8: 31 gives 248 | 7 =
        // 255, and 16 gives 132.
        auto widen = [](int v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
        image.pixels[static_cast<std::size_t>(y * 240 * scale + x)] = {widen(c >> 10 & 31), widen(c >> 5 & 31),
                                                                      widen(c & 31), 255};
      }
    }
    toolkit::WritePng(std::filesystem::path(dir) / (name + (scale == 1 ? ".png" : "-x3.png")), image);
  }
}

// Rows of 240 pixels follow one another, so (120, 160) is element 38520.
std::uint16_t RecordScreensTest::Back(int x, int y) const { return app_->display->backBuffer[y * 240 + x]; }

}  // namespace teevale2::testing

namespace teevale2::testing {

void RecordScreensTest::FillBack() {
  for (int i = 0; i < 240 * 320; ++i) app_->display->backBuffer[i] = 0x1234;
}

}  // namespace teevale2::testing
