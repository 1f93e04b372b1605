// The pictures every stage loads: the explosion, the enemies' shots and missile, the
// power-up capsules, the hit sparks and the "GAME OVER" caption.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "item_capsules.h"
#include "play_families.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/draw/font.h"

namespace korvane_play {
namespace {

constexpr double kPi = std::numbers::pi;

void SetRgb(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha); }

// A round glow: white at the centre through `inner` to `outer` at the rim.
void Orb(cairo_t* cr, double r, Rgb inner, Rgb outer, double core = 0.3) {
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, core, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A star of `points` spikes from radius `inner` out to `outer`, turned by `turn`.
void Star(cairo_t* cr, int points, double inner, double outer, double turn) {
  for (int k = 0; k < 2 * points; ++k) {
    const double a = turn + k * kPi / points;
    const double r = k % 2 == 0 ? outer : inner;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A plain filled disc of radius r.
void Disc(cairo_t* cr, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  SetRgb(cr, c);
  cairo_fill(cr);
}

// The outline of enemy fire: darker than any backdrop's darks but for space's black.
constexpr Rgb kShotOutline{26, 6, 22};

// The fireball, pixel by pixel, with a shape that reads at a glance: a star-burst flash,
// then a lobed ball with a white-hot heart and a dark scorched rim round its billows,
// ringed by a broken shock wave and flying sparks, cooling at last to smoke puffs that
// part and fade.
RgbaImage ExplosionFrame(int size, int frame, std::uint32_t seed) {
  const double t = frame / 6.0;
  const double radius = 0.36 + 0.5 * std::sqrt(std::min(1.0, frame / 3.0));
  const double heat = std::max(0.0, 1.3 - t * 1.35);
  const double phase = Hash01(static_cast<int>(seed), 3, seed) * 2 * kPi;
  RgbaImage image(size, size);
  // The billows: the ball's edge swells and dips round it, five big lobes and smaller ones.
  auto edgeAt = [&](double a) {
    return radius * (0.8 + 0.1 * std::sin(5 * a + phase) + 0.06 * std::sin(9 * a + 2 * phase) +
                     0.04 * std::sin(13 * a + 3 * phase));
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double u = (x + 0.5) / size * 2 - 1, v = (y + 0.5) / size * 2 - 1;
      const double d = std::sqrt(u * u + v * v);
      const double a = std::atan2(v, u);
      const double n = Fbm(u * 2.6 + 7, v * 2.6 + 3, seed + static_cast<std::uint32_t>(frame / 2), 3);
      const double edge = std::min(0.96, edgeAt(a) * (0.9 + 0.2 * n));
      if (frame == 0) {
        // The flash: a white star of eight rays round a hot core.
        const double ray = std::pow(std::abs(std::cos(4 * a + phase)), 6);
        const double reach = 0.3 + 0.6 * ray;
        if (d < reach) image.at(x, y) = Opaque(d < 0.22 ? Rgb{255, 255, 255} : Ramp({{255, 255, 230}, {255, 220, 120}}, d / reach));
        continue;
      }
      if (d <= edge) {
        const double depth = d / edge;
        if (t > 0.6) {
          // Smoke: the ball breaks into puffs that thin out from their edges.
          const double puff = 1.3 * n + 0.08 * std::sin(5 * a + phase) - (t - 0.6) * 1.0 + 0.3 * (1 - depth);
          if (puff < 0.62) continue;
          const bool rim = puff < 0.7 || depth > 0.9;
          image.at(x, y) = Opaque(rim ? Rgb{40, 32, 34} : Ramp({{120, 84, 64}, {84, 62, 54}}, depth));
          continue;
        }
        if (depth > 0.86) {
          image.at(x, y) = Opaque(Rgb{110, 28, 12});  // the scorched rim that gives the ball its outline
          continue;
        }
        const double temperature = heat * (1.2 - 0.85 * depth) + 0.3 * (n - 0.5);
        image.at(x, y) = Opaque(Ramp({{150, 40, 16}, {220, 84, 20}, {250, 150, 30}, {255, 214, 90}, {255, 250, 225}},
                                     std::clamp(temperature, 0.0, 1.0)));
        continue;
      }
      // The shock wave, broken into arcs, racing out ahead of the ball.
      const double wave = radius + 0.06 + 0.1 * frame;
      if (frame <= 3 && std::abs(d - wave) < 0.035 + 0.01 * frame && std::sin(7 * a + phase * 2) > -0.2 && d < 0.98) {
        image.at(x, y) = Opaque(Ramp({{255, 250, 210}, {255, 200, 110}}, frame / 3.0));
      }
    }
  }
  // Sparks flung out from the blast, each a short bright streak, gone with the smoke.
  if (frame >= 1 && frame <= 4) {
    for (int k = 0; k < 9; ++k) {
      const double a = phase + k * 2 * kPi / 9 + 0.3 * Hash01(k, 1, seed);
      const double r = radius * (0.9 + 0.18 * frame) * (0.85 + 0.3 * Hash01(k, 2, seed));
      for (double step = 0; step < 0.08; step += 0.5 / size) {
        const int px = static_cast<int>((std::cos(a) * (r - step) + 1) / 2 * size);
        const int py = static_cast<int>((std::sin(a) * (r - step) + 1) / 2 * size);
        if (px >= 1 && py >= 1 && px < size - 1 && py < size - 1) image.at(px, py) = Opaque(Rgb{255, 236, 160});
      }
    }
  }
  // No stray specks: a pixel with fewer than two shown neighbours goes.
  const RgbaImage drawn = image;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (drawn.at(x, y).a == 0) continue;
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) neighbours += (dx != 0 || dy != 0) && drawn.Contains(x + dx, y + dy) && drawn.at(x + dx, y + dy).a != 0;
      }
      if (neighbours < 2) image.at(x, y) = toolkit::kTransparent;
    }
  }
  return image;
}

