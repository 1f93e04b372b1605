// The synthesiser's own random numbers: a small xorshift generator with an explicit seed,
// so that noise and dither come out the same on every machine and every run.
#pragma once

#include <cstdint>

namespace toolkit::audio {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform in [-1, 1).
  double Bipolar() { return double(Next() >> 8) / double(1u << 23) - 1.0; }

 private:
  std::uint32_t state_;
};

}  // namespace toolkit::audio
