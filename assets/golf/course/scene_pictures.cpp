/*
 * Paints the small pictures that stand in the 3-D scene from plain shapes, with no image files
 * read. DrawScenePictures is the one way in: it calls a helper for each picture, which paints back
 * to front on a canvas of its own, and pairs the result with a file name and a position. The
 * helpers share no state, and the scatter of the leaves comes from a hash of fixed seeds, so each
 * run paints the same leaves. make_course writes the pictures under these names and lists them in
 * the order returned.
 */
#include "assets/golf/course/scene_pictures.h"

#include <cmath>

#include "toolkit/draw/canvas.h"

namespace golfcourse {

namespace {

using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Point;
using toolkit::Rgb;

// Unsigned arithmetic wraps by definition, so the result is the same on every platform. The shifts
// fold high bits into low ones, because Foliage cuts several separate values out of one result.
std::uint32_t Hash(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  return h ^ (h >> 15);
}

// `x` is the middle of the trunk. The left third is painted again in a lighter brown, to agree
// with the light on the leaves.
void Trunk(Canvas& c, double x, double top, double bottom, double width) {
  c.FillRect(x - width / 2, top, width, bottom - top, Opaque(Rgb{92, 64, 38}));
  c.FillRect(x - width / 2, top, width / 3, bottom - top, Opaque(Rgb{122, 88, 54}));
}

// Leaf clumps lit from the upper left, inside the shape `inside` (x, y -> bool).
template <typename Inside>
void Foliage(Canvas& c, int w, int h, Rgb dark, Rgb mid, Rgb light, int seed, Inside inside) {
  for (int i = 0; i < 700; ++i) {
    // One hash per clump supplies position, brightness and size from different bits. Changing a
    // seed rearranges the whole crown.
    const std::uint32_t r = Hash(i, seed);
    const double x = static_cast<double>(r % 1000) / 1000 * w, y = static_cast<double>((r >> 10) % 1000) / 1000 * h;
    // Only the clump's centre is tested, so clumps near the border stick out by up to their radius
    // and give the crown a ragged edge.
    if (!inside(x, y)) continue;
    // Brightness falls from upper left to lower right, with up to about 0.25 of scatter. The top
    // left corner gets 0.65 or more, so light; the middle about 0.15 to 0.40, so mostly mid; the
    // bottom right corner stays below 0, so dark.
    const double lit = (w - x) / w * 0.5 + (h - y) / h * 0.5 + static_cast<double>((r >> 20) % 100) / 400 - 0.35;
    const Rgb colour = lit > 0.45 ? light : lit > 0.15 ? mid : dark;
    c.FillEllipse(x, y, 2.5 + (r >> 27) % 3, 2 + (r >> 29) % 2, Opaque(colour));
  }
}

// `kind` must be 0 to 3, as it indexes three tables. The crown fills the top kCrownHeights rows,
// to agree with the hit test, and the trunk runs on to the bottom row: kind 0 is 98 high with a
// crown of 67, leaving 31 rows of bare trunk.
toolkit::RgbaImage DrawTree(int kind) {
  static constexpr int kWidth[4] = {60, 44, 76, 40};
  static constexpr int kHeight[4] = {98, 152, 94, 136};
  const int w = kWidth[kind], h = kHeight[kind], crown = kCrownHeights[kind];
  Canvas c(w, h);
  const double mid = w / 2.0;
  const Rgb dark{26, 70, 30}, green{44, 110, 42}, light{92, 160, 66};
  switch (kind) {
    case 0:  // a round broadleaf
      Trunk(c, mid, crown - 12, h, 6);
      // A dark base slightly larger than the shape the leaves are tested against, so that gaps
      // between clumps show shadow and not the background. It also hides the top of the trunk,
      // which starts 12 rows inside the crown.
      c.FillEllipse(mid, crown * 0.52, w * 0.47, crown * 0.5, Opaque(dark));
      Foliage(c, w, crown, dark, green, light, 11, [&](double x, double y) {
        return std::pow((x - mid) / (w * 0.46), 2) + std::pow((y - crown * 0.52) / (crown * 0.49), 2) < 1;
      });
      break;
    case 1: {  // a tall pine: tiers of a cone
      Trunk(c, mid, crown - 10, h, 5);
      for (int tier = 0; tier < 5; ++tier) {
        // Each tier is a third of the crown high and starts halfway down the one before, covering
        // its lower edge. The half width grows with the bottom: 11 for the first tier and 22, the
        // full picture, for the last, which ends exactly at the crown's height.
        const double top = crown * tier / 6.0, bottom = crown * (tier + 2) / 6.0;
        const double half = w / 2.0 * (0.25 + 0.75 * bottom / crown);
        const Point cone[] = {{mid, top}, {mid + half, bottom}, {mid - half, bottom}};
        c.FillPolygon(cone, Opaque(Rgb{22, 62, 40}));
        // The lit face covers just the left side and is inset, so a dark border remains.
        const Point lit[] = {{mid, top + 1}, {mid - 1, bottom - 2}, {mid - half + 2, bottom - 1}};
        c.FillPolygon(lit, Opaque(Rgb{46, 104, 58}));
      }
      break;
    }
    case 2:  // a wide oak with a split crown
      Trunk(c, mid, crown - 16, h, 8);
      c.DrawLine({mid, crown - 10.0}, {mid - 14, crown - 30.0}, {Opaque(Rgb{92, 64, 38}), 3});
      c.FillEllipse(mid - 12, crown * 0.55, w * 0.3, crown * 0.42, Opaque(dark));
      c.FillEllipse(mid + 12, crown * 0.5, w * 0.3, crown * 0.46, Opaque(dark));
      Foliage(c, w, crown, dark, Rgb{58, 116, 40}, Rgb{110, 168, 70}, 23, [&](double x, double y) {
        // A point counts if it lies in either half of the crown; centres and radii follow the two
        // dark ellipses above and must change with them.
        return std::pow((x - mid + 12) / (w * 0.29), 2) + std::pow((y - crown * 0.55) / (crown * 0.41), 2) < 1 ||
               std::pow((x - mid - 12) / (w * 0.29), 2) + std::pow((y - crown * 0.5) / (crown * 0.45), 2) < 1;
      });
      break;
    default:  // a slender poplar
      Trunk(c, mid, crown - 8, h, 4);
      c.FillEllipse(mid, crown * 0.52, w * 0.42, crown * 0.52, Opaque(dark));
      Foliage(c, w, crown, dark, Rgb{60, 122, 46}, Rgb{120, 176, 74}, 37, [&](double x, double y) {
        return std::pow((x - mid) / (w * 0.41), 2) + std::pow((y - crown * 0.52) / (crown * 0.51), 2) < 1;
      });
      break;
  }
  return c.ToImage();
}

// A pole with a pennant, the pole in the middle column so that the picture stands on it.
toolkit::RgbaImage DrawFlag(Rgb cloth, Rgb stripe) {
  constexpr int w = 64, h = 120;
  Canvas c(w, h);
  c.FillRect(31, 0, 2, h, Opaque(Rgb{236, 236, 230}));
  // Repaints the right one of the pole's two columns as its shaded side; the cloth starts at
  // column 33, just beside it.
  c.FillRect(32, 0, 1, h, Opaque(Rgb{160, 160, 156}));
  const Point pennant[] = {{33, 2}, {62, 10}, {60, 14}, {33, 26}};
  c.FillPolygon(pennant, Opaque(cloth));
  const Point band[] = {{33, 12}, {61, 12}, {60, 15}, {33, 17}};
  c.FillPolygon(band, Opaque(stripe));
  return c.ToImage();
}

toolkit::RgbaImage DrawCup() {
  Canvas c(18, 7);
  c.FillEllipse(9, 3.5, 8.5, 3.2, Opaque(Rgb{240, 240, 236}));
  // The opening is smaller and 0.3 lower than the rim, so the far lip shows about 1.1 pixels thick
  // and the near one about 0.5.
  c.FillEllipse(9, 3.8, 7, 2.4, Opaque(Rgb{20, 24, 20}));
  return c.ToImage();
}

toolkit::RgbaImage DrawFlagTop() {
  Canvas c(13, 13);
  c.FillEllipse(4, 9, 3.5, 3, Opaque(Rgb{240, 240, 236}));
  c.FillEllipse(4, 9, 2.2, 1.8, Opaque(Rgb{20, 24, 20}));
  const Point pennant[] = {{4, 8}, {12, 1}, {12, 5}};
  c.FillPolygon(pennant, Opaque(Rgb{220, 36, 36}));
  // Drawn last so that the pole lies over both the cup and the pennant.
  c.DrawLine({4, 9}, {10, 3}, {Opaque(Rgb{250, 250, 250}), 1});
  return c.ToImage();
}

// A down-pointing marker that stands on its point.
toolkit::RgbaImage DrawMarker(Rgb fill) {
  Canvas c(11, 14);
  const Point arrow[] = {{0.5, 0.5}, {10.5, 0.5}, {10.5, 6}, {5.5, 13.5}, {0.5, 6}};
  c.FillPolygon(arrow, Opaque(Rgb{20, 20, 20}));
  // Inset by one pixel at the sides and two at the tip, which leaves the dark shape as an outline.
  const Point inner[] = {{1.5, 1.5}, {9.5, 1.5}, {9.5, 5.6}, {5.5, 11.5}, {1.5, 5.6}};
  c.FillPolygon(inner, Opaque(fill));
  return c.ToImage();
}

// The ball: white with a shaded lower right and a dark rim, so that it reads against the
// sky as well as against the grass, however small it is.
toolkit::RgbaImage DrawBall(int size) {
  Canvas c(size, size);
  c.SetEdges(toolkit::Edges::kCrisp);
  const double r = size / 2.0;
  c.FillEllipse(r, r, r, r, Opaque(Rgb{28, 36, 30}));
  c.FillEllipse(r, r, r - 1, r - 1, Opaque(Rgb{196, 200, 206}));
  // Shifted up and left so that the grey beneath shows at the lower right. Its radius is size / 2
  // - 1.5, so `size` must be above 3; the smallest ball, 5, leaves a radius of 1.
  c.FillEllipse(r - 0.5, r - 0.5, r - 1.5, r - 1.5, Opaque(Rgb{252, 252, 250}));
  return c.ToImage();
}

}  // namespace

std::vector<ScenePicture> DrawScenePictures() {
  std::vector<ScenePicture> pictures;
  // File names count from 1, kinds from 0: kind 0 becomes tree1.txr. Pictures given no position
  // keep 0, 0.
  for (int kind = 0; kind < 4; ++kind) pictures.push_back({"tree" + std::to_string(kind + 1) + ".txr", DrawTree(kind)});
  pictures.push_back({"flag1.txr", DrawFlag({220, 36, 36}, {250, 250, 250})});
  pictures.push_back({"flag2.txr", DrawFlag({250, 210, 40}, {30, 30, 30})});
  pictures.push_back({"flag3.txr", DrawFlag({40, 90, 220}, {250, 250, 250})});
  pictures.push_back({"hole.txr", DrawCup()});
  pictures.push_back({"balll_pos.txr", DrawMarker({250, 250, 250})});
  pictures.push_back({"flag_top.txr", DrawFlagTop()});
  pictures.push_back({"hole_pos.txr", DrawMarker({230, 40, 40})});
  // The ball: 11 x 11 box restored under it, the sprites centred in it. Even the far
  // sprite (the ball in flight) is five pixels with its rim.
  pictures.push_back({"flail.txr", toolkit::RgbaImage(11, 11, toolkit::Opaque(Rgb{0, 0, 0}))});
  // The position is half of what the box leaves over: (11 - 9) / 2 = 1, then 2 for size 7 and 3
  // for size 5. Change a size and its position together, or the ball sits off centre in the box.
  pictures.push_back({"ball01.txr", DrawBall(9), 1, 1});
  pictures.push_back({"ball02.txr", DrawBall(7), 2, 2});
  pictures.push_back({"ball03.txr", DrawBall(5), 3, 3});
  return pictures;
}

}  // namespace golfcourse
