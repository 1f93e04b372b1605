/*
 * Passes log events to the running device, dropping them otherwise.
 */
#include "handheld/run_log.h"

#include "core/device.h"

namespace handheld {

void LogEvent(std::string_view kind, std::string_view detail) {
  if (Device::Running()) Device::Get().Log(kind, detail);
}

}  // namespace handheld
