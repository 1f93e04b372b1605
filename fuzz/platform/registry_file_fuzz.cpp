// The registry file reader takes whatever is on disk: it must refuse or accept any bytes
// without harm, and whatever it accepts must write out and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/system/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = handheld::RegistryData::Parse(text);
  if (!parsed) return 0;
  std::string written = parsed->Serialize();
  auto reread = handheld::RegistryData::Parse(written);
  if (!reread || !(*reread == *parsed) || reread->Serialize() != written) std::abort();
  return 0;
}
