// The handheld's screen: 240 x 320 pixels, the system's top bar over its first 26 rows, and
// below the bar the work area that a top-level window gets by default.
#pragma once

#include "handheld/types.h"

namespace handheld {

inline constexpr int kScreenWidth = 240;
inline constexpr int kScreenHeight = 320;
inline constexpr int kTopBarHeight = 26;
inline constexpr RECT kWorkArea{0, kTopBarHeight, kScreenWidth, kScreenHeight};

}  // namespace handheld
