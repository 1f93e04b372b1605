// The headless backend: no window, no audio device, a virtual clock that moves only when
// the program waits, and input fed in by tests or by a script. A run is the same every
// time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/backend.h"
#include "core/headless_stall.h"
#include "core/input/key_repeat.h"
#include "core/screen_geometry.h"

namespace handheld {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;

  bool Headless() const override { return true; }
  std::uint64_t NowMs() override { return now_; }
  // Moves the virtual clock to the deadline, or to the first scheduled happening before
  // it: input, the answer of an open message box, a screenshot, the repeat of a held key,
  // the wake time of a game thread. Waiting for ever with nothing scheduled closes the
  // window (a close event now); a held key or a sleeping thread alone does not keep a run
  // going.
  void WaitUntil(std::uint64_t deadlineMs) override;
  void PollInput(std::vector<InputEvent>& out) override;
  void SetWindowArea(int width, int height) override;
  void Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) override;
  void SetTextInput(bool on) override { textInput_ = on; }
  // Takes the next queued answer (fitted to the box: "ok" and "yes" agree, "cancel" and
  // "no" decline), given at its time or now if that has passed; without one, the box's
  // first button at once. Input the box takes before then answers it too.
  void OpenMessageBox(std::u16string_view text, std::u16string_view caption, unsigned type) override;
  int MessageBoxAnswer() override;
  void CloseMessageBox() override { boxOpen_ = false; }
  void Raise() override { ++raises_; }
  void PassVirtualTime(std::uint64_t ms) override { MoveTo(ms); }

  // --- Test and script control ---
  // Moves the virtual clock forward (never back), reporting the movement.
  void Advance(std::uint64_t ms) { MoveTo(now_ + ms); }
  // Input that becomes pending at the given time.
  void Schedule(std::uint64_t atMs, InputEvent event);
  // The answer the next message box takes (IDOK, IDCANCEL, IDYES, IDNO), given at once.
  void QueueAnswer(int answer) { answers_.push_back({0, answer}); }
  // An answer given at a time: a box open then closes then; a later box takes it at once.
  void ScheduleAnswer(std::uint64_t atMs, int answer) { answers_.push_back({atMs, answer}); }
  // Closes the window at this time; the program must end within a minute after.
  void CloseAt(std::uint64_t atMs);
  // Writes the window area as it was last presented to <folder>/<prefix>-<ms>.png at
  // each of these times.
  void ShootAt(std::vector<std::uint64_t> timesMs, std::string folder, std::string prefix);

  // The last presented frame of the window area.
  const std::vector<std::uint32_t>& Frame() const { return frame_; }
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  int PresentCount() const { return presents_; }
  int AreaWidth() const { return areaWidth_; }
  int AreaHeight() const { return areaHeight_; }
  bool TextInput() const { return textInput_; }
  int RaiseCount() const { return raises_; }
  bool MessageBoxOpen() const { return boxOpen_; }
  // Screenshots that could not be written, one message each.
  const std::vector<std::string>& ShotErrors() const { return shotErrors_; }
  // Called after each screenshot that could not be written (its message already told).
  void WhenShotLost(std::function<void()> call) { shotLost_ = std::move(call); }

 private:
  struct Answer {
    std::uint64_t atMs;
    int answer;
  };

  void MoveTo(std::uint64_t ms);
  std::optional<std::uint64_t> NextHappening() const;
  void TakeShot(std::uint64_t atMs);
  void TakeDueShots();
  // The deadline, or an earlier stop of the clock's own: the next repeat of a held key, a
  // game thread's wake time.
  std::uint64_t OwnStopOr(std::uint64_t deadlineMs) const;
  // Hands out the due scheduled input and key repeats in the order of their times.
  void TakeDueInput(std::vector<InputEvent>& out);

  std::uint64_t now_ = 0;
  std::multimap<std::uint64_t, InputEvent> scheduled_;
  KeyRepeat keyRepeat_;
  std::deque<Answer> answers_;
  bool boxOpen_ = false;
  std::uint64_t boxAnswerAt_ = 0;
  int boxAnswer_ = 0;
  std::optional<std::uint64_t> closeAt_;
  bool idleCloseSent_ = false;
  std::deque<std::uint64_t> shots_;
  std::string shotFolder_;
  std::string shotPrefix_;
  std::vector<std::string> shotErrors_;
  std::function<void()> shotLost_;
  std::vector<std::uint32_t> frame_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  int presents_ = 0;
  int areaWidth_ = kScreenWidth;
  int areaHeight_ = kScreenHeight;
  bool textInput_ = false;
  int raises_ = 0;
};

}  // namespace handheld
