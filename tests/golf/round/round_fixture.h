// The whole golf program's application, built as start-up builds it (every panel and
// screen, the game data on a fresh data folder) on the program's own resources, with a
// round started on the program's own course as the setup screen's play starts one, and ways
// to step it tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_app.h"
#include "golf/round/round_screen.h"
#include "golf/round/swing_panel.h"
#include "golf/rounds/game_data.h"
#include "support/headless_device.h"

namespace teevale2::testing {

// A round as the setup screen would leave it: the seats (people first, then computer
// seats), the mode, and the holes played.
struct RoundStart {
  int humans = 1;
  int computers = 1;
  int mode = 0;  // GameMode
  int practiceKind = 0;
  int firstHole = 0;  // holes firstHole .. firstHole + holes - 1 are played
  int holes = 3;
};

class RoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a round on the program's course (the first hole's turn message is up).
  void Start(const RoundStart& start);
  // Updates and renders `count` ticks, as the program's loop does.
  void Tick(int count = 1);
  // Ticks until the message box has closed (at most `limit` ticks).
  void CloseMessage(int limit = 400);
  // The text of the message box ("" when none is up).
  std::u16string Message() const;

  // A point of the hole in play of the given kind, at least `away` model units from the
  // pin and the tee (or one out of bounds); fails the test when there is none.
  Vec3 PointOf(TerrainKind kind, float away = 0, bool outOfBounds = false);
  // Places the current seat's ball at `point`, as if a shot from `from` had just stopped.
  void BallStoppedAt(const Vec3& point, const Vec3& from);

  // The sound cues played since the device started (WAVE ids less 210).
  std::vector<int> Cues() const;

  GolfApp& app() { return *app_; }
  RoundScreen& round() { return *static_cast<RoundScreen*>(app_->roundScreen); }
  SwingPanel& swing() { return *static_cast<SwingPanel*>(app_->swingPanel); }
  GameData& data() { return *app_->gameData; }
  Ball& ball() { return *app_->ball; }
  CourseScene& scene() { return *app_->scene; }
  RoundPlayer& seat() { return *data().CurrentSeat(); }
  int& strokes() { return seat().strokes[app_->holeIndex]; }

 private:
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  std::unique_ptr<GolfApp> app_;
};

}  // namespace teevale2::testing
