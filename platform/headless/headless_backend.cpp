#include "headless/headless_backend.h"

namespace handheld {

namespace {
constexpr int kIdOk = 1;
}

void HeadlessBackend::MoveTo(std::uint64_t ms) {
  if (ms <= now_) return;
  now_ = ms;
  ReportTime(now_);
}

void HeadlessBackend::WaitUntil(std::uint64_t deadlineMs) {
  std::uint64_t target = deadlineMs;
  if (!scheduled_.empty() && scheduled_.begin()->first < target) target = scheduled_.begin()->first;
  MoveTo(target);
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
  while (!scheduled_.empty() && scheduled_.begin()->first <= now_) {
    out.push_back(std::move(scheduled_.begin()->second));
    scheduled_.erase(scheduled_.begin());
  }
}

void HeadlessBackend::Schedule(std::uint64_t atMs, InputEvent event) { scheduled_.emplace(atMs, std::move(event)); }

void HeadlessBackend::SetWindowArea(int width, int height) {
  areaWidth_ = width;
  areaHeight_ = height;
}

void HeadlessBackend::Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
  frameWidth_ = width;
  frameHeight_ = height;
  frame_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          pixels[y * stride + x];
    }
  }
  ++presents_;
}

int HeadlessBackend::ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) {
  if (answers_.empty()) return kIdOk;
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace handheld
