// The shell calls: recorded in the run log; the input panel maps to desktop text input.
#include <cstdio>
#include <string>

#include "core/device.h"
#include "core/gdi/dialog_box.h"
#include "core/screen_geometry.h"
#include "core/system/crt_state.h"
#include "handheld/shell.h"

namespace {

// Needs a live Device, as do all the calls below that record something.
void Record(const std::string& detail) { handheld::Device::Get().Log("shell", detail); }

// At most "0x", eight digits and the closing zero: 11 of the 16 places.
std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%x", static_cast<unsigned>(value));
  return text;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

// The state is kept in the CrtState too, because SHSipInfo reads it back from there.
void SetInputPanel(bool on) {
  auto& device = handheld::Device::Get();
  device.crt().SetInputPanelOn(on);
  device.backend().SetTextInput(on);
}

// The handheld's input panel rose over the bottom 80 rows of its screen, leaving the part
// of the work area above it visible.
constexpr int kPanelTop = handheld::kScreenHeight - 80;
constexpr RECT kVisibleDesktop = handheld::kWorkArea;
// Ends at kPanelTop, the row where kPanel starts, so the two meet without overlapping.
constexpr RECT kVisibleAbovePanel = {0, handheld::kTopBarHeight, handheld::kScreenWidth, kPanelTop};
constexpr RECT kPanel = {0, kPanelTop, handheld::kScreenWidth, handheld::kScreenHeight};

}  // namespace

// Only recorded: no window or screen state changes, whatever is asked.
BOOL SHFullScreen(HWND, DWORD state) {
  Record("SHFullScreen " + Hex(state));
  return TRUE;
}

BOOL SHSipInfo(UINT action, UINT, PVOID info, UINT) {
  auto* sip = static_cast<SIPINFO*>(info);
  // The size must match exactly before any field is read or written, since a caller's shorter
  // structure would be overrun.
  if (sip == nullptr || sip->cbSize != sizeof(SIPINFO) || (action != SPI_GETSIPINFO && action != SPI_SETSIPINFO)) {
    Record("SHSipInfo " + std::to_string(action) + " refused");
    return FALSE;
  }
  // Only SIPF_ON is taken from the caller; its rectangles are ignored, as the panel's place is
  // fixed.
  if (action == SPI_SETSIPINFO) {
    bool on = (sip->fdwFlags & SIPF_ON) != 0;
    Record(std::string("SHSipInfo set ") + OnOff(on));
    SetInputPanel(on);
    return TRUE;
  }
  bool on = handheld::Device::Get().crt().InputPanelOn();
  Record(std::string("SHSipInfo get ") + OnOff(on));
  sip->fdwFlags = SIPF_DOCKED | (on ? SIPF_ON : SIPF_OFF);
  sip->rcVisibleDesktop = on ? kVisibleAbovePanel : kVisibleDesktop;
  // The panel's place is given even while it is off; the flags tell whether it shows.
  sip->rcSipRect = kPanel;
  sip->dwImDataSize = 0;
  sip->pvImData = nullptr;
  return TRUE;
}

BOOL SipShowIM(DWORD flags) {
  bool on = (flags & SIPF_ON) != 0;
  Record(std::string("SipShowIM ") + OnOff(on));
  SetInputPanel(on);
  return TRUE;
}

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (info == nullptr) return FALSE;
  Record("SHCreateMenuBar " + std::to_string(info->nToolBarId) + " flags " + Hex(info->dwFlags));
  // The call succeeds but makes no bar window, so callers must cope with a null handle.
  info->hwndMB = nullptr;
  return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (info == nullptr) return FALSE;
  // dwFlags counts only when dwMask says it is filled in; otherwise it is taken as 0 and neither
  // step below happens.
  DWORD flags = (info->dwMask & SHIDIM_FLAGS) ? info->dwFlags : 0;
  Record("SHInitDialog flags " + Hex(flags));
  if (flags & SHIDIF_SIPDOWN) SetInputPanel(false);
  if (flags & SHIDIF_SIZEDLGFULLSCREEN) {
    // A window that is not one of our dialogs is left as it is, and the call still succeeds.
    if (auto* box = handheld::gdi::DialogBox::Of(info->hDlg)) box->CoverOwner();
  }
  return TRUE;
}

void InitCommonControls() { Record("InitCommonControls"); }
