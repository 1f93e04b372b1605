// Surfaces, device contexts, GDI objects, the GAPI frame buffer, and presenting to the backend.
#pragma once

namespace handheld {

class Device;

class Graphics {
 public:
  explicit Graphics(Device& device);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
