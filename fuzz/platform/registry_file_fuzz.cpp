// The registry file reader takes whatever is on disk: it must read any bytes without
// harm, keeping the lines that read, and whatever it keeps must write out and read back
// unchanged, with no line skipped.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/system/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = handheld::RegistryData::Parse(text);
  if (!parsed) return 0;
  std::string written = parsed->Serialize();
  std::size_t skipped = 0;
  auto reread = handheld::RegistryData::Parse(written, &skipped);
  if (!reread || skipped != 0 || !(*reread == *parsed) || reread->Serialize() != written) std::abort();
  return 0;
}
