/*
 * Builds a fresh headless application for each test and steps a round in it. SetUp clears the
 * global round state and creates the screens, Start writes the seats and holes into the shared
 * choices and begins play, and Tick then moves the game on. The helpers that find ground or place
 * the ball work on the hole in play, so they come after Start.
 */
#include "round_fixture.h"

#include <cmath>

#include "golf/engine/round_inputs.h"
#include "golf/front/course_select_screen.h"
#include "golf/round/round_start.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/round_links.h"
#include "golf/screen_set.h"
#include "handheld/crt.h"
#include "handheld/resources.h"
#include "support/bundled_resources.h"
#include "tests/golf/engine/plain_window.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace teevale2::testing {

void RoundTest::SetUp() {
  handheld::Options options = handheld::testing::WithResources(kResources);
  options.gameName = "teevale2";
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  // These globals outlive a test, so they are reset before the application is built; otherwise one
  // test's round would leak into the next.
  gInputs = RoundInputs{};
  roundLinks = RoundLinks{};
  AddRoundLinks(roundLinks);
  AddScreenSetLinks(roundLinks);
  HWND window = PlainGolfWindow(u"RoundTest");
  app_ = std::make_unique<GolfApp>(window, handheld::ProgramInstance());
  app_->CreateScreens();
  handheld::crt::srand(1);
}

void RoundTest::TearDown() {
  // The application goes first, since it was built while the device was up.
  app_.reset();
  device_.reset();
}

void RoundTest::Start(const RoundStart& start) {
  RoundChoices& choices = *TheRoundChoices();
  // A failed ASSERT leaves only this function, so the calling test still runs on.
  ASSERT_EQ(choices.slots[0].used, 1);  // the course select screen loaded the program's course
  GameData& data = *app_->gameData;
  data.ClearRoundPlayers();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // With 1 human and 2 computers, seats 0 to 2 are active and seat 0 alone has cpu 0. Later
    // seats also get cpu 1 but stay inactive.
    data.seats[seat].active = seat < start.humans + start.computers ? 1 : 0;
    data.seats[seat].cpu = seat >= start.humans ? 1 : 0;
  }
  choices.currentSlot = 0;
  choices.gameMode = start.mode;
  choices.practiceKind = start.practiceKind;
  for (int hole = 0; hole < kHoleCount; ++hole) {
    // 0 means played: firstHole 3 with holes 2 clears entries 3 and 4 and sets the rest to 1.
    choices.holeSkip[hole] = hole >= start.firstHole && hole < start.firstHole + start.holes ? 0 : 1;
  }
  PutCourseInPlay(choices);
  app_->holeIndex = start.firstHole;
  ASSERT_TRUE(BeginRound(*app_));
}

void RoundTest::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    app_->Update();
    app_->Render();
  }
}

void RoundTest::CloseMessage(int limit) {
  for (int i = 0; i < limit && app_->message.shown; ++i) Tick();
  ASSERT_FALSE(app_->message.shown);
}

std::u16string RoundTest::Message() const { return app_->message.shown ? std::u16string(app_->message.text) : u""; }

// The centres of the hole's triangles are tried in turn: quicker than a sweep of the
// ground, and well inside a patch of one kind.
Vec3 RoundTest::PointOf(TerrainKind kind, float away, bool outOfBounds) {
  HoleModel& hole = scene().hole;
  const Vec3 pin = scene().pin.position, tee = scene().tee.position;
  auto far = [&](const Vec3& a, float x, float z) { return std::hypot(a.x - x, a.z - z) >= away; };
  const auto vertices = hole.vertices();
  for (const TerrainTriangle& t : hole.triangles()) {
    float x = 0, z = 0;
    for (const PolygonCorner& corner : t.corners) {
      x += static_cast<float>(vertices[static_cast<std::size_t>(corner.vertex)].x) / 3;
      z += static_cast<float>(vertices[static_cast<std::size_t>(corner.vertex)].z) / 3;
    }
    const int ix = static_cast<int>(x), iz = static_cast<int>(z);
    // Distance is measured from the exact centre, so the truncated point returned can lie slightly
    // nearer than `away`.
    if (!far(pin, x, z) || !far(tee, x, z)) continue;
    // outOfBounds() takes no point, so it is read after TerrainAt has looked this one up.
    if (hole.TerrainAt(ix, iz) == kind && (hole.outOfBounds() != 0) == outOfBounds) {
      return {static_cast<float>(ix), hole.HeightAt(ix, iz), static_cast<float>(iz)};
    }
  }
  ADD_FAILURE() << "no ground of kind " << kind << " on hole " << app_->holeIndex;
  return pin;
}

void RoundTest::BallStoppedAt(const Vec3& point, const Vec3& from) {
  ball().shotStart.position = from;
  ball().motion.position = point;
  ball().motion.velocity = {};
  ball().state = kBallStopped;
}

std::vector<int> RoundTest::Cues() const {
  std::vector<int> cues;
  for (const std::string& line : device_->device().log().Details("sound")) {
    const std::string prefix = "play resource ";
    // Matches only at the start of the line; "play resource 217" gives cue 7. Repeats stay, in log
    // order.
    if (line.rfind(prefix, 0) == 0) cues.push_back(std::stoi(line.substr(prefix.size())) - kFirstCueWave);
  }
  return cues;
}

}  // namespace teevale2::testing
