// The menu panel's drawing: the column with or without the hole map, the map with the
// ball and the reach of the club, the highlights and the two menus.
#include <cmath>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/panel_links.h"
#include "golf/rounds/course_records.h"

namespace teevale2 {

namespace {

// The map window of the big column: 43 x 82 at (193, 31).
constexpr int kMapX = 193, kMapY = 31, kMapWidth = 43, kMapHeight = 82;
// A club's reach is drawn at least this long, so that a putt still shows its way.
constexpr float kShortestReach = 70;

// Cuts the segment to the rectangle [x0, x1] x [y0, y1]; false when none of it lies inside.
bool ClipSegment(int& ax, int& ay, int& bx, int& by, int x0, int y0, int x1, int y1) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(ax - x0), static_cast<double>(x1 - ax), static_cast<double>(ay - y0),
                       static_cast<double>(y1 - ay)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0 && t > t0) t0 = t;
    if (p[i] > 0 && t < t1) t1 = t;
  }
  if (t0 > t1) return false;
  const int nx0 = ax + static_cast<int>(std::lround(t0 * dx)), ny0 = ay + static_cast<int>(std::lround(t0 * dy));
  bx = ax + static_cast<int>(std::lround(t1 * dx));
  by = ay + static_cast<int>(std::lround(t1 * dy));
  ax = nx0;
  ay = ny0;
  return true;
}

}  // namespace

void HoleMap::ToMap(float x, float z, int& mx, int& my) const {
  mx = TruncateToInt((x - static_cast<float>(bounds[0])) * static_cast<float>(width) / static_cast<float>(bounds[2])) + left;
  my = top + TruncateToInt(static_cast<float>(height) -
                           (z - static_cast<float>(bounds[1])) * static_cast<float>(height) / static_cast<float>(bounds[3]) - 1);
}

void HoleMap::ToGround(int px, int py, int& x, int& z) const {
  x = TruncateToInt(static_cast<float>(bounds[0]) +
                    static_cast<float>(px - left) * static_cast<float>(bounds[2]) / static_cast<float>(width));
  z = TruncateToInt(static_cast<float>(bounds[1] + bounds[3]) -
                    static_cast<float>(py - top) * static_cast<float>(bounds[3]) / static_cast<float>(height));
}

HoleMap MenuPanel::CurrentMap() const {
  HoleMap map;
  const CourseSlot* slot = SlotInPlay();
  const int hole = app_.holeIndex;
  if (slot == nullptr || hole < 0 || hole >= kHoleCount || slot->holeThumbnails[hole] == nullptr) return map;
  const TxrPicture* thumbnail = slot->holeThumbnails[hole];
  map.width = thumbnail->width;
  map.height = thumbnail->height;
  map.left = (kMapWidth - map.width) / 2 + kMapX;
  map.top = (kMapHeight - map.height) / 2 + kMapY;
  for (int i = 0; i < 4; ++i) map.bounds[i] = mapBounds[i];
  return map;
}

void MenuPanel::DrawHoleMap(GolfDisplay& d) {
  const HoleMap map = CurrentMap();
  const CourseSlot* slot = SlotInPlay();
  if (map.width <= 0 || slot == nullptr) return;
  d.DrawPicture(map.left, map.top, slot->holeThumbnails[app_.holeIndex]);
  if (!map.Usable() || app_.ball == nullptr || app_.scene == nullptr) return;
  // The marks are drawn on the viewport directly, so they take the landscape shift here.
  const int shift = app_.landscapeLayout == 1 ? 80 : 0;
  const MotionState& ball = app_.ball->motion;
  float launch = 0, carry = 0;
  if (ClubPanelInUse() != nullptr) ClubPanelInUse()->CurrentClub(launch, carry);
  const float reach = (carry < kShortestReach ? kShortestReach : carry) * app_.scene->yardScale;
  const int direction = WholeDegree(static_cast<double>(TruncateToInt(ball.angles.y)) + gInputs.aimOffset);
  int bx = 0, by = 0, rx = 0, ry = 0;
  map.ToMap(ball.position.x, ball.position.z, bx, by);
  map.ToMap(ball.position.x + SineTable[direction] * reach, ball.position.z + CosineTable[direction] * reach, rx, ry);
  // The reach stays on the map: a long club's would run on over the column's buttons.
  int ax = bx, ay = by;
  if (ClipSegment(ax, ay, rx, ry, map.left, map.top, map.left + map.width - 1, map.top + map.height - 1)) {
    d.DrawLine2D(ax + shift, ay, rx + shift, ry, Rgb555(221, 241, 247));
  }
  const std::uint16_t cross = Rgb555(253, 253, 253);
  d.DrawLine2D(bx + shift - 2, by, bx + shift + 2, by, cross);
  d.DrawLine2D(bx + shift, by - 2, bx + shift, by + 2, cross);
}

int MenuPanel::DrawBackground(GolfDisplay& d) {
  const int preset = viewPreset >= kViewNormal && viewPreset <= kViewBack ? viewPreset : kViewNormal;
  if (mapShown) {
    d.DrawPictureBlend(0, 0, bigBack);
    d.DrawPicture(0, 0, bigFrame);
    DrawHoleMap(d);
    d.DrawPicture(0, 0, viewLabels[preset]);
  } else {
    d.DrawPictureBlend(0, 0, menuBack);
    d.DrawPicture(0, 0, menuFrame);
    // The label belongs to the big column's view button; without the map it moves up.
    d.DrawPicture(0, menuFrame->height - bigFrame->height, viewLabels[preset]);
  }
  switch (litMain) {
    case kMenuButton: d.DrawPictureBlend(191, 2, menuOn); break;
    case kMapButton: d.DrawPictureBlend(191, 15, menuOn); break;
    case kViewButton: d.DrawPictureBlend(191, mapShown ? 113 : 28, viewOn); break;
    default: break;
  }
  if (popupOpen) {
    d.DrawPictureBlend(0, 0, popBack);
    d.DrawPicture(0, 0, RoundMode() == kModePro ? popFramePro : popFrame);
    if (litPopup >= 0 && litPopup < kPopupItems) d.DrawPictureBlend(119, 13 * litPopup + 9, popOn);
  }
  if (viewMenuOpen) {
    d.DrawPictureBlend(0, ViewMenuTop(), viewMenuBack);
    d.DrawPicture(0, ViewMenuTop(), viewMenuFrame);
    if (litView >= 0 && litView < kViewItems) {
      const int y = litView < kItemPortrait ? ViewItemY(litView) : ViewMenuTop() + 13 * litView + 6;
      d.DrawPictureBlend(143, y, viewMenuOn);
    }
  }
  return 0;
}

}  // namespace teevale2
