/*
 * Paints the course's images in code, keeping no state between calls. Hash feeds TiledNoise, whose
 * wrapping lattice gives the clouds and ground their grain, and Lerp and Shade turn such numbers
 * into colours. GroundColor is the common palette: the terrain textures, the hole map, the foot of
 * the sky and the front-end picture take colours from it, so a change there shows in those four
 * together. Fixed seeds make the noise repeat exactly from run to run.
 */
#include "assets/golf/course/course_pictures.h"

#include <algorithm>
#include <cmath>

#include "toolkit/draw/canvas.h"

namespace golfcourse {

namespace {

using toolkit::Rgb;
using toolkit::Rgba;

constexpr double kTwoPi = 6.283185307179586;

// Unsigned multiplication wraps without undefined behaviour, and negative arguments convert
// cleanly. Equal arguments give equal results, which TiledNoise needs for its wrap.
std::uint32_t Hash(int a, int b, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Noise in -1..1 on a lattice of `cell` pixels that repeats every `period` pixels.
double TiledNoise(double x, double y, int cell, int period, int seed) {
  // The period must be a whole multiple of the cell, or the wrap falls in mid-cell and shows a
  // seam: 348 / 29 gives 12 cells, 32 / 8 gives 4. A cell larger than the period would make the
  // modulo below divide by zero.
  const int cells = period / cell;
  const double fx = x / cell, fy = y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  auto at = [&](int i, int j) {
    // The double modulo brings negative indices into range too: with 12 cells, -1 becomes 11 and
    // 12 becomes 0. The hash remainder, 0 to 2000, then maps to -1 to 1.
    return static_cast<double>(Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed) % 2001) / 1000 - 1;
  };
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double top = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
  const double bottom = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
  return top * (1 - sy) + bottom * sy;
}

// The clamp lets callers pass a raw ramp that runs below 0 or above 1, as DrawSky does for its
// haze and hills.
Rgba Lerp(Rgb a, Rgb b, double t) { return Opaque(toolkit::Mix(a, b, std::clamp(t, 0.0, 1.0))); }

}  // namespace

Rgb GroundColor(Ground ground) {
  switch (ground) {
    // Fairway, rough and the out-of-bounds rough step down clearly in tone, so that from
    // the tee the hole's shape reads at a glance. The green is the lightest of all and
    // yellower than the fairway, so that seen edge-on from an approach it still stands
    // out; the out-of-bounds rough is a dull heath, browner and darker than the rough.
    case Ground::kGreen: return {150, 232, 104};
    case Ground::kFairway: return {96, 182, 62};
    case Ground::kSand: return {226, 206, 150};
    case Ground::kLightRough: return {50, 110, 38};
    case Ground::kWater: return {52, 110, 178};
    case Ground::kOutOfBounds: return {48, 62, 28};
  }
  return {0, 0, 0};
}

toolkit::RgbaImage DrawSky() {
  toolkit::RgbaImage sky(kSkyWidth, kSkyHeight);
  const Rgb zenith{62, 118, 206}, horizon{176, 214, 244}, cloud{250, 252, 255}, cloudShade{196, 210, 230};
  const Rgb farHill{112, 150, 170}, nearHill{58, 104, 70}, treeLine{34, 78, 44};
  for (int y = 0; y < kSkyHeight; ++y) {
    for (int x = 0; x < kSkyWidth; ++x) {
      const double t = static_cast<double>(y) / 130;
      Rgba c = Lerp(zenith, horizon, t * t);
      // Fair-weather clouds: wrapped noise, thinned out, flattened towards the horizon.
      const double n = 0.6 * TiledNoise(x, y * 2.2, 29, kSkyWidth, 7) + 0.4 * TiledNoise(x, y * 2.2, 12, kSkyWidth, 8);
      // Confines the clouds to a band centred on row 58: by row 92 the factor has fallen to about
      // 0.37, so the noise must exceed roughly 0.33 there to pass the 0.12 threshold below.
      const double band = std::exp(-std::pow((y - 58.0) / 34.0, 2));
      const double density = std::clamp((n * band - 0.12) * 3.2, 0.0, 1.0);
      if (density > 0) {
        const double shade = std::clamp(TiledNoise(x, y * 2.2 + 5, 12, kSkyWidth, 9) * 0.5 + 0.3, 0.0, 1.0);
        c = Lerp(c.rgb(), toolkit::Mix(cloud, cloudShade, shade), density);
      }
      // Two rows of hills and a tree line at the foot, repeating round the panorama.
      const double u = kTwoPi * x / kSkyWidth;
      // Whole numbers of waves per turn make the two ridges meet themselves at the panorama's
      // edges. The layers below overwrite one another, so their order from far hills to near
      // ground must stay.
      const double far = 118 - 10 * std::sin(2 * u + 1) - 6 * std::sin(5 * u + 2) - 3 * std::sin(11 * u);
      const double near = 132 - 7 * std::sin(3 * u + 4) - 4 * std::sin(7 * u + 1);
      const double trees = 141 - 3 * std::fabs(std::sin(x * 0.9)) - 2 * TiledNoise(x, 0, 3, kSkyWidth, 3);
      if (y >= far) c = Lerp(farHill, horizon, 0.25 - (y - far) / 60);
      if (y >= near) c = Lerp(nearHill, farHill, 0.25 - (y - near) / 40);
      if (y >= trees) c = Lerp(treeLine, nearHill, 0.3 * TiledNoise(x, y, 4, kSkyWidth, 4));
      if (y >= 150) c = Lerp(treeLine, GroundColor(Ground::kFairway), (y - 149) / 7.0);
      sky.at(x, y) = c;
    }
  }
  return sky;
}

toolkit::RgbaImage DrawTerrainTexture(Ground ground) {
  constexpr int kSize = 32;
  toolkit::RgbaImage tex(kSize, kSize);
  const Rgb base = GroundColor(ground);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double n = 0.6 * TiledNoise(x, y, 8, kSize, 20 + static_cast<int>(ground)) +
                 0.4 * TiledNoise(x, y, 2, kSize, 30 + static_cast<int>(ground));
      double amount = 0;
      switch (ground) {
        case Ground::kGreen: amount = 0.04 * n + ((x / 8 + y / 8) % 2 ? 0.03 : -0.02); break;  // cross-mown
        case Ground::kFairway: amount = 0.035 * n + (y < kSize / 2 ? 0.04 : -0.03); break;  // mowing bands
        case Ground::kSand: amount = 0.07 * n + ((Hash(x, y, 5) % 9 == 0) ? -0.08 : 0); break;
        case Ground::kLightRough: amount = 0.1 * n; break;
        // The phase grows by one whole turn across x and two down y, so the ripples join at the
        // tile's edges; the noise bends them and weakens them to 0.4 where it is not positive.
        case Ground::kWater: amount = 0.12 * std::sin(kTwoPi * (x + 2 * y) / kSize + 3 * n) * (n > 0 ? 1 : 0.4); break;
        case Ground::kOutOfBounds: amount = 0.16 * n + ((Hash(x, y, 6) % 7 == 0) ? -0.1 : 0); break;
      }
      tex.at(x, y) = Opaque(toolkit::Shade(base, amount));
    }
  }
  return tex;
}

