// The perspective sprite draws, pixel by pixel on a tiny picture, the glow sprites and the
// whole-degree angle lookups.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "shooter/shell/back_buffer.h"
#include "shooter/world/angles.h"
#include "shooter/world/glow_sprites.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

constexpr std::uint16_t kGround = 0x1234;

// Two 4 x 2 frames side by side; pixel (c, r) of the picture is 0x100 x r + c, and
// column 1 of frame 1 row 0 is the key colour.
std::array<std::uint16_t, 16> Picture() {
  std::array<std::uint16_t, 16> p{};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 8; ++c) p[static_cast<std::size_t>(r * 8 + c)] = static_cast<std::uint16_t>(0x100 * r + c);
  }
  p[5] = kKeyColor;
  return p;
}

class SpriteDrawTest : public WorldTest {
 protected:
  SpriteDrawTest() : picture(Picture()) {
    // With the vanishing point at the origin and the focal length equal to the depth,
    // screen positions are world positions.
    gPlayView.vanishX = 0;
    gPlayView.vanishY = 0;
    gPlayView.focal = 500;
    for (std::uint16_t& p : gBackBuffer) p = kGround;
    sprite.x = 0;
    sprite.y = 0;
    sprite.z = 500;
    sprite.width = 9;   // columns 0 to 7: twice the frame's width
    sprite.height = 5;  // rows 0 to 3
    sprite.keyColour = kKeyColor;
    sprite.SetImage(picture.data(), 0, 0, 8, 2);
    sprite.frameWidth = 4;
    sprite.frameCount = 2;
    sprite.SetSurface(gBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
  }
  static std::uint16_t At(int x, int y) { return gBackBuffer[y * kScreenWidth + x]; }
  std::array<std::uint16_t, 16> picture;
  GameObject sprite;
};

TEST_F(SpriteDrawTest, AFrameScalesIntoItsProjectedBoxLeavingTheRightAndBottomEdgesOut) {
  sprite.DrawFrame(kDrawCopy, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), 0x100 * (y / 2) + x / 2) << x << "," << y;
  }
  EXPECT_EQ(At(8, 0), kGround);
  EXPECT_EQ(At(0, 4), kGround);
}

TEST_F(SpriteDrawTest, FramesStartAtTheirColumnAndSkipTheKey) {
  sprite.DrawFrame(kDrawCopy, 1);
  EXPECT_EQ(At(0, 0), 4);
  EXPECT_EQ(At(2, 0), kGround);  // the key pixel
  EXPECT_EQ(At(3, 0), kGround);
  EXPECT_EQ(At(4, 0), 6);
  EXPECT_EQ(At(2, 2), 0x105);
}

TEST_F(SpriteDrawTest, ModesBlendPaintWhiteAndPaintRed) {
  sprite.DrawFrame(kDrawBlend, 0);
  EXPECT_EQ(At(2, 2), ((0x101 & 0xF7DE) >> 1) + ((kGround >> 1) & 0x7BEF));
  sprite.DrawFrame(kDrawWhite, 0);
  EXPECT_EQ(At(2, 2), kWhite);
  sprite.DrawRedSilhouette(1);
  EXPECT_EQ(At(0, 0), kRedSilhouette);
  EXPECT_EQ(At(2, 0), kWhite);  // the key pixel of frame 1 leaves the white of before
  for (int y = 0; y < 4; ++y) gBackBuffer[y * kScreenWidth] = kGround;
  sprite.DrawFrame(7, 0);  // an unknown mode draws nothing
  EXPECT_EQ(At(0, 0), kGround);
}

TEST_F(SpriteDrawTest, ClippingAtTheLeftAndRightEdgesShowsTheMatchingSourceColumns) {
  sprite.x = -4;  // columns -4 to 3: the visible half starts at source column 2
  sprite.DrawFrame(kDrawCopy, 0);
  EXPECT_EQ(At(0, 0), 2);
  EXPECT_EQ(At(1, 0), 2);
  EXPECT_EQ(At(2, 0), 3);
  EXPECT_EQ(At(3, 0), 3);
  EXPECT_EQ(At(4, 0), kGround);
  sprite.x = kScreenWidth - 4;  // columns 236 to 243: the visible half ends at source column 1
  sprite.DrawFrame(kDrawCopy, 0);
  EXPECT_EQ(At(236, 1), 0);
  EXPECT_EQ(At(238, 1), 1);
  EXPECT_EQ(At(239, 1), 1);
}

