// Writes 16-bit PCM to a WAVE file as it comes, so that a long run does not hold its sound
// in memory; the header's lengths are filled in when the recorder is closed. A file that
// cannot be made or written (a full disk) is told on stderr the first time, and takes no
// more sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/audio/audio_output.h"

namespace handheld {

class WaveRecorder {
 public:
  // Creates (or empties) the file.
  WaveRecorder(const std::string& path, OutputFormat format);
  ~WaveRecorder();
  WaveRecorder(const WaveRecorder&) = delete;
  WaveRecorder& operator=(const WaveRecorder&) = delete;

  // Appends `frames` frames of interleaved samples in the recorder's format.
  void Write(const std::int16_t* samples, std::size_t frames);
  // Fills in the header and closes the file. False when the file could not be made or
  // any write of it failed.
  bool Finish();

 private:
  bool WriteHeader();
  // Tells the first failure, and closes the file.
  void Fail(const char* doing, int error);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  OutputFormat format_;
  std::uint64_t dataBytes_ = 0;
};

}  // namespace handheld
