#include "core/gdi/graphics.h"

#include "core/device.h"

namespace handheld {

Graphics::Graphics(Device& device) : device_(device) {}
Graphics::~Graphics() = default;

void Graphics::OnWindowGeometry(HWND, const RECT&) {}
void Graphics::OnWindowDestroyed(HWND) {}
HDC Graphics::BeginPaintDc(HWND, const RECT&) { return nullptr; }
void Graphics::EndPaintDc(HWND, HDC) {}
void Graphics::PresentIfChanged() {}

}  // namespace handheld
