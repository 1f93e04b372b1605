// The gallery's 13 sounds, by SoundId: short fairground effects and jingles.
#pragma once

#include <cstdint>
#include <vector>

namespace gallery_art {

inline constexpr int kSoundRate = 22050;

// The WAVE file of sound `id` (1 to 13), 16-bit mono; throws std::out_of_range otherwise.
std::vector<std::uint8_t> SoundWave(int id);
// The file name the manifest gives sound `id`.
const char* SoundFileName(int id);

}  // namespace gallery_art
