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
  // A thread the game started sleeps by itself (headless: on the virtual clock while the
  // others take their turns).
  if (handheld::CrtState::OnStartedThread()) {
    device.crt().SleepStartedThread(milliseconds);
    return;
  }
  // Headless, a sleep of 0 waits for the virtual clock's least step, as time passes on
  // the desktop while a thread gives up its turn: a loop polling with Sleep(0) would
  // otherwise hold the clock still for ever.
  if (milliseconds == 0 && device.backend().Headless()) milliseconds = 1;
  device.windows().Sleep(milliseconds);
}
