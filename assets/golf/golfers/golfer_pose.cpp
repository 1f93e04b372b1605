#include "golfer_pose.h"

#include <algorithm>
#include <cmath>

namespace golfers {

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Length(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kArm = 20;  // upper arm and forearm

V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Unit(V3 a) {
  double l = Length(a);
  return l > 0 ? a * (1 / l) : a;
}

// `v` turned by `degrees` about the unit axis `k`.
V3 Turn(V3 v, V3 k, double degrees) {
  double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
double Ramp(double from, double to, double t) { return Smooth((t - from) / (to - from)); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
V3 Lerp(V3 a, V3 b, double t) { return a + (b - a) * t; }

// The elbow of an arm from shoulder to hands, bent towards `pole` when the hands are
// nearer than the arm's full reach.
V3 Elbow(V3 shoulder, V3 hands, V3 pole) {
  V3 reach = hands - shoulder;
  double d = Length(reach);
  V3 middle = shoulder + reach * 0.5;
  if (d >= 2 * kArm || d == 0) return middle;
  V3 along = reach * (1 / d);
  V3 side = Unit(pole - along * Dot(pole, along));
  return middle + side * std::sqrt(kArm * kArm - d * d / 4);
}

// The body's frame at address, before any turn.
struct Stance {
  double footX, footHalf;  // feet apart along the target line
  V3 knee, hip, shoulders; // right-side knee and hip, and the shoulders' centre
  double hipHalf, shoulderHalf;
  V3 hands, clubHead;
};

// Turns the body and puts the hands and club where the swing has them.
struct Motion {
  double swing = 0;      // hands round the shoulders in the swing plane, degrees (+ back)
  double cock = 0;       // the club's extra turn at the wrists
  double shoulderTurn = 0;
  double hipTurn = 0;
  double shift = 0;      // weight towards the target
  double finish = 0;     // 0 to 1: standing up, right knee in, right heel up
};

Pose Build(const Stance& s, const Motion& m) {
  Pose p;
  V3 pelvis{s.hip.x, s.hip.y, m.shift};
  V3 chest = s.shoulders;
  // Standing up at the finish: the spine comes upright over the hips.
  chest = Lerp(chest, V3{pelvis.x + 4, s.shoulders.y + 6, pelvis.z + 2}, m.finish);
  V3 spine = Unit(chest - pelvis);
  for (int side = 0; side < 2; ++side) {
    double z = side == 0 ? -1 : 1;
    p.hip[side] = pelvis + Turn(V3{0, 0, z * s.hipHalf}, spine, m.hipTurn);
    p.shoulder[side] = chest + Turn(V3{0, 0, z * s.shoulderHalf}, spine, m.shoulderTurn);
    p.ankle[side] = V3{s.footX, 3, z * s.footHalf};
    p.knee[side] = V3{s.knee.x, s.knee.y, z * s.footHalf + m.shift * 0.5};
  }
  // The finish: the right knee comes in to the left, the right foot up on its toe, the
  // left leg straight.
  p.knee[0] = Lerp(p.knee[0], V3{s.knee.x + 6, s.knee.y - 3, s.footHalf * 0.2}, m.finish);
  p.ankle[0] = Lerp(p.ankle[0], V3{s.footX - 2, 8, -s.footHalf * 0.6}, m.finish);
  p.knee[1] = Lerp(p.knee[1], V3{s.footX - 1, s.knee.y + 2, s.footHalf}, m.finish);
  p.heelLift = m.finish;
  p.headTurn = m.finish;

  // The swing plane holds the line from the shoulders to the ball and the target line.
  V3 centre = s.shoulders;
  V3 down = Unit(V3{} - centre);
  V3 normal = Unit(Cross(down, V3{0, 0, 1}));
  p.hands = centre + Turn(s.hands - centre, normal, -m.swing);
  p.clubHead = p.hands + Turn(s.clubHead - s.hands, normal, -(m.swing + m.cock));
  for (int side = 0; side < 2; ++side) p.elbow[side] = Elbow(p.shoulder[side], p.hands, V3{-0.3, -1, side == 0 ? -0.4 : 0.2});
  // The head stays down through the strike, then rises with the spine to watch the ball.
  p.head = chest + spine * 12 + V3{6 * (1 - m.finish) + 2, 0, 0};
  return p;
}

const Stance kSwingStance{-30, 9, {-25, 26, 0}, {-36, 50, 0}, {-21, 79, 0}, 7, 11, {-11, 44, 2}, {0.5, 1, -2}};
const Stance kPuttStance{-21, 6, {-18, 25, 0}, {-27, 48, 0}, {-14, 79, 0}, 6, 10, {-5, 39, 0}, {0.5, 1, -2.5}};

}  // namespace

Pose SwingPose(int frame) {
  Motion m;
  if (frame <= 17) {
    // The backswing, slow from the ball, the wrists setting on the way up.
    double t = frame / 17.0;
    double e = Smooth(t) * 0.7 + t * 0.3;
    m.swing = 138 * e;
    m.cock = 92 * Ramp(0.25, 0.95, t);
    m.shoulderTurn = 88 * e;
    m.hipTurn = 42 * e;
  } else if (frame <= 25) {
    // The downswing gathers speed; the wrists hold their angle, then release at the ball.
    double t = (frame - 17) / 8.0;
    m.swing = 138 * (1 - t * t);
    m.cock = 92 * (1 - Ramp(0.5, 1, t));
    m.shoulderTurn = Lerp(88, -8, Smooth(t));
    m.hipTurn = Lerp(42, -35, Smooth(t * 1.2));
    m.shift = 4 * Smooth(t);
  } else {
    // The follow-through to a high finish facing the target.
    double t = (frame - 25) / 7.0;
    double e = 1 - std::pow(1 - t, 1.4);
    m.swing = -165 * e;
    m.cock = -120 * Ramp(0, 0.6, t);
    m.shoulderTurn = Lerp(-8, -100, e);
    m.hipTurn = Lerp(-35, -80, e);
    m.shift = 4 + 3 * e;
    m.finish = Ramp(0.1, 1, t);
  }
  return Build(kSwingStance, m);
}

Pose PuttPose(int frame) {
  // A pendulum from the shoulders: back, through the ball at frame 8, and on.
  static const double kSwing[12] = {0, 3, 7, 11, 14, 15, 12, 6, 0, -6, -12, -16};
  Motion m;
  m.swing = kSwing[std::clamp(frame, 0, 11)];
  m.shoulderTurn = m.swing * 0.9;
  return Build(kPuttStance, m);
}

Projected Project(V3 p) {
  // The camera is turned a little about the ball, so that the target line runs away to
  // the right and a club swung back along it still shows; then a mild perspective.
  constexpr double kYaw = 24 * kPi / 180, kDistance = 320, kHeight = 150;
  double x = p.x * std::cos(kYaw) + p.z * std::sin(kYaw);
  double z = -p.x * std::sin(kYaw) + p.z * std::cos(kYaw);
  double scale = kDistance / (kDistance + z);
  return {x * scale, (kHeight - p.y) * scale - kHeight, z};
}

}  // namespace golfers
