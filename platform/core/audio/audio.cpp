#include "core/audio/audio.h"

#include "core/device.h"

namespace handheld {

Audio::Audio(Device& device) : device_(device) {}
Audio::~Audio() = default;

}  // namespace handheld
