// What the front end's tests share: a headless device whose program resources hold a
// picture pack with the start-up pictures and the front end's own pictures (as the game
// ships them; the golfer previews crafted), and a course module (descriptor, course
// picture and title); the application built on it with the title, setup and course
// select screens and the game data, as start-up builds them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "golf/engine/golf_app.h"
#include "golf/front/course_select_screen.h"
#include "golf/front/game_setup_screen.h"
#include "golf/front/title_screen.h"
#include "golf/rounds/game_data.h"
#include "support/headless_device.h"

namespace teevale2::testing {

// An 852-byte course descriptor: name, slot, pars 3-5, yards 100 + 10 i, description.
std::vector<std::uint8_t> CourseDescriptor(int slot, const std::u16string& name, const std::u16string& description);

class FrontTest : public ::testing::Test {
 protected:
  // Starts the device with this course module (no descriptor at all when empty) and
  // builds the application.
  void Start(std::vector<std::uint8_t> descriptor = CourseDescriptor(0, u"Test Links", u"A short course for tests."));
  void TearDown() override;

  GolfApp& app() { return *app_; }
  GameData& data() { return *app_->gameData; }
  RoundChoices& choices();
  GolfTitleScreen& title() { return *static_cast<GolfTitleScreen*>(app_->titleScreen); }
  GameSetupScreen& setup() { return *static_cast<GameSetupScreen*>(app_->gameSetupScreen); }
  CourseSelectScreen& courseSelect() { return *static_cast<CourseSelectScreen*>(app_->courseSelectScreen); }
  const TxrPicture& Picture(const char* name) { return *app_->display->FindPicture(name); }
  std::filesystem::path DataFile(const char* name) const { return dataDir_.path() / name; }
  // Puts a file into the data folder (before Start, as an earlier run would have left it).
  void PutDataFile(const char* name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> DataFileBytes(const char* name) const;

  // A stylus press and release at a point, or at the middle of a picture's rectangle.
  void Tap(int x, int y);
  void Tap(const char* picture);
  // One tick as the program runs it: update, then draw.
  void Tick();
  void Type(const std::u16string& text);
  // The text of the message box up ("" when none), and its answer by its buttons.
  std::u16string Message() const;
  void Answer(bool yes);
  // The current screen's id.
  int Current() const { return app_->currentId; }
  std::u16string SeatName(int seat) { return std::u16string(data().seats[seat].name); }
  // The run log's lines of one kind (for example "shell").
  std::vector<std::string> Logged(const std::string& kind) const;

 private:
  std::vector<std::uint8_t> pack_;
  std::vector<std::uint8_t> descriptor_;
  std::vector<std::vector<std::uint8_t>> pictures_;
  std::vector<handheld::ResourceEntry> entries_;
  handheld::ResourceTable table_{};
  // One data folder for every start within a test, so that files outlive a restart.
  handheld::testing::TempDir dataDir_;
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  std::unique_ptr<GolfApp> app_;
  HWND window_ = nullptr;
};

}  // namespace teevale2::testing
