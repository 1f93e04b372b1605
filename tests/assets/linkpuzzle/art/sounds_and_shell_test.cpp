// The game's sounds and the resources of its shell: all there, in the forms the platform
// reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art_resources.h"
#include "core/gdi/dialog_template.h"
#include "handheld/mmsystem.h"
#include "handheld/window.h"

namespace conduo_art_tests {
namespace {

// Every WAVE the game plays.
constexpr int kSoundIds[] = {105, 106, 108, 109, 110, 111, 114, 119, 125, 155, 230, 231, 233};

// Reads a little-endian number of up to four bytes, starting from the highest: bytes 11 2B (hex)
// give 2B, then 2B11, which is 11025. The caller must first make sure that at + bytes stays within
// the data.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Samples start after a 44-byte header and take two bytes each, so sample 3 is at byte 50. The
// cast restores the sign: FFFF becomes -1. This holds for 16-bit mono data.
std::int16_t Sample(std::span<const std::uint8_t> wave, std::size_t i) {
  return static_cast<std::int16_t>(Le(wave, 44 + 2 * i, 2));
}

TEST_F(ConduoResourcesTest, EverySoundIsShortMonoPcmThatThePlatformPlays) {
  for (int id : kSoundIds) {
    SCOPED_TRACE("WAVE " + std::to_string(id));
    const auto wave = ResourceBytes(u"WAVE", id);
    // The 44-byte header plus one 16-bit sample; the fixed offsets read below rely on it.
    ASSERT_GE(wave.size(), 46u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 12), "WAVE");
    EXPECT_EQ(Le(wave, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(wave, 22, 2), 1u) << "mono";
    const std::uint32_t rate = Le(wave, 24, 4);
    const std::uint32_t bytesPerSecond = Le(wave, 28, 4);
    const std::uint32_t dataBytes = Le(wave, 40, 4);
    EXPECT_GE(rate, 11025u);
    // Stops here on zero, because the length in seconds is found by dividing by this value.
    ASSERT_GT(bytesPerSecond, 0u);
    EXPECT_GT(dataBytes, 0u);
    EXPECT_LE(double(dataBytes) / bytesPerSecond, 2.5) << "an event's sound stays short";
    // SND_ASYNC returns without waiting for the sound to finish, so the loop does not last as long
    // as the sounds do.
    EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(id), handheld::ProgramInstance(), SND_RESOURCE | SND_ASYNC));
  }
  // A null name stops whatever is still playing before the fixture's device goes away.
  PlaySoundW(nullptr, nullptr, 0);
}

// Fast forward is played again each time it ends while the button is held: its end must
// run on into its start without a click.
TEST_F(ConduoResourcesTest, FastForwardSoundJoinsItsEndToItsStart) {
  const auto wave = ResourceBytes(u"WAVE", 233);
  ASSERT_GE(wave.size(), 48u);
  // Sample reads two bytes at a time, so any other sample width would make the comparisons below
  // meaningless.
  ASSERT_EQ(Le(wave, 34, 2), 16u);
  const std::size_t count = Le(wave, 40, 4) / 2;
  int largestStep = 0;
  for (std::size_t i = 1; i < count; ++i) {
    // The subtraction is done in int, so even a jump between the two 16-bit extremes, 65535, does
    // not overflow.
    largestStep = std::max(largestStep, std::abs(Sample(wave, i) - Sample(wave, i - 1)));
  }
  // On repeat the last sample is followed by the first, so this step is judged against the largest
  // one inside the sound.
  const int seam = std::abs(Sample(wave, 0) - Sample(wave, count - 1));
  EXPECT_LE(seam, largestStep) << "the step from the last sample to the first is one the sound makes anyway";
  EXPECT_LT(std::abs(Sample(wave, 0)), 1000) << "it starts near silence";
  // Whole ticks of the game's 10 ms timer, so that the tick which finds a turn over starts
  // the next one at the moment it ended.
  const std::uint32_t rate = Le(wave, 24, 4);
  // Multiplied out to avoid rounding, since a tick need not be a whole number of samples. At 22050
  // Hz a tick is 220.5 samples, so the count must be a multiple of 441, which is two ticks.
  EXPECT_EQ(count * 1000 % (rate * 10), 0u) << count << " samples at " << rate << " Hz";
}

TEST_F(ConduoResourcesTest, ShellStringsIconMenuAndAcceleratorsAreThere) {
  HINSTANCE self = handheld::ProgramInstance();
  WCHAR text[100] = {};
  ASSERT_GT(LoadStringW(self, 3, text, 100), 0);
  EXPECT_EQ(std::u16string(text), u"CONDUO");
  ASSERT_GT(LoadStringW(self, 104, text, 100), 0);
  EXPECT_EQ(std::u16string(text), u"Tools");
  ASSERT_GT(LoadStringW(self, 1, text, 100), 0);
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  EXPECT_EQ(std::u16string(text).rfind(u"Conduo - ", 0), 0u) << "the title: the name, then the maker's address";
  // The prefix is 9 characters long, so some text must follow it.
  EXPECT_GT(std::u16string(text).size(), 9u);

  EXPECT_NE(LoadIconW(self, MAKEINTRESOURCEW(101)), nullptr);
  EXPECT_FALSE(ResourceBytes(RT_MENU, 102).empty());
  EXPECT_FALSE(ResourceBytes(RT_RCDATA, 102).empty());
  HACCEL accelerators = LoadAcceleratorsW(self, MAKEINTRESOURCEW(3));
  EXPECT_NE(accelerators, nullptr) << "the table reads as the platform's accelerator text";
  if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
}

TEST_F(ConduoResourcesTest, AboutBoxHoldsItsIconAndTwoLines) {
  const auto bytes = ResourceBytes(RT_DIALOG, 103);
  ASSERT_FALSE(bytes.empty());
  const auto parsed =
      handheld::gdi::ParseDialogTemplate(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // The parse result is dereferenced next, so the test has to stop here on failure and show the
  // parser's error.
  ASSERT_TRUE(parsed.dialog.has_value()) << parsed.error;
  const auto& d = *parsed.dialog;
  EXPECT_EQ(d.width, 140);
  EXPECT_EQ(d.height, 57);
  EXPECT_EQ(d.caption, u"About Conduo");
  using Kind = handheld::gdi::DialogControl::Kind;
  // The controls are checked by position below, so their order in the template matters as well as
  // their number.
  ASSERT_EQ(d.controls.size(), 3u);
  const auto& icon = d.controls[0];
  EXPECT_EQ(icon.kind, Kind::Icon);
  EXPECT_EQ(icon.id, 101);
  EXPECT_EQ((std::array{icon.x, icon.y, icon.width, icon.height}), (std::array{11, 17, 20, 20}));
  const auto& version = d.controls[1];
  EXPECT_EQ(version.text, u"Conduo Version 1.0");
  EXPECT_EQ((std::array{version.x, version.y, version.width, version.height}), (std::array{40, 10, 70, 8}));
  const auto& second = d.controls[2];
  EXPECT_FALSE(second.text.empty());
  EXPECT_EQ((std::array{second.x, second.y, second.width, second.height}), (std::array{40, 25, 70, 8}));
}

}  // namespace
}  // namespace conduo_art_tests
