// Turns what PlaySoundW is given (a resource number, or a WAVE image in memory) into a
// sound for the voice, reading no byte outside the resource or image.
#pragma once

#include <memory>
#include <string>

#include "core/audio/voice.h"
#include "handheld/types.h"

namespace handheld {

class Device;

struct SoundRequest {
  std::string label;                   // how the log names the sound
  std::shared_ptr<VoiceSound> sound;   // null: nothing to play
  std::string error;                   // why not, when `sound` is null
};

// The largest WAVE image in memory of unknown size that is taken (copied) for playing.
inline constexpr std::size_t kMaxMemoryImageBytes = 64u << 20;

// `flags` says how `name` is meant (SND_RESOURCE or SND_MEMORY); `name` is not null.
SoundRequest ResolveSound(Device& device, LPCWSTR name, HMODULE module, DWORD flags);

}  // namespace handheld
