// The shell calls: recorded in the run log; the input panel maps to desktop text input.
#include <cstdio>
#include <string>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "handheld/shell.h"

namespace {

void Record(const char* format, auto... values) {
  char detail[96];
  std::snprintf(detail, sizeof(detail), format, values...);
  handheld::Device::Get().Log("shell", detail);
}

void SetInputPanel(bool on) {
  auto& device = handheld::Device::Get();
  device.crt().SetInputPanelOn(on);
  device.backend().SetTextInput(on);
}

// The handheld's panel rose over the bottom of its 240 x 320 screen, below the 26-pixel task bar.
constexpr RECT kVisibleDesktop = {0, 26, 240, 320};
constexpr RECT kVisibleAbovePanel = {0, 26, 240, 240};
constexpr RECT kPanel = {0, 240, 240, 320};

}  // namespace

BOOL SHFullScreen(HWND, DWORD state) {
  Record("SHFullScreen 0x%x", static_cast<unsigned>(state));
  return TRUE;
}

BOOL SHSipInfo(UINT action, UINT, PVOID info, UINT) {
  auto* sip = static_cast<SIPINFO*>(info);
  if (sip == nullptr || sip->cbSize != sizeof(SIPINFO) || (action != SPI_GETSIPINFO && action != SPI_SETSIPINFO)) {
    Record("SHSipInfo %u refused", action);
    return FALSE;
  }
  if (action == SPI_SETSIPINFO) {
    bool on = (sip->fdwFlags & SIPF_ON) != 0;
    Record("SHSipInfo set %s", on ? "on" : "off");
    SetInputPanel(on);
    return TRUE;
  }
  bool on = handheld::Device::Get().crt().InputPanelOn();
  Record("SHSipInfo get %s", on ? "on" : "off");
  sip->fdwFlags = SIPF_DOCKED | (on ? SIPF_ON : SIPF_OFF);
  sip->rcVisibleDesktop = on ? kVisibleAbovePanel : kVisibleDesktop;
  sip->rcSipRect = kPanel;
  sip->dwImDataSize = 0;
  sip->pvImData = nullptr;
  return TRUE;
}

BOOL SipShowIM(DWORD flags) {
  bool on = (flags & SIPF_ON) != 0;
  Record("SipShowIM %s", on ? "on" : "off");
  SetInputPanel(on);
  return TRUE;
}

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (info == nullptr) return FALSE;
  Record("SHCreateMenuBar %u flags 0x%x", info->nToolBarId, static_cast<unsigned>(info->dwFlags));
  info->hwndMB = nullptr;
  return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (info == nullptr) return FALSE;
  DWORD flags = (info->dwMask & SHIDIM_FLAGS) ? info->dwFlags : 0;
  Record("SHInitDialog flags 0x%x", static_cast<unsigned>(flags));
  if (flags & SHIDIF_SIPDOWN) SetInputPanel(false);
  return TRUE;
}

void InitCommonControls() { Record("InitCommonControls"); }