// Item capsule: a glassy pill of the item's colour with its sign; the second frame of
// each pair turns it so that the light runs round it.
void Capsule(cairo_t* cr, Rgb color, char mark, int phase) {
  const double w = phase == 0 ? 0.86 : 0.74;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 0.92, 0, 2 * kPi);
  SetRgb(cr, Scale(color, 0.35));
  cairo_fill(cr);
  cairo_scale(cr, w, 1);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.35, -0.4, 0.05, 0, 0, 0.9);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.3, color.r / 255.0, color.g / 255.0, color.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, color.r / 600.0, color.g / 600.0, color.b / 600.0);
  cairo_arc(cr, 0, 0, 0.82, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // The rim lamps, lit in turn.
  for (int k = 0; k < 4; ++k) {
    const double a = kPi / 4 + k * kPi / 2 + phase * kPi / 4;
    cairo_arc(cr, 0.8 * std::cos(a), 0.8 * std::sin(a), 0.11, 0, 2 * kPi);
    SetRgb(cr, phase == 0 ? Rgb{255, 255, 255} : Rgb{255, 236, 150});
    cairo_fill(cr);
  }
  // The mark, white over a dark drop: a letter, or a five-pointed star.
  const char text[2] = {mark, '\0'};
  cairo_text_extents_t e{};
  if (mark != kStarMark) {
    cairo_set_font_face(cr, toolkit::FontFace(toolkit::Font::kSansBold));
    cairo_set_font_size(cr, 1.25);
    cairo_text_extents(cr, text, &e);
  }
  auto markPath = [&](double dx, double dy) {
    if (mark == kStarMark) {
      cairo_save(cr);
      cairo_translate(cr, dx, dy + 0.04);
      Star(cr, 5, 0.27, 0.66, -kPi / 2);
      cairo_restore(cr);
    } else {
      cairo_move_to(cr, -e.x_bearing - e.width / 2 + dx, -e.y_bearing - e.height / 2 + dy);
      cairo_text_path(cr, text);
    }
  };
  markPath(0.05, 0.05);
  SetRgb(cr, Rgb{20, 16, 30});
  cairo_fill(cr);
  markPath(0, 0);
  SetRgb(cr, mark == kStarMark ? Rgb{255, 236, 120} : Rgb{255, 255, 255});
  cairo_fill(cr);
}

// Hit spark: a white star that flashes open and shrinks to a few glints.
// Its spikes are needle-thin and its core small: a hit on a boss shows where it struck
// without hiding the boss.
void Spark(cairo_t* cr, int frame, Rgb tint) {
  const double size = std::array{0.9, 0.75, 0.55, 0.36}[static_cast<std::size_t>(frame)];
  Star(cr, 4, size * 0.13, size, frame * 0.2);
  SetRgb(cr, tint);
  cairo_fill(cr);
  Star(cr, 4, size * 0.1, size * 0.5, frame * 0.2 + kPi / 4);
  SetRgb(cr, Rgb{255, 255, 210});
  cairo_fill(cr);
  Orb(cr, size * 0.16, Rgb{255, 255, 200}, tint, 0.5);
}

RgbaImage GameOverCaption() {
  toolkit::Canvas canvas(128, 23);
  toolkit::TextStyle style{.font = toolkit::Font::kSansBold, .pixelSize = 21, .color = {255, 255, 255, 255}};
  const toolkit::TextMetrics m = canvas.MeasureText("GAME OVER", style);
  // Metal letters: white at the top through steel blue, dark-ringed.
  cairo_t* cr = canvas.cairo();
  cairo_save(cr);
  cairo_scale(cr, 124.0 / m.width, 1);
  canvas.DrawText("GAME OVER", m.width / 2 + 2, (23 - m.height()) / 2, style, toolkit::Align::kCenter);
  cairo_restore(cr);
  RgbaImage text = canvas.ToImage();
  Harden(text, nullptr);
  for (int y = 0; y < text.height; ++y) {
    for (int x = 0; x < text.width; ++x) {
      if (text.at(x, y).a == 0) continue;
      text.at(x, y) = Opaque(Ramp({{255, 255, 255}, {200, 220, 255}, {96, 130, 230}, {60, 70, 170}}, y / 22.0));
    }
  }
  const Rgba ring{12, 12, 40, 255};
  Harden(text, &ring);
  return text;
}

}  // namespace

