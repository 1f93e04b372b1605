// The golfers drawn from their posed skeletons, and the swing gauge.
#include "golfer_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "golfer_pose.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"

namespace golfers {

namespace {

using teevale2_art::PackPicture;
using toolkit::Canvas;
using toolkit::Point;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;

Rgba A(Rgb c, int alpha = 255) { return Rgba{c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

// What tells the three golfers apart.
struct Look {
  Rgb shirt, trousers, skin, hair, shoes, cap;
  bool cap_ = false;      // a cap with a peak (else bare hair)
  bool skirt = false;     // a skirt over bare legs, a visor and a ponytail
  double scale = 1;
};
const Look kLooks[kCharacters] = {
    {{196, 44, 40}, {44, 54, 92}, {238, 188, 148}, {92, 58, 30}, {246, 246, 240}, {36, 46, 86}, true, false, 0.74},
    {{38, 118, 196}, {196, 174, 120}, {196, 140, 100}, {34, 26, 22}, {120, 72, 40}, {0, 0, 0}, false, false, 0.76},
    {{226, 86, 146}, {244, 244, 236}, {242, 196, 160}, {176, 112, 44}, {246, 246, 240}, {246, 246, 240}, false, true, 0.8},
};
constexpr Rgb kOutline{26, 30, 26};
constexpr Rgb kShaft{196, 198, 206};
constexpr Rgb kClubHead{64, 66, 76};
constexpr Rgb kGlove{248, 248, 244};

// A frame being drawn: model points to canvas points, and the parts sorted far to near.
class Painter {
 public:
  Painter(Canvas& canvas, const Look& look, double ballX, double ballY)
      : c_(canvas), look_(look), bx_(ballX), by_(ballY) {
    cairo_set_line_cap(c_.cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c_.cairo(), CAIRO_LINE_JOIN_ROUND);
  }
  Point At(V3 p) const {
    Projected q = Project(p * look_.scale);
    return {bx_ + q.x, by_ + q.y};
  }
  double Depth(V3 p) const { return Project(p).depth; }
  void Limb(V3 a, V3 b, double width, Rgb colour) { c_.DrawLine(At(a), At(b), {A(colour), width * look_.scale}); }
  void Dot(V3 p, double r, Rgb colour) {
    Point q = At(p);
    c_.FillEllipse(q.x, q.y, r, r, A(colour));
  }
  void Add(double depth, std::function<void()> draw) { parts_.push_back({depth, std::move(draw)}); }
  void Paint() {
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.depth > b.depth; });
    for (Part& part : parts_) part.draw();
  }
  Canvas& canvas() { return c_; }

 private:
  struct Part {
    double depth;
    std::function<void()> draw;
  };
  Canvas& c_;
  const Look& look_;
  double bx_, by_;
  std::vector<Part> parts_;
};

Rgb Far(Rgb c) { return toolkit::Shade(c, -0.22); }

void AddLeg(Painter& p, const Pose& pose, const Look& look, int side) {
  bool far = side == 1;
  Rgb trousers = far ? Far(look.trousers) : look.trousers;
  Rgb skin = far ? Far(look.skin) : look.skin;
  Rgb shoes = far ? Far(look.shoes) : look.shoes;
  V3 hip = pose.hip[side], knee = pose.knee[side], ankle = pose.ankle[side];
  p.Add(p.Depth(knee) + (far ? 2 : 0), [=, &p] {
    if (look.skirt) {
      p.Limb(hip, knee, 5.5, skin);
      p.Limb(knee, ankle, 4.5, skin);
      p.Limb(ankle + V3{0, 3, 0}, ankle + V3{0, 1, 0}, 4.5, kGlove);  // socks
    } else {
      p.Limb(hip, knee, 7.5, trousers);
      p.Limb(knee, ankle, 6, trousers);
    }
    // The shoe points at the ball; at the finish the right one stands on its toe.
    double lift = side == 0 ? pose.heelLift : 0;
    V3 toe = ankle + V3{6, -2 - lift * 3, 0};
    V3 heel = ankle + V3{-2, -1 + lift * 5, 0};
    p.Limb(heel, toe, 4, shoes);
  });
}

void AddArm(Painter& p, const Pose& pose, const Look& look, int side) {
  bool far = side == 1;
  Rgb shirt = far ? Far(look.shirt) : look.shirt;
  Rgb skin = far ? Far(look.skin) : look.skin;
  V3 shoulder = pose.shoulder[side], elbow = pose.elbow[side], hands = pose.hands;
  p.Add((p.Depth(shoulder) + p.Depth(hands)) / 2 - 1, [=, &p] {
    p.Limb(shoulder, shoulder + (elbow - shoulder) * 0.45, 6, shirt);  // short sleeve
    p.Limb(shoulder + (elbow - shoulder) * 0.4, elbow, 4.2, skin);
    p.Limb(elbow, hands, 4, skin);
    p.Dot(hands, 2.6, side == 1 ? kGlove : skin);
  });
}

void AddTorso(Painter& p, const Pose& pose, const Look& look) {
  V3 pelvis = (pose.hip[0] + pose.hip[1]) * 0.5;
  V3 chest = (pose.shoulder[0] + pose.shoulder[1]) * 0.5;
  p.Add(p.Depth(chest) + 0.5, [=, &p] {
    Rgb belly = look.skirt ? look.trousers : look.trousers;
    p.Limb(pose.hip[0], pose.hip[1], 11, belly);
    if (look.skirt) {
      // A skirt flaring from the hips over the upper legs.
      V3 thighR = pose.hip[0] + (pose.knee[0] - pose.hip[0]) * 0.45;
      V3 thighL = pose.hip[1] + (pose.knee[1] - pose.hip[1]) * 0.45;
      V3 outR = thighR + (thighR - thighL) * 0.25 + V3{-3, 0, 0};
      V3 outL = thighL + (thighL - thighR) * 0.25 + V3{3, 0, 0};
      std::vector<Point> skirt{p.At(pose.hip[0] + V3{-4, 2, 0}), p.At(pose.hip[1] + V3{4, 2, 0}), p.At(outL),
                               p.At(outR)};
      p.canvas().FillPolygon(skirt, A(look.trousers));
    }
    p.Limb(pelvis + (chest - pelvis) * 0.15, chest + (pelvis - chest) * 0.12, 15, look.shirt);
    p.Limb(pose.shoulder[0], pose.shoulder[1], 8, look.shirt);
    // The collar.
    p.Dot(chest + (pose.head - chest) * 0.35, 2.6, toolkit::Shade(look.shirt, 0.35));
  });
}

void AddHead(Painter& p, const Pose& pose, const Look& look) {
  V3 head = pose.head;
  // Facing the ball at address, up the line at the finish.
  V3 facing = V3{1, 0, 0} * (1 - pose.headTurn) + V3{0.2, 0.25, 1} * pose.headTurn;
  p.Add(p.Depth(head) - 3, [=, &p] {
    Point centre = p.At(head);
    Point front = p.At(head + facing * 6);
    double fx = front.x - centre.x, fy = front.y - centre.y;
    Canvas& c = p.canvas();
    if (look.skirt) {
      // The ponytail, behind the head.
      Point tail = p.At(head + facing * -7 + V3{0, -3, 0});
      c.FillEllipse(tail.x, tail.y, 3, 4.5, A(look.hair));
    }
    p.Limb(head + V3{0, -6, 0}, head + V3{0, -9, 0}, 4.5, look.skin);  // neck
    c.FillEllipse(centre.x, centre.y, 6.5 * 1.0, 7, A(look.skin));
    // Hair over the back and top, the face left bare.
    Point back = p.At(head + facing * -2.2 + V3{0, 1.6, 0});
    c.FillEllipse(back.x, back.y, 5.6, 5.6, A(look.hair));
    if (look.cap_ || look.skirt) {
      Point crown = p.At(head + V3{0, 3, 0} + facing * -0.5);
      if (look.cap_) c.FillEllipse(crown.x, crown.y, 6.6, 4.2, A(look.cap));
      Point peakFrom = p.At(head + V3{0, 3.5, 0});
      c.DrawLine(peakFrom, {peakFrom.x + fx * 1.55, peakFrom.y + fy * 1.55 + 0.5}, {A(look.cap), 2.5});
    }
    // An ear, and a nose on the side the golfer faces.
    c.FillEllipse(centre.x - fx * 0.1, centre.y + 0.5, 1.3, 1.8, A(toolkit::Shade(look.skin, -0.2)));
    c.FillEllipse(centre.x + fx, centre.y + fy + 1.5, 1.3, 1.3, A(look.skin));
  });
}

void AddClub(Painter& p, const Pose& pose, bool putter) {
  V3 hands = pose.hands, head = pose.clubHead;
  p.Add((p.Depth(hands) + p.Depth(head)) / 2 - 0.8, [=, &p] {
    Canvas& c = p.canvas();
    c.DrawLine(p.At(hands), p.At(head), {A(kShaft), 1.6});
    c.DrawLine(p.At(hands), p.At(hands + (head - hands) * 0.22), {A(kClubHead), 2.4});  // grip
    Point h = p.At(head);
    if (putter) {
      c.DrawLine({h.x - 1, h.y}, {h.x + 3, h.y}, {A(kClubHead), 3});
    } else {
      c.FillEllipse(h.x + 0.5, h.y, 2.8, 2.0, A(kClubHead));
    }
  });
}

RgbaImage DrawFrame(const Pose& pose, const Look& look, int width, int height, double ballX, double ballY,
                    bool putter) {
  Canvas canvas(width, height, toolkit::kTransparent);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  Painter p(canvas, look, ballX, ballY);
  for (int side = 0; side < 2; ++side) {
    AddLeg(p, pose, look, side);
    AddArm(p, pose, look, side);
  }
  AddTorso(p, pose, look);
  AddHead(p, pose, look);
  AddClub(p, pose, putter);
  p.Paint();
  RgbaImage image = canvas.ToImage();
  toolkit::HardenAlpha(image);
  toolkit::AddOutline(image, A(kOutline));
  return image;
}

// A frame drawn to its edge would be cut off on screen: the generator stops instead.
void CheckInside(const RgbaImage& image, const std::string& name) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      bool edge = x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1;
      if (edge && image.at(x, y).a >= 128) throw std::runtime_error(name + " reaches its edge");
    }
  }
}

