/*
 * Checks that the shell calls for the input panel switch text input in the desktop backend, and
 * that shell calls leave a line in the device's log. The panel can be moved in several ways,
 * through its info structure, a direct show call or a dialog's flags, and all of them act on one
 * state, so the tests change it one way and look at it another.
 */
#include <gtest/gtest.h>

#include "handheld/shell.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using ShellTest = testing::HeadlessDeviceTest;

// Asks through the public call and not the backend, so both views can be compared. The size field
// must be filled in first.
bool PanelUp() {
  SIPINFO info{};
  info.cbSize = sizeof(info);
  EXPECT_TRUE(SHSipInfo(SPI_GETSIPINFO, 0, &info, 0));
  return (info.fdwFlags & SIPF_ON) != 0;
}

TEST_F(ShellTest, ShowingOrHidingTheInputPanelTurnsDesktopTextInputOnOrOff) {
  EXPECT_FALSE(PanelUp());
  EXPECT_FALSE(backend().TextInput());

  // The gallery's name entry: read the panel's state, set its on flag, write it back.
  SIPINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, 0, &info, 0));
  info.fdwFlags |= SIPF_ON;
  ASSERT_TRUE(SHSipInfo(SPI_SETSIPINFO, 0, &info, 0));
  EXPECT_TRUE(backend().TextInput());
  EXPECT_TRUE(PanelUp());
  info.fdwFlags &= ~SIPF_ON;
  SHSipInfo(SPI_SETSIPINFO, 0, &info, 0);
  EXPECT_FALSE(backend().TextInput());

  // The golf game's setup screen.
  SipShowIM(SIPF_ON);
  EXPECT_TRUE(backend().TextInput());
  SipShowIM(SIPF_OFF);
  EXPECT_FALSE(backend().TextInput());

  // A dialog that puts the panel down, and full-screen calls that only touch its button.
  SipShowIM(SIPF_ON);
  // Hiding the button leaves the panel itself up.
  SHFullScreen(nullptr, SHFS_HIDESIPBUTTON);
  EXPECT_TRUE(backend().TextInput());
  // The last flag is the one that lowers the panel.
  SHINITDLGINFO dialog{SHIDIM_FLAGS, nullptr, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN};
  EXPECT_TRUE(SHInitDialog(&dialog));
  EXPECT_FALSE(backend().TextInput());

  SIPINFO wrongSize{};
  // A wrong size, a null structure and an unknown action are each refused.
  wrongSize.cbSize = 8;
  EXPECT_FALSE(SHSipInfo(SPI_GETSIPINFO, 0, &wrongSize, 0));
  EXPECT_FALSE(SHSipInfo(SPI_GETSIPINFO, 0, nullptr, 0));
  EXPECT_FALSE(SHSipInfo(99, 0, &info, 0));
}

TEST_F(ShellTest, EveryCallIsRecordedInTheLog) {
  SHFullScreen(nullptr, SHFS_HIDETASKBAR | SHFS_HIDESTARTICON);
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof(bar);
  bar.dwFlags = SHCMBF_HIDDEN;
  bar.nToolBarId = 102;
  bar.hwndMB = reinterpret_cast<HWND>(1);
  EXPECT_TRUE(SHCreateMenuBar(&bar));
  // The bar reports success but no window, and clears the value planted there.
  EXPECT_EQ(bar.hwndMB, nullptr);
  InitCommonControls();
  SipShowIM(SIPF_OFF);
  // Flags are logged combined, in hex: 0x2 and 0x20 give 0x22.
  EXPECT_EQ(device().log().Details("shell"),
            (std::vector<std::string>{"SHFullScreen 0x22", "SHCreateMenuBar 102 flags 0x2", "InitCommonControls",
                                      "SipShowIM off"}));
}

}  // namespace
}  // namespace handheld
