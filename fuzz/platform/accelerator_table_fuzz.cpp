// Accelerator table resources are outside input: any bytes give a table or a refusal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/windows/accelerators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto entries = handheld::ParseAcceleratorTable(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (entries) {
    for (const ACCEL& entry : *entries) {
      if ((entry.fVirt & FVIRTKEY) == 0 || entry.key == 0 || entry.key > 0xFF) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
