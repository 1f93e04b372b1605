// Reading and writing a whole file through the handheld's run-time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace teevale2 {

// Reads at most `limit` bytes of the file into `bytes`; false when the file does not open.
bool ReadWholeFile(const char* name, std::size_t limit, std::vector<std::uint8_t>& bytes);
// Creates the file with `size` bytes. False when it cannot be written; the platform's
// file layer keeps the old file whole then.
bool WriteRecordFile(const char* name, const void* buffer, std::size_t size);

}  // namespace teevale2
