// Where mixed sound goes in real time: the desktop's audio device, or (when there is none) a
// silent stand-in that keeps the same pace, so that buffers still complete and sounds still
// end on time. The output pulls the mix from its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace handheld {

struct OutputFormat {
  std::uint32_t rate = 44100;
  int channels = 2;  // 1 or 2; samples are interleaved signed 16-bit
};

// Fills `frames` frames of interleaved 16-bit samples in `format`.
using RenderFunction = std::function<void(std::int16_t* out, std::size_t frames, const OutputFormat& format)>;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // After destruction `render` is never called again.
};

// Makes the real-time output; null when there is none.
using OutputFactory = std::function<std::unique_ptr<AudioOutput>(RenderFunction render, std::string& whyNot)>;

// A thread that pulls from `render` at the pace of a real device and throws the sound away.
std::unique_ptr<AudioOutput> StartSilentOutput(RenderFunction render, OutputFormat format = {});

}  // namespace handheld
