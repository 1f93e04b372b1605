// Every resource the program bundles, loaded the way the game loads it: the picture pack
// (every entry sound, every name the shell looks up there), the sound cues, the icon, the
// accelerators, the About dialog and the strings.
#include <gtest/gtest.h>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_window.h"
#include "support/bundled_resources.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace teevale2::testing {
namespace {

[[noreturn]] void Refuse(int code) { throw code; }

TEST(ProgramResources, EveryResourceLoadsAsTheGameLoadsIt) {
  handheld::Options options = handheld::testing::WithResources(kResources);
  options.gameName = "teevale2";
  handheld::testing::HeadlessDevice device(options);
  endProgram = Refuse;
  {
    GolfApp app(nullptr, handheld::ProgramInstance());  // looks up the digits and the placeholder
    app.CreateScreens();                                 // and the message pictures
    int used = 0;
    for (const PackEntry& entry : app.display->packDirectory) {
      if (entry.name.empty() || static_cast<unsigned char>(entry.name[0]) == 0xCD) continue;
      ++used;
      EXPECT_TRUE(entry.valid) << entry.name;
      EXPECT_TRUE(entry.picture.HasPlainPixels()) << entry.name;  // none of the shell's is run-length
      EXPECT_EQ(app.display->FindPicture(entry.name.c_str()), &entry.picture) << entry.name << " is given twice";
    }
    EXPECT_GE(used, kMessagePictureCount + 4);
    // The message boxes keep their text below row 140, where the landscape layout moves it.
    for (int p : {kSmallMsgBack, kMediumMsgBack}) EXPECT_GT(app.messagePictures[p]->y, 140);
    for (int cue = 0; cue < kCueCount; ++cue) {
      ASSERT_NE(app.display->sounds[cue], nullptr) << cue;
      app.display->PlayCue(cue);
    }
    std::vector<std::string> played = device.device().log().Details("sound");
    for (int cue = 0; cue < kCueCount; ++cue) {
      EXPECT_NE(std::find(played.begin(), played.end(), "play resource " + std::to_string(kFirstCueWave + cue)),
                played.end())
          << cue;
    }
  }
  EXPECT_NE(LoadIconW(handheld::ProgramInstance(), MAKEINTRESOURCEW(kIconId)), nullptr);
  EXPECT_NE(LoadAcceleratorsW(handheld::ProgramInstance(), MAKEINTRESOURCEW(kAcceleratorTable)), nullptr);
  EXPECT_FALSE(handheld::testing::ResourceBytes(RT_DIALOG, kAboutDialog).empty());
  WCHAR text[100] = {};
  LoadStringW(handheld::ProgramInstance(), kTitleString, text, 100);
  EXPECT_EQ(std::u16string(text), u"Teevale2");
  LoadStringW(handheld::ProgramInstance(), kClassNameString, text, 100);
  EXPECT_EQ(std::u16string(text), u"Teevale2");
}

}  // namespace
}  // namespace teevale2::testing
