// Whole-file reads and writes on the device's root folder.
#include "golf/rounds/record_files.h"

#include <cstdio>

#include "handheld/files.h"

namespace teevale2 {

// Whole-buffer transfers, where a short read still returns true with the vector shrunk to the
// bytes that arrived.
bool ReadWholeFile(const char* name, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::FILE* file = handheld::crt::fopen(name, "rb");
  if (file == nullptr) return false;
  bytes.resize(limit);
  bytes.resize(std::fread(bytes.data(), 1, limit, file));
  std::fclose(file);
  return true;
}

bool WriteRecordFile(const char* name, const void* buffer, std::size_t size) {
  std::FILE* file = handheld::crt::fopen(name, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(buffer, 1, size, file) == size;
  // Closing comes first so that it happens even after a short write, and a failed final flush
  // counts as failure too.
  return std::fclose(file) == 0 && written;
}

}  // namespace teevale2
