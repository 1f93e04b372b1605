// Windows, window classes, the message queue, timers and modal loops of the device.
#pragma once

namespace handheld {

class Device;

class WindowManager {
 public:
  explicit WindowManager(Device& device);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