// Frame sizes: room to the right of the ball for the finish, and below it for the feet.
constexpr int kRightRoom[2] = {44, 34};
constexpr int kFootRoom = 12;

const char* const kSwingStem[kCharacters] = {"golfer_1_00", "golfer00", "golfer_f00"};
const char* const kPuttStem[kCharacters] = {"golfer_1_", "golfer", "golfer_f_put00"};

}  // namespace

std::vector<PackPicture> GolferPictures() {
  std::vector<PackPicture> out;
  for (int character = 0; character < kCharacters; ++character) {
    for (int sequence = 0; sequence < 2; ++sequence) {
      bool putt = sequence == 1;
      int bx = kBallX[character][sequence], by = kBallY[character][sequence];
      int width = bx + kRightRoom[sequence], height = by + kFootRoom;
      int frames = putt ? kPuttFrames : kSwingFrames;
      for (int frame = 0; frame < frames; ++frame) {
        Pose pose = putt ? PuttPose(frame) : SwingPose(frame);
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d.txr", putt ? kPuttStem[character] : kSwingStem[character], frame);
        RgbaImage image = DrawFrame(pose, kLooks[character], width, height, bx, by, putt);
        CheckInside(image, name);
        out.push_back({name, 0, 0, std::move(image), true, false});
      }
    }
  }
  return out;
}

