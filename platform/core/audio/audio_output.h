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
  std::size_t bufferFrames = 0;  // what a device asks for at a time (0: not known)
};

// Fills `frames` frames of interleaved 16-bit samples in `format`.
using RenderFunction = std::function<void(std::int16_t* out, std::size_t frames, const OutputFormat& format)>;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // After destruction `render` is never called again.

  // While nothing plays, the output may rest: stop pulling, so that its thread sleeps. Wake
  // starts it pulling again (at the rate it then gets); false when it cannot, and it is then
  // of no more use. An output that cannot rest ignores both.
  virtual void Rest() {}
  virtual bool Wake() { return true; }
  // The format it plays.
  virtual OutputFormat Format() const = 0;
};

// Makes the real-time output; null when there is none.
using OutputFactory = std::function<std::unique_ptr<AudioOutput>(RenderFunction render, std::string& whyNot)>;

// A thread that pulls from `render` at the pace of a real device and throws the sound away.
std::unique_ptr<AudioOutput> StartSilentOutput(RenderFunction render, OutputFormat format = {});

}  // namespace handheld
