// The run-time library's state that must be the device's own: rand/srand, Random, thread handles.
#pragma once

namespace handheld {

class Device;

class CrtState {
 public:
  explicit CrtState(Device& device);
  ~CrtState();
  CrtState(const CrtState&) = delete;
  CrtState& operator=(const CrtState&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