PackPicture GaugePicture() {
  constexpr int kWidth = 72, kHeight = 66;
  constexpr double cx = kWidth / 2 + 3, cy = kHeight / 2;
  Canvas c(kWidth, kHeight, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kSmooth);
  cairo_t* cr = c.cairo();
  // A dark dial; the game blends it half over the view.
  c.FillEllipse(cx, cy, 32, 32, A(Rgb{16, 36, 24}));
  c.StrokeEllipse(cx, cy, 31.5, 31.5, {A(Rgb{232, 196, 96}), 1});
  // The needle's track: from lower right round the bottom, the left and the top to upper
  // right (screen angle = needle + 30, y down).
  auto arc = [&](double from, double to, double radius, Rgb colour, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, (from + 30) * M_PI / 180, (to + 30) * M_PI / 180);
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  arc(0, 276, 26.5, Rgb{210, 222, 214}, 7);
  arc(0, 60, 26.5, Rgb{150, 164, 156}, 7);     // below power zero
  arc(240, 276, 26.5, Rgb{236, 150, 140}, 7);  // beyond full power
  // Marks across the track: power zero and the perfect strike (straight below), full
  // power (straight above), and every tenth of the power between.
  auto mark = [&](double needle, double inner, double outer, Rgb colour, double width) {
    double a = (needle + 30) * M_PI / 180;
    c.DrawLine({cx + std::cos(a) * inner, cy + std::sin(a) * inner}, {cx + std::cos(a) * outer, cy + std::sin(a) * outer},
               {A(colour), width});
  };
  for (int tenth = 1; tenth < 10; ++tenth) mark(60 + tenth * 18, 27.5, 30, Rgb{70, 90, 80}, 1);
  mark(60, 21, 31, Rgb{250, 214, 64}, 2);
  mark(240, 21, 31, Rgb{220, 40, 40}, 2);
  // The spin zones inside the ring: run on (top), stop (middle), back spin (bottom).
  c.SetEdges(toolkit::Edges::kCrisp);
  c.DrawLine({cx - 19, cy - 14.5}, {cx + 19, cy - 14.5}, {A(Rgb{110, 140, 120}), 1});
  c.DrawLine({cx - 19, cy + 11.5}, {cx + 19, cy + 11.5}, {A(Rgb{110, 140, 120}), 1});
  toolkit::TextStyle label{.font = toolkit::Font::kSansBold, .pixelSize = 8, .color = A(Rgb{240, 240, 232})};
  c.DrawText("RUN", cx, cy - 23, label, toolkit::Align::kCenter);
  c.DrawText("STOP", cx, cy - 6, label, toolkit::Align::kCenter);
  c.DrawText("BACK", cx, cy + 12, label, toolkit::Align::kCenter);
  RgbaImage image = c.ToImage();
  toolkit::HardenAlpha(image);
  return {"gauge.txr", 2, 196, std::move(image), false, false};
}

}  // namespace golfers
