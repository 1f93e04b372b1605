// Timed strip animations: a strip of frames copied one after another to the screen, the
// frame chosen by the time since the start. The painter copies the frames; this part
// keeps the time and says which frame goes where.
#pragma once

#include <cstdint>
#include <optional>

namespace conduo {

// One frame to copy: from (sourceX, sourceY) of the strip to (x, y) on the screen.
struct StripFrame {
  std::int32_t sourceX, sourceY, x, y, width, height;
  friend bool operator==(const StripFrame&, const StripFrame&) = default;
};

struct FrameAnimation {
  std::int32_t originX = 0;
  std::int32_t originY = 0;
  std::int32_t frameWidth = 0;
  std::int32_t frameHeight = 0;
  std::int32_t stepX = 0;  // the frame moves by this much every frame
  std::int32_t stepY = 0;
  std::int32_t msPerFrame = 1;
  std::int32_t frameCount = 0;
  std::uint32_t startMs = 0;
  std::int32_t running = 0;
  std::int32_t finished = 0;

  void Init(std::int32_t width, std::int32_t height, std::int32_t moveX, std::int32_t moveY, std::int32_t ms,
            std::int32_t frames);
  void Start(std::int32_t x, std::int32_t y);
  // The frame due now, its source taken across the strip; nothing once the last frame
  // has passed (the animation then stops and is finished).
  std::optional<StripFrame> Draw();
  // The same, its source always the given column of the strip.
  std::optional<StripFrame> DrawFixed(std::int32_t column);
  // Whether the animation finished since last asked.
  bool TakeFinished();

 private:
  std::optional<StripFrame> FrameAt(std::optional<std::int32_t> fixedColumn);
};

// The explosion over a replaced piece: eight 24 x 24 frames across its strip, 110 ms each.
extern FrameAnimation explosionAnimation;
// The queue moving on: the 96 x 24 strip of the four older pieces slides 3 pixels right
// every 50 ms, eight times. The strip holds one picture, so every frame comes from its
// first column.
extern FrameAnimation queueSlideAnimation;

// Sets both animations up (stopped), as every theme's set-up does.
void InitPlayAnimations();
// The cell under the explosion.
std::int32_t ExplosionColumn();
std::int32_t ExplosionRow();

}  // namespace conduo
