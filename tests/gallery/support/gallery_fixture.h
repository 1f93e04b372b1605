// The gallery on a started headless device with its own resources: every global back at
// its program-start value, the window made (WM_CREATE runs the game's start-up), and
// helpers to tap, to move the clock, to run the scheduler and to look at the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "handheld/resource_table.h"
#include "handheld/types.h"
#include "headless/headless_backend.h"
#include "support/headless_device.h"

namespace tumbalo {
extern const handheld::ResourceTable kResources;
}  // namespace tumbalo

namespace tumbalo::testing {

// Every global of the gallery (state, scheduler clocks, each stage's kept state) as before
// WinMain; a new stage adds the reset of its own state here.
void ResetGallery();

class GalleryTest : public ::testing::Test {
 protected:
  // With `createWindow`, registers the class and creates the window as WinMain does
  // (the game starts on the intro with both sheets loaded).
  explicit GalleryTest(bool createWindow = true, const handheld::ResourceTable* resources = nullptr);
  ~GalleryTest() override;

  handheld::HeadlessBackend& backend() { return device_->backend(); }
  // The device's data folder (registry.txt, Tmbl.dat), to seed before StartGame.
  const std::filesystem::path& dataDir() const { return device_->dataDir(); }
  // Registers the class and creates the window as WinMain does, then lets the intro's
  // sound thread end and forgets the sounds requested so far.
  void StartGame();
  void Wait(int ms) { backend().Advance(static_cast<std::uint64_t>(ms)); }
  // A tap at (x, y) delivered to the scene at once.
  void Tap(int x, int y);
  // Starts a stage as the stage select does and taps its Start button.
  void StartAndPlay(int code);
  // Advances the clock `ms` in steps of `stepMs`, running the scheduler after each.
  void RunFor(int ms, int stepMs = 10);
  // Runs as the program's loop does for `ms`, 10 ms at a time: the messages due (window
  // timers among them), then the scheduler.
  void PlayFor(int ms);

  // The sounds requested since the last call.
  std::vector<int> TakeSounds();

  // True when the window shows the common sheet's picture `source` at (x, y): every
  // pixel of the picture that is not the key matches.
  bool ShowsCommon(const SheetRect& source, int x, int y) const;
  // The same for a rectangle of the scene sheet.
  bool ShowsScene(const SheetRect& source, int x, int y) const;
  // True when (x, y, w, h) of the window is the scene sheet's background there.
  bool ShowsBackground(int x, int y, int w, int h) const;
  COLORREF WindowPixel(int x, int y) const;

 private:
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
};

}  // namespace tumbalo::testing
