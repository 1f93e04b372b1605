#include "golf/panels/wind_panel.h"

#include <cstdio>

#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "handheld/crt.h"

namespace teevale2 {

using handheld::crt::rand;

// The engine reads the wind from its round inputs, so the panel's fields are those.
WindPanel::WindPanel(GolfApp& app) : direction(gInputs.windDirection), strength(gInputs.windStrength), app_(app) {
  Init();
}

int WindPanel::Init() {
  GolfDisplay& display = *app_.display;
  box = display.FindPicture("wind.txr");
  for (int level = 0; level < kWindLevels; ++level) {
    for (int d = 0; d < kWindDirections; ++d) {
      char name[12];
      ArrowName(name, level, d);
      arrows[level][d] = display.FindPicture(name);
    }
  }
  direction = 0;
  strength = 0;
  return 0;
}

int WindPanel::StrengthLevel(float s) {
  const int level = static_cast<int>(s * 6);
  if (level > kWindLevels - 1) return kWindLevels - 1;
  return level < 0 ? 0 : level;
}

// Integer division as the arrows were numbered; a direction outside 0 to 359 is wrapped
// first, so that no index falls outside the eight arrows.
int WindPanel::DirectionIndex(int d) {
  d %= 360;
  if (d < 0) d += 360;
  return (8 - d * 8 / 360) % 8;
}

void WindPanel::ArrowName(char (&name)[12], int level, int d) {
  std::snprintf(name, sizeof name, "w%c00%02d.txr", level == 0 ? 'x' : static_cast<char>('0' + level), d);
}

int WindPanel::DrawBackground(GolfDisplay& display) {
  // The box keeps its place in both layouts: the panel shift is off while it draws.
  const std::int32_t shift = display.panelXShift;
  display.panelXShift = 0;
  display.DrawPicture(0, 0, box);
  display.DrawPicture(0, 14, arrows[StrengthLevel(strength)][DirectionIndex(direction)]);
  display.panelXShift = shift;
  return 0;
}

void WindPanel::NewWind() {
  // Sequenced: the two direction draws, then the strength.
  const int first = rand() * 359 / 32767;
  const int second = rand() * 359 / 32767;
  direction = (first + second) % 360;
  strength = static_cast<float>(rand() / 32767.0);
}

}  // namespace teevale2
