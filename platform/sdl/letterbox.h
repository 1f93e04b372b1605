// Where the window area sits in the desktop window: the largest whole-number scale that
// fits (at least 1, for sharp pixels), centred, with black bars around it.
#pragma once

namespace handheld {

struct Letterbox {
  int scale = 1;
  int left = 0;  // where the area's top-left corner lands in the desktop window
  int top = 0;

  // A desktop-window point in device pixels of the area (outside it when in a bar).
  int AreaX(int x) const { return FloorDiv(x - left, scale); }
  int AreaY(int y) const { return FloorDiv(y - top, scale); }

 private:
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

inline Letterbox FitArea(int outerWidth, int outerHeight, int areaWidth, int areaHeight) {
  Letterbox box;
  if (areaWidth <= 0 || areaHeight <= 0) return box;
  int byWidth = outerWidth / areaWidth;
  int byHeight = outerHeight / areaHeight;
  box.scale = byWidth < byHeight ? byWidth : byHeight;
  if (box.scale < 1) box.scale = 1;
  box.left = (outerWidth - areaWidth * box.scale) / 2;
  box.top = (outerHeight - areaHeight * box.scale) / 2;
  return box;
}

}  // namespace handheld
