#include "sdl/sdl_audio.h"

#include <cstdint>

#include "sdl/quiet_alsa.h"

namespace handheld {

SdlAudioOutput::SdlAudioOutput(RenderFunction render) : render_(std::move(render)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for SDL's audio thread to leave Fill.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(std::string& whyNot) {
  QuietAlsaErrors quiet;  // the caller tells in one line when there is no device
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return false;
  }
  subsystemStarted_ = true;
  return OpenDevice(whyNot);
}

bool SdlAudioOutput::OpenDevice(std::string& whyNot) {
  SDL_AudioSpec want{};
  want.freq = kPreferredRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kDeviceFrames;
  want.callback = &SdlAudioOutput::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Any rate the device prefers (the mixer converts); SDL converts the rest.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    whyNot = SDL_GetError();
    return false;
  }
  format_.rate = static_cast<std::uint32_t>(have.freq);
  format_.channels = have.channels;
  format_.bufferFrames = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Rest() {
  // Closing waits for SDL's audio thread to leave Fill.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

bool SdlAudioOutput::Wake() {
  if (device_ != 0) return true;
  QuietAlsaErrors quiet;  // the caller tells in one line when the device is gone
  std::string whyNot;
  return OpenDevice(whyNot);
}

void SDLCALL SdlAudioOutput::Fill(void* self, Uint8* stream, int bytes) {
  auto& output = *static_cast<SdlAudioOutput*>(self);
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * static_cast<std::size_t>(output.format_.channels));
  output.render_(reinterpret_cast<std::int16_t*>(stream), frames, output.format_);
}

std::unique_ptr<AudioOutput> OpenDesktopAudioOutput(RenderFunction render, std::string& whyNot) {
  auto output = std::make_unique<SdlAudioOutput>(std::move(render));
  if (!output->Open(whyNot)) return nullptr;
  return output;
}

}  // namespace handheld
