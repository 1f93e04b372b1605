// The sounds of Conduo: short effects and jingles synthesised from recipes, by resource id.
#pragma once

#include "toolkit/audio/signal.h"

namespace conduo_art {

inline constexpr int kSoundRate = 22050;

// The sound of `id` (one of kSounds), mono at kSoundRate; throws std::out_of_range for
// another id.
toolkit::audio::Signal SoundFor(int id);

}  // namespace conduo_art
