// The three volcanoes of world 4 (stages 31, 32 and 33): their flaming craters, which
// cycle through their flame heights step by step, and now and then an eruption that
// throws 20 sparks over one crater's area for four steps. Each stage holds its own.
#pragma once

#include <array>
#include <cstdint>

namespace tumbalo {

struct Crater {
  std::int32_t frameState = 0;  // left and right: 1-6; middle: 1-4 (3-4 the tall flame)
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 0;
};

struct Spark {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct Volcanoes {
  std::array<Crater, 3> craters{};
  std::int32_t eruption = 0;  // 0 none, 1-5 running
  std::array<Spark, 20> sparks{};  // only ever erased and moved: kept from one play to the next
};

// The craters from the table (frame states 1, 1, 3) and no eruption.
void ResetVolcanoes(Volcanoes& v);
// When no eruption runs, one in three steps starts one.
void MaybeErupt(Volcanoes& v);
// Restores the background under the craters' flames and the sparks.
void EraseVolcanoes(const Volcanoes& v);
// A running eruption counts on, and stops past 5.
void CountEruption(Volcanoes& v);
// The craters move on one flame frame and are drawn; the sparks are drawn while an
// eruption runs.
void AnimateVolcanoes(Volcanoes& v);
// The craters as they stand, and the sparks while an eruption runs (a repaint).
void DrawVolcanoes(const Volcanoes& v);
void DrawCraters(const Volcanoes& v);

}  // namespace tumbalo
