// The background particles: where each stage gives them birth, their fall toward the
// viewer and the spin of two stages, and which of them are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/particles.h"
#include "fixture_pictures.h"

namespace korvane::testing {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() {
    FillSineCosineTable();
    gPlayView = {};
    gGameProgress = {};
    // The member device_ is built before this body runs, so the seed reaches the run-time that the
    // tests draw from. The fixed seed makes each run see the same particles.
    handheld::crt::srand(11);
  }
  ~ParticlesTest() override {
    gPlayView = {};
    gGameProgress = {};
  }

 private:
  FixturePictures device_{{}};  // the device whose run-time draws the random numbers
};

struct Range {
  std::int32_t low, high;  // both included
};

// What one stage must give. Positions are in world units; colours are raw RGB565 channel values,
// so red and blue can reach 31 and green 63.
struct BirthCase {
  std::int32_t stage;
  std::int32_t speed;
  Range y, z, red, green, blue;
};

// Red needs no mask, as the shift leaves only the top five of the 16 bits.
std::int32_t Red(std::uint16_t c) { return c >> 11; }
std::int32_t Green(std::uint16_t c) { return (c >> 5) & 63; }
std::int32_t Blue(std::uint16_t c) { return c & 31; }

TEST_F(ParticlesTest, EachStageGivesBirthInItsOwnRangesAndColours) {
  const BirthCase cases[] = {
      {0, 380, {310, 310}, {9200, 13799}, {10, 10}, {22, 53}, {25, 31}},
      {1, 400, {310, 310}, {4600, 9199}, {23, 30}, {43, 57}, {18, 25}},
      {2, 350, {-200, 399}, {2300, 4599}, {24, 30}, {35, 47}, {12, 17}},
      {3, 680, {-400, 599}, {9200, 13799}, {15, 16}, {40, 58}, {25, 31}},
      {4, 480, {-400, 599}, {9200, 13799}, {25, 31}, {40, 58}, {15, 16}},
      {5, 480, {-400, 599}, {9200, 13799}, {25, 31}, {40, 58}, {15, 16}},
      {6, 400, {-400, 599}, {9200, 13799}, {12, 28}, {24, 56}, {15, 31}},
      {7, 400, {-400, 599}, {9200, 13799}, {0, 15}, {0, 63}, {0, 31}},
  };
  for (const BirthCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage);
    gGameProgress.stageIndex = c.stage;
    int onStreet = 0;
    for (std::int32_t i = 0; i < kParticleCapacity; ++i) {
      // Besides placing the particle, this sets the shared gParticleSpeed for the current stage,
      // which MoveParticles later uses.
      RespawnParticle(i);
      const Particle& p = gParticles[static_cast<std::size_t>(i)];
      // At birth the previous position equals the current one. Drawing joins the two, so a
      // leftover position would draw a streak from where the old particle died.
      const Particle& before = gPreviousParticles[static_cast<std::size_t>(i)];
      EXPECT_EQ(gParticleSpeed, c.speed);
      EXPECT_EQ((std::array<std::int32_t, 4>{p.x, p.y, p.z, p.colour}),
                (std::array<std::int32_t, 4>{before.x, before.y, before.z, before.colour}));
      EXPECT_TRUE(p.x >= -800 && p.x <= 999) << p.x;
      EXPECT_TRUE(p.y >= c.y.low && p.y <= c.y.high) << p.y;
      EXPECT_TRUE(p.z >= c.z.low && p.z <= c.z.high) << p.z;
      EXPECT_TRUE(Red(p.colour) >= c.red.low && Red(p.colour) <= c.red.high) << p.colour;
      EXPECT_TRUE(Green(p.colour) >= c.green.low && Green(p.colour) <= c.green.high) << p.colour;
      EXPECT_TRUE(Blue(p.colour) >= c.blue.low && Blue(p.colour) <= c.blue.high) << p.colour;
      if (p.y == 310) ++onStreet;
    }
    // The city's particles lie on the street about half the time.
    if (c.stage == 2) {
      // With 300 particles an even split gives about 150, and the bounds leave 50 either way. The
      // range of y also holds 310, so a few of the others can land there by chance.
      EXPECT_TRUE(onStreet > 100 && onStreet < 200) << onStreet;
    }
  }
}

TEST_F(ParticlesTest, TheStageStartSpreadsThemOverDepths) {
  gGameProgress.stageIndex = 0;
  SetUpParticles();
  // The range starts far nearer than the 9200 at which this stage's births begin, so the opening
  // frames have particles at all distances and not just a distant front.
  for (const Particle& p : gParticles) EXPECT_TRUE(p.z >= 2300 && p.z <= 11499) << p.z;
}

