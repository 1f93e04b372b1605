/*
 * Streams 16-bit PCM to a WAVE file whose final length is unknown until the end. The constructor
 * writes a header to reserve its place, Write appends samples and counts their bytes, and Finish
 * rewinds to write the header again with the real sizes. A null `file_` means closed or failed:
 * Write then does nothing, and Finish, which the destructor also calls, just repeats the outcome.
 */
#include "core/audio/wave_recorder.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace handheld {

namespace {

// RIFF sizes are 32-bit: a recording stops growing there (over six hours of stereo sound).
constexpr std::uint64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - 36;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 goes out as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

}  // namespace

WaveRecorder::WaveRecorder(const std::string& path, OutputFormat format) : path_(path), format_(format) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    Fail("make", errno);
  } else if (!WriteHeader()) {
    Fail("write", errno);
  }
}

WaveRecorder::~WaveRecorder() { Finish(); }

bool WaveRecorder::Finish() {
  if (file_ != nullptr) {
    // Cleared so that a failure that sets no errno is not reported with a stale one; Fail turns 0
    // into EIO.
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0 || !WriteHeader()) {
      Fail("write", errno);
    } else {
      errno = 0;
      // Buffered data may reach the disk only here, so closing can fail too. `file_` is cleared
      // before Fail, which would otherwise close it twice.
      const int closed = std::fclose(file_);
      file_ = nullptr;
      if (closed != 0) Fail("write", errno);
    }
  }
  return !failed_;
}

void WaveRecorder::Fail(const char* doing, int error) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  // Only the first failure is reported.
  if (failed_) return;
  failed_ = true;
  std::fprintf(stderr, "handheld: cannot %s the sound file %s (%s); the run goes on without it and ends as failed\n",
               doing, path_.c_str(), std::strerror(error != 0 ? error : EIO));
}

bool WaveRecorder::WriteHeader() {
  const auto channels = static_cast<std::uint32_t>(format_.channels);
  const auto data = static_cast<std::uint32_t>(dataBytes_);
  std::vector<std::uint8_t> header;
  PutText(header, "RIFF");
  Put32(header, 36 + data);
  PutText(header, "WAVE");
  PutText(header, "fmt ");
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, channels);
  Put32(header, format_.rate);
  // Bytes per second: 44100 Hz stereo gives 176400, with 4 bytes per frame below.
  Put32(header, format_.rate * channels * 2);
  Put16(header, channels * 2);
  Put16(header, 16);
  PutText(header, "data");
  Put32(header, data);
  return std::fwrite(header.data(), 1, header.size(), file_) == header.size();
}

void WaveRecorder::Write(const std::int16_t* samples, std::size_t frames) {
  if (file_ == nullptr) return;
  const std::size_t count = frames * static_cast<std::size_t>(format_.channels);
  // A block that would pass the limit is dropped whole, which keeps `36 + data` within 32 bits.
  if (dataBytes_ + 2 * count > kMaxDataBytes) return;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) Put16(bytes, static_cast<std::uint16_t>(samples[i]));
  errno = 0;
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
  dataBytes_ += written;
  if (written != bytes.size()) Fail("write", errno);
}

}  // namespace handheld
