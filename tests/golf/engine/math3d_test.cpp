/*
 * Pins down the rounding, wrapping and ordering rules of the 3D maths. The sine and cosine tables
 * are shared and must be built before anything reads them, which the fixture does for each test.
 * Many checks ask for exact equality, so a more precise formula could fail them.
 */
#include "golf/engine/math3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace teevale2 {
namespace {

class Math3dTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildSinCosTables(); }
};

TEST_F(Math3dTest, DirectionAngleGivesTheYawAlongAGroundVector) {
  // The axis directions come out exact although the tables' pi is 3.141592.
  const struct {
    float dx, dz, degrees;
  } cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {0, 0, 90}, {5, 5, 45}, {-3, 3, 315}};
  for (const auto& c : cases) EXPECT_EQ(DirectionAngle(c.dx, c.dz), c.degrees) << c.dx << ", " << c.dz;
  // Elsewhere the angle is the formula's: not a whole degree.
  const float a = DirectionAngle(1, 2);
  EXPECT_NEAR(a, 26.565, 0.001);
  EXPECT_NE(a, 26.0f);
}

// Truncating first is what sends -0.5 to 0, where flooring would give 359. -725 wraps by three
// turns to 355, and 1e12, too large for an int, gives 0.
TEST_F(Math3dTest, WholeDegreeTruncatesThenWraps) {
  const struct {
    double angle;
    int index;
  } cases[] = {{90.7, 90}, {0.7, 0}, {-30, 330}, {-0.5, 0}, {359.9, 359}, {360, 0}, {-360, 0}, {-725, 355}, {1e12, 0}};
  for (const auto& c : cases) EXPECT_EQ(WholeDegree(c.angle), c.index) << c.angle;
}

TEST_F(Math3dTest, TablesTakePiAs3141592) {
  EXPECT_EQ(SineTable[90], 1.0f);
  // With the short pi, 90 degrees falls about 3.27e-7 short of the right angle, and that is the
  // cosine left over.
  EXPECT_GT(CosineTable[90], 3.2e-7f);
  EXPECT_LT(CosineTable[90], 3.4e-7f);
  EXPECT_EQ(CosineTable[0], 1.0f);
  EXPECT_EQ(SineTable[30], static_cast<float>(std::sin(30 * 3.141592 / 180)));
}

TEST_F(Math3dTest, OperationsApplyToAPointInTheOrderCalled) {
  // Translate first, turn second: (0, 0, 20) moves to (0, 0, 10), then turns to +x.
  Matrix4 m;
  m.Translate(0, 0, -10);
  m.RotateY(90);
  const Vec3 p = m.Apply({0, 0, 20});
  // The opposite order would turn the point to (20, 0, 0) first and end at (20, 0, -10).
  EXPECT_FLOAT_EQ(p.x, 10);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // RotateY by 90.7 is the 90-degree turn.
  Matrix4 a, b;
  a.RotateY(90.7f);
  b.RotateY(90);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i], b.m[i]);
}

TEST_F(Math3dTest, MultiplyMayTakeTheMatrixItself) {
  Matrix4 m;
  m.Translate(1, 2, 3);
  // Doubles the translation. Writing results straight into the matrix would corrupt elements still
  // to be read.
  m.Multiply(m);
  EXPECT_EQ(m.m[12], 2);
  EXPECT_EQ(m.m[13], 4);
  EXPECT_EQ(m.m[14], 6);
  EXPECT_EQ(m.m[15], 1);
}

TEST_F(Math3dTest, Log2OfPowerOfTwo) {
  // 512 is a power of two but gives 0, as 1 and the invalid inputs do, so a result of 0 does not
  // tell them apart.
  const int expected[][2] = {{2, 1}, {4, 2}, {32, 5}, {256, 8}, {1, 0}, {3, 0}, {512, 0}, {0, 0}, {-2, 0}};
  for (const auto& e : expected) EXPECT_EQ(Log2OfPowerOfTwo(e[0]), e[1]) << e[0];
}

}  // namespace
}  // namespace teevale2