void MakeCommonPictures(const Output& out) {
  WriteKeyed(out, "explosion", Strip(64, 64, 7, [](int f) { return ExplosionFrame(64, f, 513); }));
  WriteKeyed(out, "game_over_caption", GameOverCaption());

  // Enemy fire is warm (pink, orange, yellow, violet) so it never reads as the player's
  // blue. Every shot wears a near-black outline round a pale rim, each thick enough to
  // survive the shrinking of a shot far off: over a bright sky the outline shows, over
  // dark space the rim does.
  WriteKeyed(out, "enemy_shot_orb", Strip(32, 32, 5, [](int f) {
               return DrawFrame(32, 32, [f](cairo_t* cr) {
                 const double r = 0.9 + 0.06 * std::sin(f * 2 * kPi / 5);
                 Disc(cr, r, kShotOutline);
                 Disc(cr, r - 0.2, Rgb{255, 200, 238});
                 Orb(cr, r - 0.5, Rgb{255, 110, 210}, Rgb{235, 40, 170}, 0.3);
               });
             }));
  WriteKeyed(out, "enemy_shot_spinner", Strip(28, 28, 4, [](int f) {
               return DrawFrame(28, 28, [f](cairo_t* cr) {
                 const double turn = f * kPi / 8;
                 Star(cr, 4, 0.6, 0.98, turn);
                 SetRgb(cr, kShotOutline);
                 cairo_fill(cr);
                 Star(cr, 4, 0.38, 0.66, turn);
                 SetRgb(cr, Rgb{255, 232, 140});
                 cairo_fill(cr);
                 Orb(cr, 0.24, Rgb{255, 170, 50}, Rgb{240, 110, 20}, 0.35);
               });
             }));
  WriteKeyed(out, "enemy_shot_plasma", Strip(32, 32, 4, [](int f) {
               return DrawFrame(32, 32, [f](cairo_t* cr) {
                 Disc(cr, 0.98, kShotOutline);
                 Disc(cr, 0.78, Rgb{230, 212, 255});
                 Orb(cr, 0.5, Rgb{180, 110, 255}, Rgb{110, 46, 200}, 0.25);
                 cairo_set_line_width(cr, 0.1);
                 for (int k = 0; k < 3; ++k) {
                   const double a = f * kPi / 6 + k * 2 * kPi / 3;
                   cairo_new_path(cr);
                   cairo_arc(cr, 0, 0, 0.36, a, a + 1.3);
                   SetRgb(cr, Rgb{240, 220, 255});
                   cairo_stroke(cr);
                 }
                 Orb(cr, 0.2, Rgb{255, 255, 255}, Rgb{220, 180, 255}, 0.6);
               });
             }));
  WriteKeyed(out, "enemy_shot_slider", Strip(28, 28, 4, [](int f) {
               return DrawFrame(28, 28, [f](cairo_t* cr) {
                 cairo_save(cr);
                 cairo_scale(cr, 1, 0.8);
                 Disc(cr, 0.98, kShotOutline);
                 Disc(cr, 0.74, Rgb{255, 244, 170});
                 Orb(cr, 0.4, Rgb{255, 214, 60}, Rgb{236, 140, 10}, 0.3);
                 cairo_restore(cr);
                 for (int k = 0; k < 3; ++k) {
                   const double x = -0.24 + 0.24 * k + (f - 1.5) * 0.03;
                   cairo_arc(cr, x, 0, 0.07, 0, 2 * kPi);
                   SetRgb(cr, (k + f) % 2 == 0 ? Rgb{255, 255, 255} : Rgb{200, 90, 10});
                   cairo_fill(cr);
                 }
               });
             }));
  WriteKeyed(out, "enemy_missile_flame", Strip(28, 28, 4, [](int f) { return ExplosionFrame(28, 1 + f % 2, 543 + static_cast<std::uint32_t>(f)); }));

  // Weapon up, repair, the two bonus capsules, super bomb: in frame pairs.
  WriteKeyed(out, "items", Strip(32, 32, 8, [](int f) {
               const CapsuleLook& look = kCapsuleLooks[f / 2];
               const Rgba ring{10, 10, 20, 255};
               return DrawFrame(
                   32, 32, [&](cairo_t* cr) { Capsule(cr, Rgb{look.r, look.g, look.b}, look.mark, f % 2); }, &ring);
             }));

  WriteKeyed(out, "spark_far", Strip(50, 50, 4, [](int f) {
               return DrawFrame(50, 50, [f](cairo_t* cr) { Spark(cr, f, Rgb{120, 220, 255}); });
             }));
  WriteKeyed(out, "spark_near", Strip(40, 40, 4, [](int f) {
               return DrawFrame(40, 40, [f](cairo_t* cr) { Spark(cr, f, Rgb{255, 200, 80}); });
             }));
}

}  // namespace korvane_play
