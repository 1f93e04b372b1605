// The game-facing time functions of handheld/clock.h.
#include <chrono>
#include <ctime>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "core/windows/window_manager.h"
#include "handheld/clock.h"

using handheld::Device;

namespace {

// Milliseconds since 1970 as the device's wall clock reads them: the desktop's clock, or
// for a headless run a fixed start moved by the virtual clock.
std::int64_t WallClockMs(Device& device) {
  if (device.backend().Headless()) {
    return device.options().headlessEpochSeconds * 1000 + static_cast<std::int64_t>(device.backend().NowMs());
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void FillSystemTime(LPSYSTEMTIME out, bool local) {
  if (out == nullptr) return;
  Device& device = Device::Get();
  std::int64_t ms = WallClockMs(device);
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  // A headless run has no time zone, so that it reads the same everywhere.
  if (local && !device.backend().Headless()) {
    localtime_r(&seconds, &parts);
  } else {
    gmtime_r(&seconds, &parts);
  }
  out->wYear = static_cast<WORD>(parts.tm_year + 1900);
  out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  out->wDay = static_cast<WORD>(parts.tm_mday);
  out->wHour = static_cast<WORD>(parts.tm_hour);
  out->wMinute = static_cast<WORD>(parts.tm_min);
  out->wSecond = static_cast<WORD>(parts.tm_sec);
  out->wMilliseconds = static_cast<WORD>(ms % 1000);
}

}  // namespace

DWORD GetTickCount() { return Device::Get().TickCount(); }

void GetSystemTime(LPSYSTEMTIME time) { FillSystemTime(time, false); }

void GetLocalTime(LPSYSTEMTIME time) { FillSystemTime(time, true); }

void Sleep(DWORD milliseconds) {
  Device& device = Device::Get();
  // Headless, a thread the game started sleeps on the virtual clock while the others run.
  if (handheld::ThreadTurns* turns = device.crt().Turns(); turns != nullptr && turns->OnStartedThread()) {
    turns->Sleep(milliseconds);
    return;
  }
  device.windows().Sleep(milliseconds);
}
