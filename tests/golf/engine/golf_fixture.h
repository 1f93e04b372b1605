// What the golf shell's tests share: a headless device whose program resources hold a
// crafted picture pack (every palette entry i is the RGB555 value 0x0100 + i, entry 0
// transparent, so a back-buffer pixel tells which index was drawn), and the application
// object built on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "golf/engine/golf_app.h"
#include "support/headless_device.h"
#include "toolkit/image/txr_writer.h"

namespace teevale2::testing {

// The RGB555 value of crafted palette index i (0 is transparent).
constexpr std::uint16_t Crafted(int index) { return static_cast<std::uint16_t>(0x0100 + index); }

// A crafted picture: x, y, and rows of palette indices.
toolkit::TxrImage CraftedPicture(int x, int y, const std::vector<std::vector<int>>& rows);
// A w x h crafted picture filled with one index.
toolkit::TxrImage FilledPicture(int x, int y, int w, int h, int index);

// The pictures start-up looks up (digits, placeholder, message boxes), crafted, plus
// `extra`; the pack holds them in that order.
std::vector<toolkit::PackItem> StartUpPictures(const std::vector<toolkit::PackItem>& extra = {});

// Thrown by the program end that the tests put in place.
struct ProgramEnded {
  int code;
};

// Puts the tests' program end (throws ProgramEnded) and `links` in place, opens the game's
// window under a window class of `className` and builds the application with its screens.
std::unique_ptr<GolfApp> OpenGolfApp(const char16_t* className, const RoundLinks& links, HWND& window);

class GolfTest : public ::testing::Test {
 protected:
  // Starts the device with a pack of the start-up pictures and `extra`, and builds the
  // application (no round links: screens are the test's own).
  void Start(const std::vector<toolkit::PackItem>& extra = {});
  void TearDown() override;

  GolfApp& app() { return *app_; }
  GolfDisplay& display() { return *app_->display; }
  std::uint16_t Back(int x, int y) const { return app_->display->backBuffer[y * kBackWidth + x]; }
  // The GAPI frame buffer (what the screen shows), read between draws.
  std::uint16_t Frame(int x, int y) const;
  void FillBack(std::uint16_t colour);
  // The run log's sound lines ("play memory N bytes", ...).
  std::vector<std::string> Sounds() const;
  HWND window() const { return window_; }
  handheld::HeadlessBackend& backend() { return device_->backend(); }
  const std::filesystem::path& dataDir() const { return device_->dataDir(); }

 private:
  std::vector<std::uint8_t> pack_;
  std::vector<std::vector<std::uint8_t>> waves_;
  std::vector<handheld::ResourceEntry> entries_;
  handheld::ResourceTable table_{};
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  std::unique_ptr<GolfApp> app_;
  HWND window_ = nullptr;
};

}  // namespace teevale2::testing
