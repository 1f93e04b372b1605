/*
 * Puts a format into words and tests it against the limits; a default-made one, with zero
 * channels, fails that test.
 */
#include "core/audio/pcm_format.h"

namespace handheld {

std::string PcmFormat::Describe() const {
  return std::to_string(rate) + " Hz " + std::to_string(bits) + "-bit " + (channels == 2 ? "stereo" : "mono");
}

bool IsPlayable(const PcmFormat& format) {
  return (format.channels == 1 || format.channels == 2) && (format.bits == 8 || format.bits == 16) &&
         format.rate >= kMinRate && format.rate <= kMaxRate;
}

}  // namespace handheld
