/*
 * Fills whole-degree sine and cosine tables and composes 4 x 4 matrices from them.
 * BuildSinCosTables has to run before any rotation: until then both tables hold zeros and a
 * rotation would flatten the two axes it turns. Each rotation and Translate writes one elementary
 * matrix as rows and hands it to Multiply, which alone decides the order of composition. Angles
 * reach the tables through WholeDegree, so a rotation by 0.9 degrees changes nothing.
 */
#include "golf/engine/math3d.h"

#include <cmath>

namespace teevale2 {

float CosineTable[kDegrees];
float SineTable[kDegrees];

void BuildSinCosTables() {
  for (int i = 0; i < kDegrees; ++i) {
    const double radians = i * kPi / 180;
    CosineTable[i] = static_cast<float>(std::cos(radians));
    SineTable[i] = static_cast<float>(std::sin(radians));
  }
}

int WholeDegree(double degrees) {
  // Tested before the cast, because converting a double that does not fit an int is undefined.
  if (!std::isfinite(degrees) || std::fabs(degrees) > 1e9) return 0;
  const int whole = static_cast<int>(degrees);
  // The remainder keeps the sign of the dividend, hence the second wrap: -30 gives -30 + 360 =
  // 330, and 725 gives 5.
  return ((whole % kDegrees) + kDegrees) % kDegrees;
}

float DirectionAngle(float dx, float dz) {
  const float t = -static_cast<float>(std::atan2(static_cast<double>(dz), static_cast<double>(dx)));
  float angle = static_cast<float>(t * 180.0 / kPi + 90.0);
  // pi taken as 3.141592 leaves directions that are whole degrees a hair short of them
  // ((0, 1) would give 359.99997, (-1, 0) 269.99994), and a whole-degree lookup would
  // then turn a shot straight up the hole by a degree: such angles are the whole degree.
  const float nearest = std::round(angle);
  if (std::fabs(angle - nearest) < 0.001f) angle = nearest;
  // The raw angle runs from about -90 to 270, so one wrap is enough. Snapping comes first, so that
  // -0.00003 becomes 0 and not 359.99997.
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

int Log2OfPowerOfTwo(int n) {
  for (int shift = 1; shift <= 8; ++shift) {
    if (n == 1 << shift) return shift;
  }
  return 0;
}

void Matrix4::SetIdentity() {
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

namespace {

Matrix4 FromRows(const float (&rows)[16]) {
  Matrix4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = rows[i];
  return r;
}

}  // namespace

void Matrix4::RotateX(float degrees) {
  const int a = WholeDegree(degrees);
  const float c = CosineTable[a], s = SineTable[a];
  Multiply(FromRows({1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}));
}

void Matrix4::RotateY(float degrees) {
  const int a = WholeDegree(degrees);
  const float c = CosineTable[a], s = SineTable[a];
  Multiply(FromRows({c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}));
}

void Matrix4::RotateZ(float degrees) {
  const int a = WholeDegree(degrees);
  const float c = CosineTable[a], s = SineTable[a];
  Multiply(FromRows({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

void Matrix4::Translate(float x, float y, float z) {
  Multiply(FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}));
}

void Matrix4::Multiply(const Matrix4& other) {
  // The result is gathered apart from m, since m is still being read and may also be `other`.
  float product[16];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[4 * r + k] * other.m[4 * k + c];
      product[4 * r + c] = sum;
    }
  }
  for (int i = 0; i < 16; ++i) m[i] = product[i];
}

Vec3 Matrix4::Apply(const Vec3& p) const {
  return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
          p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

}  // namespace teevale2
