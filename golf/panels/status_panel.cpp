/*
 * Draws the strip from pictures looked up once in Init and figures worked out again at each draw.
 * CurrentFigures gathers the numbers from the app, scene, ball and seat, leaving 0 where a source
 * is missing, and DrawBackground places them for the layout in use. The lie alone is a stored
 * field: the round must set it at each turn, or the icon goes stale.
 */
#include "golf/panels/status_panel.h"

#include <cmath>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_display.h"
#include "golf/panels/panel_links.h"

namespace teevale2 {

namespace {

// Init and DrawBackground index by terrain kind, so the order here must follow TerrainKind.
const char* const kLieIconNames[kTerrainKinds] = {"b_rough.txr", "b_fairway.txr", "b_water.txr", "b_green.txr",
                                                  "b_bunker.txr"};

// Where each figure goes, as handed to the drawers (the landscape places are moved by
// the panel mapping), with its digit count and font.
struct FigurePlace {
  int x, y, landX, landY, digits, font;
};
constexpr FigurePlace kHolePlace{91, 297, 28, 297, 2, 0};
constexpr FigurePlace kParPlace{176, 297, 160, 297, 1, 0};
constexpr FigurePlace kStrokePlace{168, 310, 152, 310, 2, 1};
constexpr FigurePlace kPinPlace{57, 310, -20, 310, 3, 1};
constexpr FigurePlace kLengthPlace{89, 310, 12, 310, 3, 0};

}  // namespace

StatusPanel::StatusPanel(GolfApp& app) : app_(app) { Init(); }

// Looks pictures up through app_.display, which must therefore exist before the panel is built.
int StatusPanel::Init() {
  GolfDisplay& display = *app_.display;
  back = display.FindPicture("d_menu_back.txr");
  frame = display.FindPicture("d_menu_frame.txr");
  landBack = display.FindPicture("d_menu_land_back.txr");
  landFrame = display.FindPicture("d_menu_land_frame.txr");
  for (int kind = 0; kind < kTerrainKinds; ++kind) lieIcons[kind] = display.FindPicture(kLieIconNames[kind]);
  lie = kRough;
  return 0;
}

StatusPanel::Figures StatusPanel::CurrentFigures() const {
  Figures f;
  const int hole = app_.holeIndex;
  const bool holeInRange = hole >= 0 && hole < kHoleCount;
  // The index counts from 0 and the strip from 1. An index out of range still gets a number here,
  // while par and stroke stay 0.
  f.hole = hole + 1;
  const CourseScene* scene = app_.scene;
  if (scene != nullptr && scene->par != nullptr && holeInRange) f.par = scene->par[hole];
  const RoundPlayer* seat = TurnSeat(app_);
  // The seat stores strokes already played: after 2, the strip shows 3.
  if (seat != nullptr && holeInRange) f.stroke = seat->strokes[hole] + 1;
  if (scene != nullptr && app_.ball != nullptr && scene->yardScale > 0) {
    const Vec3& ball = app_.ball->motion.position;
    // Height is left out, so this is the distance over the ground. With offsets of 30 and 40 and a
    // yardScale of 2, it is 50 units, or 25 yards; a fraction is cut off, not rounded.
    const float dx = scene->pin.position.x - ball.x, dz = scene->pin.position.z - ball.z;
    f.yardsToPin = TruncateToInt(std::sqrt(dx * dx + dz * dz) / scene->yardScale);
  }
  if (RoundMode() != kModePractice) {
    if (scene != nullptr && scene->yards != nullptr && holeInRange) f.length = scene->yards[hole];
  } else if (PracticePutting()) {
    f.length = f.yardsToPin;
  } else if (seat != nullptr) {
    f.length = seat->lastYards;
  }
  return f;
}

int StatusPanel::DrawBackground(GolfDisplay& display) {
  const bool land = app_.landscapeLayout == 1;
  const int ox = land ? -80 : 0, oy = land ? 80 : 0;
  display.DrawPictureBlend(ox, oy, land ? landBack : back);
  display.DrawPicture(ox, oy, land ? landFrame : frame);
  const Figures f = CurrentFigures();
  auto number = [&](const FigurePlace& at, int value) {
    display.DrawNumber(land ? at.landX : at.x, land ? at.landY : at.y, value, at.digits, at.font);
  };
  // In practice the hole, par, stroke and distance mean nothing: placeholders instead.
  const bool practice = RoundMode() == kModePractice;
  // The mode belongs to the shared display, so it is switched off again before the length, which
  // stays a real number in practice, and before anything else draws.
  display.placeholderMode = practice ? 1 : 0;
  number(kHolePlace, f.hole);
  number(kParPlace, f.par);
  number(kStrokePlace, f.stroke);
  number(kPinPlace, f.yardsToPin);
  display.placeholderMode = 0;
  number(kLengthPlace, f.length);
  if (lie >= 0 && lie < kTerrainKinds) display.DrawPicture(land ? -80 : 0, 0, lieIcons[lie]);
  return 0;
}

}  // namespace teevale2
