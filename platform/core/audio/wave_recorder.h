// Writes 16-bit PCM to a WAVE file as it comes, so that a long run does not hold its sound
// in memory; the header's lengths are filled in when the recorder is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/audio/audio_output.h"

namespace handheld {

class WaveRecorder {
 public:
  // Creates (or empties) the file; ok() says whether that worked.
  WaveRecorder(const std::string& path, OutputFormat format);
  ~WaveRecorder();
  WaveRecorder(const WaveRecorder&) = delete;
  WaveRecorder& operator=(const WaveRecorder&) = delete;

  bool ok() const { return file_ != nullptr; }
  // Appends `frames` frames of interleaved samples in the recorder's format.
  void Write(const std::int16_t* samples, std::size_t frames);

 private:
  void WriteHeader();

  std::FILE* file_ = nullptr;
  OutputFormat format_;
  std::uint64_t dataBytes_ = 0;
};

}  // namespace handheld
