// Generated pictures for checking and timing the GIF decoder: noise, flat areas and a
// mix of both, at any size and colour count. The same arguments give the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/image/image.h"

namespace gif_samples {

enum class Pattern { kNoise, kFlat, kMixed };

struct SamplePicture {
  std::string name;
  toolkit::IndexedImage image;
  toolkit::Palette palette;  // exactly `colors` entries
};

const char* PatternName(Pattern pattern);

SamplePicture MakeSample(Pattern pattern, int width, int height, int colors, std::uint32_t seed = 1);

}  // namespace gif_samples
