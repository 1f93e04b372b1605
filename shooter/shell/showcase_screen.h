// A temporary first screen until the opening screens arrive: the three fonts, every kind
// of drawing primitive and the input flags on one frame. The headless screenshot test
// looks at it.
#pragma once

namespace korvane {

void ShowcaseScreen();

}  // namespace korvane