TEST_F(ParticlesTest, TheSpinningStagesTurnFourDegreesAboutTheVanishingPointEachTick) {
  struct Case {
    std::int32_t stage;
    std::array<std::int32_t, 3> after;
  };
  // cos 4 = 32688, sin 4 = 2285: (220, 155) goes to (120 + 99, 155 + 6).
  const Case cases[] = {{4, {219, 161, 5000 - 480}}, {7, {219, 161, 5000 - 400}}, {0, {220, 155, 5000 - 380}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage);
    gGameProgress.stageIndex = c.stage;
    // Called for its side effect: it sets the stage's speed. The particle it makes is overwritten
    // on the next line, and without the call the move would use the speed of the previous case.
    RespawnParticle(0);
    gParticles[0] = {220, 155, 5000, 0x1234};
    gPlayView.particleCount = 100;
    MoveParticles();
    // The table is scaled by 32768, so 100 * 32688 / 32768 = 99.8 and 100 * 2285 / 32768 = 6.97
    // are cut to 99 and 6. Stage 0 keeps its x and y and only loses its speed in depth.
    EXPECT_EQ((std::array{gParticles[0].x, gParticles[0].y, gParticles[0].z}), c.after);
    // The move saves the old position before it changes anything, which gives the drawing its
    // tail.
    EXPECT_EQ((std::array{gPreviousParticles[0].x, gPreviousParticles[0].y, gPreviousParticles[0].z}),
              (std::array{220, 155, 5000}));
  }
}

TEST_F(ParticlesTest, OnlyParticlesNearerThan300AreBornAgain) {
  gGameProgress.stageIndex = 3;
  gPlayView.particleCount = 100;
  gParticles[0] = {0, 0, 299, 0};
  gParticles[1] = {0, 0, 300, 0};
  RespawnParticles();
  // Births in stage 3 start at 9200, so a depth of at least that proves a rebirth, while 300
  // itself is left alone.
  EXPECT_GE(gParticles[0].z, 9200);
  EXPECT_EQ(gParticles[1].z, 300);
}

TEST_F(ParticlesTest, TheCountIsLimitedToTheArrays) {
  gGameProgress.stageIndex = 4;
  const std::int32_t counts[] = {100000, 301, -5};
  const std::int32_t limited[] = {300, 300, 0};
  for (int i = 0; i < 3; ++i) {
    gPlayView.particleCount = counts[i];
    EXPECT_EQ(ActiveParticleCount(), limited[i]);
    // A depth below 300 makes every particle within the count due for rebirth, so the respawn pass
    // has to write to each of those slots as well.
    for (Particle& p : gParticles) p.z = 100;
    // Passes over the whole arrays and no further (the sanitizers watch the rest).
    MoveParticles();
    // The move has just brought these particles nearer still, and the respawn gives them a valid
    // distance again before they are drawn.
    RespawnParticles();
    DrawParticles();
  }
}

// A frame of particles alone: every one straight ahead, the first visible.
std::vector<std::uint16_t> DrawnWith(std::int32_t stage, std::int32_t count, std::int32_t visible) {
  gGameProgress.stageIndex = stage;
  gPlayView.particleCount = count;
  gPlayView.focal = 600;
  for (std::int32_t i = 0; i < kParticleCapacity; ++i) {
    // At x = 90000 the others lie far off the side of the screen, so a lit pixel can only come
    // from the chosen particle.
    const bool shown = i == visible;
    gParticles[static_cast<std::size_t>(i)] = {shown ? 150 : 90000, 200, 2000, 0xFFFF};
    gPreviousParticles[static_cast<std::size_t>(i)] = {shown ? 150 : 90000, 200, 2400, 0xFFFF};
  }
  std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), std::uint16_t{0});
  DrawParticles();
  // Returns a copy, so the result stays valid when the next call clears the back buffer.
  return {std::begin(gBackBuffer), std::end(gBackBuffer)};
}

bool Drawn(const std::vector<std::uint16_t>& frame) {
  // The frame was cleared to 0 and the particles are white, so one non-zero pixel is enough.
  return std::any_of(frame.begin(), frame.end(), [](std::uint16_t p) { return p != 0; });
}

TEST_F(ParticlesTest, WhichParticlesAreDrawn) {
  EXPECT_TRUE(Drawn(DrawnWith(0, 300, 250)));
  EXPECT_FALSE(Drawn(DrawnWith(0, 100, 250)));  // beyond the count
  EXPECT_FALSE(Drawn(DrawnWith(5, 300, 0)));    // the stage by Jupiter draws none
  EXPECT_TRUE(Drawn(DrawnWith(6, 300, 101)));   // the fortress only its first 102
  EXPECT_FALSE(Drawn(DrawnWith(6, 300, 102)));
  // Index 99 is the last one within a count of 100: below the fortress's 102, the count is the
  // limit that applies.
  EXPECT_TRUE(Drawn(DrawnWith(6, 100, 99)));
}

TEST_F(ParticlesTest, AParticleWhoseHeadIsOffScreenIsNotDrawn) {
  gGameProgress.stageIndex = 1;
  // A count of 1 limits the drawing to slot 0, so whatever earlier tests left in the other slots
  // does not matter.
  gPlayView.particleCount = 1;
  gPlayView.focal = 600;
  // Its head projects to column 0: the tail would still be on screen.
  gParticles[0] = {120 - 500, 200, 2000, 0xFFFF};
  gPreviousParticles[0] = {120 - 100, 200, 2400, 0xFFFF};
  std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), std::uint16_t{0});
  DrawParticles();
  // A fully black frame shows that the head alone decides: the streak is dropped whole, not
  // clipped to the part that would be visible.
  EXPECT_TRUE(std::all_of(std::begin(gBackBuffer), std::end(gBackBuffer), [](std::uint16_t p) { return p == 0; }));
}

}  // namespace
}  // namespace korvane::testing
