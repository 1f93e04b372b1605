// Drawing costs on one core, each against a goal of 100 microseconds (1% of the fastest
// game tick): a full-screen copy of an 8-bit sheet to the window, a frame of 64 keyed
// sprites (some mirrored, some scaled), and a GAPI frame shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "handheld/gapi.h"
#include "handheld/gdi.h"
#include "headless/headless_backend.h"

namespace {

// A started headless device with a full-screen window and an 8-bit 480 x 430 sheet.
class Scene {
 public:
  Scene() {
    handheld::Options options;
    options.gameName = "bench";
    options.headless = true;
    options.dataDir = "/tmp/hh-bench-gdi";
    handheld::Device::Start(options, std::make_unique<handheld::HeadlessBackend>());
    handheld::Device::Get().graphics().OnWindowGeometry(window, RECT{0, 0, 240, 320});
    windowDc = GetDC(window);
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colours[256];
    } info{};
    info.header = {40, 480, -430, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i) {
      info.colours[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
    }
    void* bits = nullptr;
    HBITMAP sheet = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint8_t*>(bits);
    // A quarter of each sprite cell is index 0 (the key).
    for (int y = 0; y < 430; ++y) {
      for (int x = 0; x < 480; ++x) pixels[y * 480 + x] = (x % 32 < 8) ? 0 : static_cast<std::uint8_t>(x * 3 + y);
    }
    sheetDc = CreateCompatibleDC(windowDc);
    SelectObject(sheetDc, sheet);
  }
  ~Scene() { handheld::Device::Stop(); }

  HWND window = reinterpret_cast<HWND>(0x1000);
  HDC windowDc = nullptr;
  HDC sheetDc = nullptr;
};

void FullScreenBlitFromIndexedSheet(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    BitBlt(scene.windowDc, 0, 0, 240, 320, scene.sheetDc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FullScreenBlitFromIndexedSheet)->Unit(benchmark::kMicrosecond);

// 64 sprites of 32 x 32 from the sheet, a quarter of each keyed, spread over the screen and
// partly off its edges: half drawn as they are, three in eight mirrored (objects facing
// the other way) and one in eight enlarged to 40 x 40, the mix of a busy gallery stage.
void SixtyFourSpriteFrame(benchmark::State& state) {
  Scene scene;
  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) {
      int x = (i * 37 + frame) % 260 - 10;
      int y = (i * 53 + frame * 3) % 330 - 10;
      int sx = (i % 8) * 32;
      int sy = (i / 8) * 32;
      switch (i % 8) {
        case 1:
        case 3:
        case 5:
          TransparentImage(scene.windowDc, x, y, 32, 32, scene.sheetDc, sx + 32, sy, -32, 32, RGB(0, 0, 0));
          break;
        case 7:
          TransparentImage(scene.windowDc, x, y, 40, 40, scene.sheetDc, sx, sy, 32, 32, RGB(0, 0, 0));
          break;
        default:
          TransparentImage(scene.windowDc, x, y, 32, 32, scene.sheetDc, sx, sy, 32, 32, RGB(0, 0, 0));
          break;
      }
    }
    ++frame;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SixtyFourSpriteFrame)->Unit(benchmark::kMicrosecond);

void GapiPresent(benchmark::State& state) {
  Scene scene;
  GXOpenDisplay(scene.window, GX_FULLSCREEN);
  std::uint16_t colour = 0;
  for (auto _ : state) {
    auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
    frame[0] = colour++;
    GXEndDraw();
  }
}
BENCHMARK(GapiPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
