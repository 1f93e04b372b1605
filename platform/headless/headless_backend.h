// The headless backend: no window, no audio device, a virtual clock that moves only when
// the program waits, and input fed in by tests or by a script. A run is the same every
// time.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "core/backend.h"

namespace handheld {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;

  bool Headless() const override { return true; }
  std::uint64_t NowMs() override { return now_; }
  void WaitUntil(std::uint64_t deadlineMs) override;
  void PollInput(std::vector<InputEvent>& out) override;
  void SetWindowArea(int width, int height) override;
  void Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) override;
  void SetTextInput(bool on) override { textInput_ = on; }
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned type) override;
  void Raise() override { ++raises_; }

  // Test and script control.
  // Moves the virtual clock forward (never back), reporting the movement.
  void Advance(std::uint64_t ms) { MoveTo(now_ + ms); }
  // Input that becomes pending at the given time.
  void Schedule(std::uint64_t atMs, InputEvent event);
  // The answer the next message box takes (IDOK, IDCANCEL, IDYES, IDNO); without one
  // queued, a box is answered IDOK.
  void QueueAnswer(int answer) { answers_.push_back(answer); }

  // The last presented frame of the window area.
  const std::vector<std::uint32_t>& Frame() const { return frame_; }
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  int PresentCount() const { return presents_; }
  int AreaWidth() const { return areaWidth_; }
  int AreaHeight() const { return areaHeight_; }
  bool TextInput() const { return textInput_; }
  int RaiseCount() const { return raises_; }

 private:
  void MoveTo(std::uint64_t ms);

  std::uint64_t now_ = 0;
  std::multimap<std::uint64_t, InputEvent> scheduled_;
  std::deque<int> answers_;
  std::vector<std::uint32_t> frame_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  int presents_ = 0;
  int areaWidth_ = 240;
  int areaHeight_ = 320;
  bool textInput_ = false;
  int raises_ = 0;
};

}  // namespace handheld
