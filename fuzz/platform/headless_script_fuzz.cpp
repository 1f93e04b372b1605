// Headless scripts come from files: any bytes give events or a message naming a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto events = handheld::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
  if (!events && error.rfind("fuzz:", 0) != 0) __builtin_trap();
  return 0;
}
