/*
 * Chooses animation frames from the time since Start, so the drawing rate does not change how long
 * an animation lasts. The end is noticed only by a draw call, which stops the animation and raises
 * the flag that TakeFinished hands out once.
 */
#include "linkpuzzle/frame_animation.h"

#include "linkpuzzle/runtime.h"

namespace conduo {

namespace {
// Both animations have eight frames and no vertical movement: the explosion lasts 8 x 110 = 880
// ms, the queue slide 8 x 50 = 400 ms.
FrameAnimation MakeAnimation(std::int32_t width, std::int32_t height, std::int32_t moveX, std::int32_t ms) {
  FrameAnimation animation;
  animation.Init(width, height, moveX, 0, ms, 8);
  return animation;
}
}  // namespace

FrameAnimation explosionAnimation = MakeAnimation(24, 24, 0, 110);
FrameAnimation queueSlideAnimation = MakeAnimation(96, 24, 3, 50);

void FrameAnimation::Init(std::int32_t width, std::int32_t height, std::int32_t moveX, std::int32_t moveY,
                          std::int32_t ms, std::int32_t frames) {
  frameWidth = width;
  frameHeight = height;
  stepX = moveX;
  stepY = moveY;
  // FrameAt divides by this, so it must never be 0.
  msPerFrame = ms > 0 ? ms : 1;
  frameCount = frames;
  running = 0;
  finished = 0;
}

void FrameAnimation::Start(std::int32_t x, std::int32_t y) {
  originX = x;
  originY = y;
  startMs = GetTickCount();
  running = 1;
  finished = 0;
}

std::optional<StripFrame> FrameAnimation::FrameAt(std::optional<std::int32_t> fixedColumn) {
  if (running == 0) return std::nullopt;
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  std::uint32_t frame = (GetTickCount() - startMs) / static_cast<std::uint32_t>(msPerFrame);
  if (frame >= static_cast<std::uint32_t>(frameCount)) {
    running = 0;
    finished = 1;
    return std::nullopt;
  }
  auto f = static_cast<std::int32_t>(frame);
  return StripFrame{fixedColumn.value_or(f) * frameWidth, 0, originX + f * stepX, originY + f * stepY, frameWidth,
                    frameHeight};
}

std::optional<StripFrame> FrameAnimation::Draw() { return FrameAt(std::nullopt); }

std::optional<StripFrame> FrameAnimation::DrawFixed(std::int32_t column) { return FrameAt(column); }

bool FrameAnimation::TakeFinished() {
  bool was = finished != 0;
  finished = 0;
  return was;
}

void InitPlayAnimations() {
  explosionAnimation = MakeAnimation(24, 24, 0, 110);
  queueSlideAnimation = MakeAnimation(96, 24, 3, 50);
}

// Undoes CellLeft and CellTop, so the explosion must be started at a cell's top-left pixel: y 144
// gives row (144 - 24) / 24 = 5.
std::int32_t ExplosionColumn() { return explosionAnimation.originX / 24; }
std::int32_t ExplosionRow() { return (explosionAnimation.originY - 24) / 24; }

}  // namespace conduo
