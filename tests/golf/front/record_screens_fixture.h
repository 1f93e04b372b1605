// The saved-game and record screens on a headless device with the game's own pictures:
// the application built as start-up builds it (screens, then the course records, the
// player list and the saved games read from the data folder), slot 0 holding the shipped
// course, a stand-in round screen, and taps, ticks and screenshots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "golf/engine/golf_app.h"
#include "golf/front/record_screens.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "support/headless_device.h"

namespace teevale2::testing {

class RecordScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the application on the files now in the data folder (again, when called
  // twice: start-up reads them once).
  void Start();
  // Puts a file into the data folder.
  void Put(const char* name, const void* bytes, std::size_t size) const;

  GolfApp& app() { return *app_; }
  GameData& data() { return *app_->gameData; }
  RoundChoices& choices();
  // A round in play: seats with names and strokes, on the shipped course.
  void SetUpRound(int seatCount, int hole);

  void Tap(int x, int y);
  // One tick: update and draw.
  void Tick();
  void Show(int id);
  // Writes the back buffer as a PNG (scale 1 and 3) to TEEVALE2_SHOT_DIR, when it is set.
  void Shot(const std::string& name) const;
  std::uint16_t Back(int x, int y) const;
  // Fills the back buffer with 0x1234, to see what a draw leaves.
  void FillBack();

  handheld::testing::TempDir folder_;
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  std::unique_ptr<GolfApp> app_;

 public:
  // The turns the stand-in round screen was asked to start.
  static int turnsStarted;
};

}  // namespace teevale2::testing
