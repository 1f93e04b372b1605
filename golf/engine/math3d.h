// The golf engine's small math kit: a float 3-vector, the motion state that the ball, the
// camera and each seat's stored ball share, a 4 x 4 float matrix for row vectors with
// rotations by whole degrees, and the sine and cosine tables that every rotation and
// direction looks up.
//
// Floats hold the state; constants are doubles, so an expression such as `v - 0.071` is
// worked in double precision and rounded back to float when stored. The tables take pi
// as 3.141592, so the cosine of 90 degrees is a small positive number, not 0.
#pragma once

#include <cstdint>

namespace teevale2 {

// y is height; x and z span the ground. Units are hole-model units.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Angles are degrees: pitch, yaw, roll (yaw 0 points along +z, 90 along +x). Velocity is
// in units per tick.
struct MotionState {
  Vec3 position;
  Vec3 angles;
  Vec3 velocity;
};

inline constexpr double kPi = 3.141592;
inline constexpr int kDegrees = 360;

extern float CosineTable[kDegrees];
extern float SineTable[kDegrees];

// Fills both tables (called once, before anything rotates).
void BuildSinCosTables();

// The table index of an angle: truncated toward zero, then wrapped into 0 to 359 (angles
// below -360 too). A non-finite or absurdly large angle gives 0.
int WholeDegree(double degrees);

inline float CosOf(double degrees) { return CosineTable[WholeDegree(degrees)]; }
inline float SinOf(double degrees) { return SineTable[WholeDegree(degrees)]; }

// The yaw in [0, 360) that points from the origin along (dx, dz): 0 for +z, 90 for +x.
float DirectionAngle(float dx, float dz);

// 1 for 2, 2 for 4, ... 8 for 256; 0 for anything else.
int Log2OfPowerOfTwo(int n);

// Row-major, for row vectors multiplied on the left: x' = x m0 + y m4 + z m8 + m12, and so
// on; the translation sits in elements 12, 13, 14. Every operation multiplies on the
// right (this = this x R), so operations apply to a point in the order they are called.
struct Matrix4 {

  Matrix4() { SetIdentity(); }

  void SetIdentity();
  void RotateX(float degrees);
  void RotateY(float degrees);
  void RotateZ(float degrees);
  void Translate(float x, float y, float z);
  // this = this x other; `other` may be this matrix itself.
  void Multiply(const Matrix4& other);

  Vec3 Apply(const Vec3& p) const;

  float m[16];
};

}  // namespace teevale2
