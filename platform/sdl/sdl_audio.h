// The program's one SDL audio device, opened on the first sound through the desktop
// backend's OpenAudioOutput. Kept apart from the SDL window backend, so that a test's own
// real-time backend can open it too.
#pragma once

#include <SDL.h>

#include "core/audio/audio_output.h"
#include "sdl/desktop_backend.h"

namespace handheld {

class SdlAudioOutput final : public AudioOutput {
 public:
  // Small device buffer (512 frames, about 12 ms) so that a sound starts within ~20 ms.
  static constexpr int kDeviceFrames = 512;
  static constexpr int kPreferredRate = 44100;

  explicit SdlAudioOutput(RenderFunction render);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens and starts the device; false (with SDL's reason) when there is none.
  bool Open(std::string& whyNot);

  // Resting closes the device: SDL's audio thread keeps running while a device is only
  // paused, and goes away with it closed. Waking opens it again.
  void Rest() override;
  bool Wake() override;
  OutputFormat Format() const override { return format_; }

 private:
  bool OpenDevice(std::string& whyNot);

  static void SDLCALL Fill(void* self, Uint8* stream, int bytes);

  RenderFunction render_;
  OutputFormat format_;
  bool subsystemStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace handheld
