#include "headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "core/windows/message_box.h"
#include "headless/png_file.h"
#include "handheld/window.h"

namespace handheld {

namespace {

constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();
// How long after its close time a run may go on shutting down.
constexpr std::uint64_t kShutdownGraceMs = 60000;

// An answer as the box understands it: one of its buttons as given, else "agree" or
// "decline".
int FitAnswer(unsigned type, int answer) {
  for (const MessageBoxButton& button : ButtonsOf(type)) {
    if (button.id == answer) return answer;
  }
  return (answer == IDOK || answer == IDYES) ? AgreeingAnswer(type) : DecliningAnswer(type);
}

}  // namespace

void HeadlessBackend::MoveTo(std::uint64_t ms) {
  if (ms <= now_) return;
  if (closeAt_ && ms > *closeAt_ + kShutdownGraceMs) {
    throw HeadlessStall("the program was still running " + std::to_string(kShutdownGraceMs / 1000) +
                        " s after its window was closed");
  }
  now_ = ms;
  TakeDueShots();
  ReportTime(now_);
}

std::optional<std::uint64_t> HeadlessBackend::NextHappening() const {
  std::optional<std::uint64_t> next;
  auto consider = [&](std::uint64_t at) { next = next ? std::min(*next, at) : at; };
  if (!scheduled_.empty()) consider(scheduled_.begin()->first);
  if (boxOpen_) consider(boxAnswerAt_);
  if (!shots_.empty()) consider(shots_.front());
  return next;
}

void HeadlessBackend::TakeDueShots() {
  while (!shots_.empty() && shots_.front() <= now_) {
    TakeShot(shots_.front());
    shots_.pop_front();
  }
}

void HeadlessBackend::WaitUntil(std::uint64_t deadlineMs) {
  // A shot for now (at 0 ms, before the clock first moves) shows what is there so far.
  TakeDueShots();
  if (HasPosted()) return;
  std::optional<std::uint64_t> next = NextHappening();
  if (deadlineMs == kForever && !next) {
    // Nothing can ever happen: the run is over, so its window closes; a program that goes
    // on waiting after that would wait for ever.
    if (idleCloseSent_) throw HeadlessStall("the program waits for input that will never come");
    idleCloseSent_ = true;
    InputEvent close;
    close.kind = InputEvent::Kind::Close;
    scheduled_.emplace(now_, close);
    return;
  }
  MoveTo(OwnStopOr(next ? std::min(*next, deadlineMs) : deadlineMs));
}

std::uint64_t HeadlessBackend::OwnStopOr(std::uint64_t deadlineMs) const {
  std::uint64_t stop = deadlineMs;
  for (std::optional<std::uint64_t> own : {keyRepeat_.NextDue(), NextWake()}) {
    if (own) stop = std::min(stop, std::max(*own, now_));
  }
  return stop;
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
  TakePosted(out);
  TakeDueInput(out);
}

void HeadlessBackend::TakeDueInput(std::vector<InputEvent>& out) {
  for (;;) {
    const bool inputDue = !scheduled_.empty() && scheduled_.begin()->first <= now_;
    // A repeat comes before input of a later time; input of the same time comes first, so
    // that a release stops the repeat due with it.
    std::optional<std::uint64_t> repeat = keyRepeat_.NextDue();
    if (repeat && *repeat <= now_ && (!inputDue || *repeat < scheduled_.begin()->first)) {
      out.push_back(*keyRepeat_.TakeDue(*repeat));
      continue;
    }
    if (!inputDue) return;
    const std::uint64_t at = scheduled_.begin()->first;
    keyRepeat_.Observe(scheduled_.begin()->second, at);
    out.push_back(std::move(scheduled_.begin()->second));
    scheduled_.erase(scheduled_.begin());
  }
}

void HeadlessBackend::Schedule(std::uint64_t atMs, InputEvent event) { scheduled_.emplace(atMs, std::move(event)); }

void HeadlessBackend::CloseAt(std::uint64_t atMs) {
  closeAt_ = atMs;
  InputEvent close;
  close.kind = InputEvent::Kind::Close;
  Schedule(atMs, close);
}

void HeadlessBackend::ShootAt(std::vector<std::uint64_t> timesMs, std::string folder, std::string prefix) {
  std::sort(timesMs.begin(), timesMs.end());
  shots_.assign(timesMs.begin(), timesMs.end());
  shotFolder_ = std::move(folder);
  shotPrefix_ = std::move(prefix);
  if (!shotFolder_.empty()) {
    std::error_code ignored;  // a folder that cannot be made shows up as each shot's error
    std::filesystem::create_directories(shotFolder_, ignored);
  }
}

void HeadlessBackend::TakeShot(std::uint64_t atMs) {
  std::filesystem::path path =
      std::filesystem::path(shotFolder_.empty() ? "." : shotFolder_) / (shotPrefix_ + "-" + std::to_string(atMs) + ".png");
  std::string error;
  bool written = false;
  if (frame_.empty()) {
    // Nothing shown yet: the window area is black.
    std::vector<std::uint32_t> black(static_cast<std::size_t>(std::max(areaWidth_, 1)) *
                                     static_cast<std::size_t>(std::max(areaHeight_, 1)));
    written = WritePng(path.string(), black.data(), std::max(areaWidth_, 1), std::max(areaHeight_, 1),
                       std::max(areaWidth_, 1), error);
  } else {
    written = WritePng(path.string(), frame_.data(), frameWidth_, frameHeight_, frameWidth_, error);
  }
  if (!written) {
    std::string message = "cannot write the screenshot " + path.string() + ": " + error;
    std::fprintf(stderr, "handheld: %s\n", message.c_str());
    shotErrors_.push_back(std::move(message));
    if (shotLost_) shotLost_();
  }
}

void HeadlessBackend::SetWindowArea(int width, int height) {
  areaWidth_ = width;
  areaHeight_ = height;
}

void HeadlessBackend::Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
  frameWidth_ = width;
  frameHeight_ = height;
  frame_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + y * stride, width, frame_.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  ++presents_;
}

void HeadlessBackend::OpenMessageBox(std::u16string_view, std::u16string_view, unsigned type) {
  boxOpen_ = true;
  if (answers_.empty()) {
    boxAnswer_ = AgreeingAnswer(type);
    boxAnswerAt_ = now_;
    return;
  }
  Answer next = answers_.front();
  answers_.pop_front();
  boxAnswer_ = FitAnswer(type, next.answer);
  boxAnswerAt_ = std::max(now_, next.atMs);
}

int HeadlessBackend::MessageBoxAnswer() {
  if (!boxOpen_ || now_ < boxAnswerAt_) return 0;
  boxOpen_ = false;
  return boxAnswer_;
}

}  // namespace handheld
