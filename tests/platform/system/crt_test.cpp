/*
 * Checks two sources of random numbers: the sequence that rand and srand share, and the 32-bit
 * values of Random. Known or repeated sequences are compared value by value, so one extra or
 * missing draw shifts the rest and fails the test. Random's sequence begins anew with each
 * headless device, and SeedRandom restarts it in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/system/crt_state.h"
#include "handheld/crt.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using handheld::crt::rand;
using handheld::crt::srand;
using testing::HeadlessDeviceTest;

TEST_F(HeadlessDeviceTest, RandStartsAsIfSeededWithOneAndRepeatsAfterSrand) {
  const std::vector<int> seedOne = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  std::vector<int> unseeded;
  // These draws must come before the first srand, or the unseeded start would go untested.
  for (std::size_t i = 0; i < seedOne.size(); ++i) unseeded.push_back(rand());
  EXPECT_EQ(unseeded, seedOne);

  srand(1);
  for (int expected : seedOne) EXPECT_EQ(rand(), expected);

  // A game's own seed (the shooter's: minute, second and millisecond products) repeats too,
  // and every value stays within the handheld's 15 bits.
  srand(60u * 60u * 1000u);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(rand());
  srand(60u * 60u * 1000u);
  for (int value : first) {
    EXPECT_EQ(rand(), value);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, crt::kRandMax);
  }
}

std::vector<DWORD> FirstRandoms(int count) {
  std::vector<DWORD> out;
  for (int i = 0; i < count; ++i) out.push_back(Random());
  return out;
}

TEST(HeadlessRandom, SameInEveryHeadlessRunAndUsesAllThirtyTwoBits) {
  std::vector<DWORD> first;
  {
    testing::HeadlessDevice handheld;
    first = FirstRandoms(64);
  }
  // The first device has ended with its block, so this one has to begin the sequence again.
  testing::HeadlessDevice handheld;
  EXPECT_EQ(FirstRandoms(64), first);
  EXPECT_EQ(std::set<DWORD>(first.begin(), first.end()).size(), first.size());
  // A bit that is zero in all 64 values stays zero here; 15-bit values would leave the upper 17
  // clear.
  DWORD ored = 0;
  for (DWORD value : first) ored |= value;
  EXPECT_EQ(ored, 0xFFFFFFFFu);

  handheld.device().crt().SeedRandom(7);
  std::vector<DWORD> seven = FirstRandoms(8);
  // Another seed in between shows that the second seven comes from reseeding, not from leftover
  // state.
  handheld.device().crt().SeedRandom(8);
  EXPECT_NE(FirstRandoms(8), seven);
  handheld.device().crt().SeedRandom(7);
  EXPECT_EQ(FirstRandoms(8), seven);
}

}  // namespace
}  // namespace handheld
