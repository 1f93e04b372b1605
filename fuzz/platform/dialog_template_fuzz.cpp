// Fuzzes the reader of dialog templates (dialog resources): any text is read or refused
// with a reason, and a template that is read stays within the limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/gdi/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto result = handheld::gdi::ParseDialogTemplate(std::string_view(reinterpret_cast<const char*>(data), size));
  if (result.dialog) {
    if (result.dialog->controls.size() > handheld::gdi::kMaxDialogControls) std::abort();
    for (const auto& c : result.dialog->controls) {
      if (c.text.size() > handheld::gdi::kMaxDialogText || c.width < 0 || c.height < 0) std::abort();
    }
  } else if (result.error.empty()) {
    std::abort();
  }
  return 0;
}