toolkit::RgbaImage DrawThumbnail(const HoleDesign& d, const std::vector<Point2>& trees, double minX, double minZ,
                                 double maxX, double maxZ) {
  // One scale for both axes keeps the hole's proportions, so the image may be smaller than 43 x 82
  // one way: bounds of 430 by 1640 units give min(0.1, 0.05) = 0.05 and a width of 21 pixels. Both
  // extents must be positive, since they divide here.
  const double scale = std::min(kThumbnailWidth / (maxX - minX), kThumbnailHeight / (maxZ - minZ));
  const int w = std::max(1, static_cast<int>((maxX - minX) * scale));
  const int h = std::max(1, static_cast<int>((maxZ - minZ) * scale));
  toolkit::RgbaImage image(w, h);
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      const double x = minX + (px + 0.5) / scale, z = maxZ - (py + 0.5) / scale;
      image.at(px, py) = Opaque(GroundColor(d.GroundAt(x, z)));
    }
  }
  auto dot = [&](double x, double z, Rgb c) {
    const int px = static_cast<int>((x - minX) * scale), py = static_cast<int>((maxZ - z) * scale);
    if (image.Contains(px, py)) image.at(px, py) = Opaque(c);
  };
  // Trees go first, so that the tee and pin dots overwrite a tree on the same pixel.
  for (const Point2& t : trees) dot(t.x, t.z, {24, 60, 24});
  dot(d.tee.x, d.tee.z, {250, 250, 250});
  dot(d.pin.x, d.pin.z, {230, 40, 40});
  dot(d.pin.x, d.pin.z + 1 / scale, {230, 40, 40});
  return image;
}

