// Dialog boxes: DialogBoxIndirectParamW, DialogBoxParamW, EndDialog.
#include <cstring>
#include <string_view>

#include "core/device.h"
#include "core/gdi/dialog_box.h"
#include "core/system/resource_store.h"
#include "handheld/dialog.h"
#include "handheld/resources.h"
#include "text/utf_codec.h"

namespace {

// The template's text. A template from the resources has a known size; any other is read
// up to its terminating NUL, within a bound.
std::string_view TemplateText(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate) {
  const auto* bytes = reinterpret_cast<const char*>(dialogTemplate);
  // The caller gives only an address, so the size comes from the table entry whose data starts
  // exactly there; a pointer into the middle of an entry is scanned for its NUL instead.
  if (const auto* table = handheld::Device::Get().resources().TableOf(instance)) {
    for (std::size_t i = 0; i < table->count; ++i) {
      const auto& entry = table->entries[i];
      if (reinterpret_cast<const char*>(entry.data) == bytes) return std::string_view(bytes, entry.size);
    }
  }
  constexpr std::size_t kMaxTemplate = 64 * 1024;
  return std::string_view(bytes, strnlen(bytes, kMaxTemplate));
}

}  // namespace

// Blocks until the dialog has ended. -1 stands for a null or refused template, and also for a
// window that could not be made or went away without EndDialog.
int DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC procedure,
                            LPARAM initParam) {
  if (dialogTemplate == nullptr) return -1;
  auto parsed = handheld::gdi::ParseDialogTemplate(TemplateText(instance, dialogTemplate));
  if (!parsed.dialog) {
    handheld::Device::Get().Log("dialog", "refused template: " + parsed.error);
    return -1;
  }
  // Logged before Run, which takes the parsed dialog over by move.
  handheld::Device::Get().Log("dialog", "open " + handheld::ToUtf8(parsed.dialog->caption));
  int result = handheld::gdi::DialogBox::Run(instance, std::move(*parsed.dialog), owner, procedure, initParam);
  handheld::Device::Get().Log("dialog", "end " + std::to_string(result));
  return result;
}

int DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC procedure, LPARAM initParam) {
  auto bytes = handheld::Device::Get().resources().Bytes(instance, RT_DIALOG, name);
  if (!bytes) return -1;
  // Only the start address goes on; TemplateText works out the size again.
  return DialogBoxIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes->data()), owner, procedure,
                                 initParam);
}

// Only records the result: the modal loop sees it at its next check and then destroys the window.
// Called during WM_INITDIALOG, it keeps the box from being shown at all. A later call replaces the
// result.
BOOL EndDialog(HWND dialog, int result) {
  handheld::gdi::DialogBox* box = handheld::gdi::DialogBox::Of(dialog);
  if (box == nullptr) return FALSE;
  box->End(result);
  return TRUE;
}