TEST_F(SpriteDrawTest, NothingIsDrawnForAMissingFrameAFlatBoxOrAMissingPicture) {
  struct Case {
    const char* what;
    void (*change)(GameObject&);
    std::int32_t frame;
  };
  const Case cases[] = {
      {"frame past the count", [](GameObject&) {}, 2},
      {"negative frame", [](GameObject&) {}, -1},
      {"one column wide", [](GameObject& s) { s.width = 1; }, 0},
      {"one row high", [](GameObject& s) { s.height = 1; }, 0},
      {"frame past the picture", [](GameObject& s) { s.frameCount = 3; }, 2},
      {"no picture", [](GameObject& s) { s.image.pixels = nullptr; }, 0},
      {"no surface", [](GameObject& s) { s.surfacePixels = nullptr; }, 0},
      {"wholly off the screen", [](GameObject& s) { s.x = -20; }, 0},
  };
  for (const Case& c : cases) {
    GameObject s = sprite;
    c.change(s);
    s.DrawFrame(kDrawCopy, c.frame);
    s.DrawRedSilhouette(c.frame);
    bool untouched = true;
    for (std::uint16_t p : gBackBuffer) untouched = untouched && p == kGround;
    EXPECT_TRUE(untouched) << c.what;
  }
}

TEST_F(SpriteDrawTest, TheWholeImageDrawsAcrossBothFrames) {
  sprite.width = 17;  // 16 columns for the 8 of the picture
  sprite.DrawImage(kDrawCopy);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(8, 0), 4);
  EXPECT_EQ(At(15, 3), 0x107);
}

TEST_F(SpriteDrawTest, ProjectionTruncatesTowardZeroAndDepthZeroGivesZero) {
  gPlayView.vanishX = 120;
  gPlayView.focal = 100;
  EXPECT_EQ(ProjectX(125, 300), 121);  // 120 + 500 / 300
  EXPECT_EQ(ProjectX(115, 300), 119);  // 120 - 500 / 300, toward zero
  EXPECT_EQ(ProjectX(500, 0), 0);
}

TEST(GlowSpritesTest, CirclesReachTheirLastRowAndColumnInsideTheirBuffers) {
  MakeGlowSprites();
  struct Case {
    int sprite, i, j;
    std::uint16_t colour;
  };
  const Case cases[] = {
      {0, 30, 0, 0x125A}, {0, 60, 30, 0x125A}, {0, 0, 0, 0},  // r² 900 < 901 at the edges; the corner is out
      {1, 25, 0, 0x1AFB}, {1, 25, 25, 0x239C},                  // rim at r² 625, core
      {2, 20, 0, 0x347D}, {2, 40, 20, 0x347D}, {2, 20, 20, 0x455E},  // r² 400 is inside
      {3, 15, 0, 0x661E}, {3, 15, 15, 0x86FF},
      {4, 10, 0, 0xBF5E}, {4, 10, 20, 0xBF5E}, {4, 10, 10, 0xFFFF},
      {5, 50, 100, 0xFFFF}, {5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GlowSprite& s = gGlowSprites[static_cast<std::size_t>(c.sprite)];
    ASSERT_EQ(s.pixels.size(), static_cast<std::size_t>(s.pitch() * s.pitch()));
    EXPECT_EQ(s.pixels[static_cast<std::size_t>(c.j * s.pitch() + c.i)], c.colour)
        << "sprite " << c.sprite + 1 << " at " << c.i << "," << c.j;
  }
  EXPECT_EQ(gGlowSprites[5].pitch(), 101);
}

}  // namespace
}  // namespace korvane::testing

namespace korvane::testing {
namespace {

TEST(AnglesTest, AnyWholeDegreeFindsItsTurnInTheTable) {
  FillSineCosineTable();
  struct Case {
    std::int32_t degrees, same;
  };
  for (const Case& c : {Case{-6, 354}, Case{-360, 0}, Case{360, 0}, Case{725, 5}, Case{-725, 355}, Case{359, 359}}) {
    EXPECT_EQ(NormalizeDegrees(c.degrees), c.same);
    EXPECT_EQ(CosDeg(c.degrees), CosineOf(c.same)) << c.degrees;
    EXPECT_EQ(SinDeg(c.degrees), SineOf(c.same)) << c.degrees;
  }
  EXPECT_LT(SinDeg(-90), 0);
}

}  // namespace
}  // namespace korvane::testing