// Paints from back to front, so the order of the calls matters: the hill polygon runs down to y =
// 70, but the rough laid from y = 56 hides its foot.
toolkit::RgbaImage DrawCoursePicture() {
  constexpr int w = 218, h = 118;
  toolkit::Canvas canvas(w, h, Opaque(Rgb{120, 180, 230}));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, w, 60, toolkit::Paint::Vertical(0, 60, Opaque(Rgb{70, 128, 210}), Opaque(Rgb{182, 218, 244})));
  const toolkit::Point hills[] = {{0, 52}, {40, 40}, {90, 50}, {140, 36}, {190, 46}, {218, 40}, {218, 70}, {0, 70}};
  canvas.FillPolygon(hills, Opaque(Rgb{104, 146, 160}));
  canvas.FillRect(0, 56, w, h - 56, Opaque(GroundColor(Ground::kLightRough)));
  const toolkit::Point fairway[] = {{60, 118}, {150, 118}, {128, 90}, {122, 74}, {138, 62}, {118, 60}, {98, 72}, {92, 92}};
  canvas.FillPolygon(fairway, Opaque(GroundColor(Ground::kFairway)));
  canvas.FillEllipse(130, 61, 22, 5, Opaque(GroundColor(Ground::kGreen)));
  canvas.FillEllipse(152, 66, 9, 3, Opaque(GroundColor(Ground::kSand)));
  canvas.FillEllipse(70, 84, 24, 6, Opaque(GroundColor(Ground::kWater)));
  for (int i = 0; i < 9; ++i) {
    const double x = 8 + i * 25 + (i % 2) * 7, y = 66 + (i % 3) * 12.0;
    // Keeps the middle of the picture open: i = 3 to 6 gives x = 90, 108, 140 and 158, which are
    // skipped, leaving three trees on the left and two on the right.
    if (x > 80 && x < 160) continue;
    canvas.FillRect(x - 1, y, 3, 10, Opaque(Rgb{90, 60, 30}));
    canvas.FillEllipse(x, y - 4, 8 + i % 3, 11, Opaque(Rgb{36, 90, 40}));
    canvas.FillEllipse(x - 2, y - 7, 4, 5, Opaque(Rgb{60, 120, 56}));
  }
  canvas.DrawLine({132, 61}, {132, 44}, {Opaque(Rgb{240, 240, 240}), 1});
  const toolkit::Point flag[] = {{132, 44}, {141, 47}, {132, 50}};
  canvas.FillPolygon(flag, Opaque(Rgb{220, 30, 30}));
  canvas.StrokeRect(0.5, 0.5, w - 1, h - 1, {Opaque(Rgb{40, 70, 40}), 1});
  return canvas.ToImage();
}

toolkit::RgbaImage DrawCourseTitle(const std::string& name) {
  constexpr int w = 216, h = 26;
  toolkit::Canvas canvas(w, h);
  toolkit::TextStyle style;
  style.font = toolkit::Font::kSerifBold;
  style.pixelSize = 19;
  style.color = Opaque(Rgb{250, 236, 170});
  style.outline = Opaque(Rgb{30, 70, 30});
  style.shadow = Opaque(Rgb{10, 30, 10});
  canvas.DrawText(name, w / 2.0, 2, style, toolkit::Align::kCenter);
  return canvas.ToImage();
}

}  // namespace golfcourse
