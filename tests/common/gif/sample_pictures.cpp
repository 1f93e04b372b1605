/*
 * Builds indexed test pictures from a seeded xorshift generator. MakeSample mixes the seed with
 * the size and colour count, draws the palette first and then fills the pixels, all from one
 * random sequence. The picture therefore depends on the order of the draws: adding, removing or
 * moving one changes what follows it.
 */
#include "sample_pictures.h"

#include <algorithm>

namespace gif_samples {
namespace {

// A small generator of our own, so pictures are the same with every standard library.
class Random {
 public:
  // The + 1 gives seed 0 the state 1; from state 0 the xorshift below would return zeros for ever.
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // n must be at least 1, since 0 would divide by zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t state_;
};

// Rectangles of one colour over a background of another: long runs, long LZW strings.
void DrawFlat(toolkit::IndexedImage& image, int colors, Random& random) {
  std::fill(image.pixels.begin(), image.pixels.end(), static_cast<std::uint8_t>(random.Below(colors)));
  const int blocks = 1 + random.Below(6);
  for (int b = 0; b < blocks; ++b) {
    const int x0 = random.Below(image.width);
    const int y0 = random.Below(image.height);
    // At least one pixel wide and clipped at the edge: with width 10, x0 7 and a draw of 5, x1 is
    // min(10, 13) = 10.
    const int x1 = std::min(image.width, x0 + 1 + random.Below(image.width));
    const int y1 = std::min(image.height, y0 + 1 + random.Below(image.height));
    const auto color = static_cast<std::uint8_t>(random.Below(colors));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) image.at(x, y) = color;
    }
  }
}

// What a drawn picture looks like to LZW: gradients, flat shapes and speckled texture.
void DrawMixed(toolkit::IndexedImage& image, int colors, Random& random) {
  DrawFlat(image, colors, random);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Diagonal bands five pixels wide, of which one in four is recoloured over the flat shapes.
      const int band = (x + y) / 5;
      if ((band % 4) == 1) image.at(x, y) = static_cast<std::uint8_t>((band + y / 7) % colors);
      // The draw happens only inside the chosen 9 x 9 cells, where about a third of the pixels
      // change.
      if ((x / 9 + y / 9) % 5 == 0 && random.Below(3) == 0) image.at(x, y) = static_cast<std::uint8_t>(random.Below(colors));
    }
  }
}

}  // namespace

const char* PatternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::kNoise: return "noise";
    case Pattern::kFlat: return "flat";
    case Pattern::kMixed: return "mixed";
  }
  return "?";
}

SamplePicture MakeSample(Pattern pattern, int width, int height, int colors, std::uint32_t seed) {
  // The pattern is not mixed in, so the three patterns of one size, colour count and seed share a
  // palette.
  Random random(seed ^ static_cast<std::uint32_t>(width * 7919 + height * 104729 + colors * 31));
  SamplePicture sample;
  sample.name = std::string(PatternName(pattern)) + "_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                std::to_string(colors) + "c";
  sample.image = toolkit::IndexedImage(width, height);
  for (int i = 0; i < colors; ++i) {
    // Braces fix the evaluation order from left to right, so red, green and blue take the same
    // draws with every compiler.
    sample.palette.push_back(toolkit::Rgb{static_cast<std::uint8_t>(random.Next()), static_cast<std::uint8_t>(random.Next()),
                                          static_cast<std::uint8_t>(random.Next())});
  }
  switch (pattern) {
    case Pattern::kNoise:
      for (auto& pixel : sample.image.pixels) pixel = static_cast<std::uint8_t>(random.Below(colors));
      break;
    case Pattern::kFlat: DrawFlat(sample.image, colors, random); break;
    case Pattern::kMixed: DrawMixed(sample.image, colors, random); break;
  }
  return sample;
}

}  // namespace gif_samples
