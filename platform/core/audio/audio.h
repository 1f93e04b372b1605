// Sound output of the device: the wave-output streams and the one voice of PlaySoundW.
#pragma once

namespace handheld {

class Device;

class Audio {
 public:
  explicit Audio(Device& device);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
