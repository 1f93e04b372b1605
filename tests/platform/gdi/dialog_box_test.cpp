// Dialog boxes running over a game window: made from a template in the resources, modal
// (the owner's timers run, its input does not), closed by the "ok", buttons and keys
// through the dialog's procedure and EndDialog, drawn above the game without changing it.
#include <cstring>
#include <string>
#include <vector>

#include "core/device.h"
#include "core/gdi/dialog_view.h"
#include "core/gdi/graphics.h"
#include "core/windows/window_manager.h"
#include "handheld/dialog.h"
#include "handheld/gdi.h"
#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "handheld/screen_turn.h"
#include "handheld/shell.h"
#include "handheld/window.h"
#include "support/headless_device.h"

namespace handheld::testing {
namespace {

const char kAbout[] =
    "DIALOG 0 0 140 57\n"
    "CAPTION \"About Conduo\"\n"
    "LTEXT \"Conduo Version 1.0\" 40 10 70 8\n";
const char kButtons[] =
    "DIALOG 10 20 120 50\n"
    "CAPTION \"Choose\"\n"
    "PUSHBUTTON \"No\" 7 5 30 40 14\n"
    "DEFPUSHBUTTON \"Yes\" 8 60 30 40 14\n";
const char kBroken[] = "DIALOG 0 0 10\n";

// What the test's procedures saw.
struct Seen {
  std::vector<UINT> messages;
  std::vector<WPARAM> commands;
  LPARAM initParam = 0;
  int ownerTimers = 0;
  int ownerTaps = 0;
  std::uint32_t frameAtCommand = 0;  // the presented pixel under the caption bar
  std::uint32_t cornerAtCommand = 0;  // the presented pixel near the bottom right
  RECT boxAtCommand{};
  std::vector<std::uint32_t> frame;  // the whole presented picture at the command
  int frameWidth = 0;
  bool centre = false;               // move the box to the middle in WM_INITDIALOG
  bool fullScreen = false;           // ask the shell for a full-screen box in WM_INITDIALOG
  bool endOnCancel = true;
};
Seen* g_seen = nullptr;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) ++g_seen->ownerTimers;
  if (message == WM_LBUTTONDOWN) ++g_seen->ownerTaps;
  return DefWindowProcW(window, message, wParam, lParam);
}

BOOL DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  g_seen->messages.push_back(message);
  if (message == WM_INITDIALOG) {
    g_seen->initParam = lParam;
    if (g_seen->centre) {
      RECT box, client;
      GetWindowRect(dialog, &box);
      GetClientRect(GetParent(dialog), &client);
      int w = box.right - box.left, h = box.bottom - box.top;
      MoveWindow(dialog, (client.right - w) / 2, (client.bottom - h) / 2, w, h, FALSE);
    }
    if (g_seen->fullScreen) {
      SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN};
      SHInitDialog(&info);
    }
    return TRUE;
  }
  if (message == WM_COMMAND) {
    g_seen->commands.push_back(LOWORD(wParam));
    auto& backend = static_cast<HeadlessBackend&>(Device::Get().backend());
    g_seen->frameAtCommand = backend.Frame().empty() ? 0 : backend.Frame()[static_cast<std::size_t>(5 * 240 + 5)];
    g_seen->cornerAtCommand = backend.Frame().empty() ? 0 : backend.Frame()[static_cast<std::size_t>(300 * 240 + 230)];
    GetWindowRect(dialog, &g_seen->boxAtCommand);
    g_seen->frame = backend.Frame();
    g_seen->frameWidth = backend.FrameWidth();
    if (LOWORD(wParam) != IDCANCEL || g_seen->endOnCancel) EndDialog(dialog, static_cast<int>(LOWORD(wParam)));
    return TRUE;
  }
  return FALSE;
}

const ResourceEntry kEntries[] = {
    {nullptr, 5, nullptr, 103, reinterpret_cast<const std::uint8_t*>(kAbout), sizeof(kAbout) - 1},
    {nullptr, 5, nullptr, 104, reinterpret_cast<const std::uint8_t*>(kButtons), sizeof(kButtons) - 1},
    {nullptr, 5, nullptr, 105, reinterpret_cast<const std::uint8_t*>(kBroken), sizeof(kBroken) - 1},
};
const ResourceTable kTable{kEntries, 3};

Options WithResources() {
  Options options;
  options.resources = &kTable;
  return options;
}

class DialogBoxTest : public ::testing::Test {
 protected:
  HeadlessDevice handheld_{WithResources()};
  Seen seen;
  HWND owner = nullptr;

  void SetUp() override {
    g_seen = &seen;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.lpszClassName = u"Owner";
    RegisterClassW(&windowClass);
    owner = CreateWindowExW(0, u"Owner", u"Owner", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    // The game's picture: all green.
    HDC dc = GetDC(owner);
    RECT all{0, 0, 240, 320};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(dc, &all, green);
    DeleteObject(green);
    ReleaseDC(owner, dc);
  }
  void TearDown() override { g_seen = nullptr; }

  HeadlessBackend& backend() { return handheld_.backend(); }
  void Tap(std::uint64_t at, int x, int y) {
    backend().Schedule(at, InputEvent{InputEvent::Kind::StylusDown, x, y, 0, 0, {}});
    backend().Schedule(at + 20, InputEvent{InputEvent::Kind::StylusUp, x, y, 0, 0, {}});
  }
  void Key(std::uint64_t at, std::uint32_t key) {
    backend().Schedule(at, InputEvent{InputEvent::Kind::KeyDown, 0, 0, key, 0, {}});
  }
  int Run(int id, LPARAM param = 0) {
    return DialogBoxParamW(ProgramInstance(), MAKEINTRESOURCE(id), owner, DialogProc, param);
  }
  gdi::DialogLayout Layout(const char* text) { return gdi::LayOutDialog(*gdi::ParseDialogTemplate(text).dialog); }
};

TEST_F(DialogBoxTest, OkInTheCaptionBarEndsTheDialogDrawnOverTheGame) {
  auto layout = Layout(kAbout);
  Tap(1000, layout.doneButton.left + 3, layout.doneButton.top + 3);
  EXPECT_EQ(Run(103, 1234), IDOK);
  EXPECT_EQ(seen.initParam, 1234);
  ASSERT_FALSE(seen.messages.empty());
  EXPECT_EQ(seen.messages.front(), WM_INITDIALOG);
  EXPECT_EQ(seen.commands, std::vector<WPARAM>{IDOK});
  // While it was up the caption bar showed at the box's place (0, 0).
  EXPECT_EQ(seen.frameAtCommand, 0x003C96u);
  // The game's picture was never touched: the next picture is the game again.
  HDC dc = GetDC(owner);
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 255, 0));
  Device::Get().graphics().PresentIfChanged();
  backend().Advance(20);
  Device::Get().graphics().PresentIfChanged();
  EXPECT_EQ(backend().Frame()[static_cast<std::size_t>(5 * 240 + 5)], 0x00FF00u);
  auto log = Device::Get().log().Details("dialog");
  EXPECT_EQ(log, (std::vector<std::string>{"open About Conduo", "end 1"}));
}

TEST_F(DialogBoxTest, ModalTheOwnersTimersRunButItsInputDoesNot) {
  SetTimer(owner, 1, 100, nullptr);
  auto layout = Layout(kAbout);
  Tap(200, 120, 200);  // on the game, outside the box
  Tap(1000, layout.doneButton.left + 3, layout.doneButton.top + 3);
  EXPECT_EQ(Run(103), IDOK);
  EXPECT_GE(seen.ownerTimers, 8);
  EXPECT_EQ(seen.ownerTaps, 0);
  EXPECT_EQ(seen.commands, std::vector<WPARAM>{IDOK});
}

TEST_F(DialogBoxTest, ButtonsAndKeysSendTheirCommands) {
  // The box sits 10 x 20 dialog units into the owner; a button is pressed where it shows.
  auto layout = Layout(kButtons);
  int boxX = gdi::DialogUnitsToPixelsX(10), boxY = gdi::DialogUnitsToPixelsY(20);
  const auto& no = layout.controls[0];
  Tap(100, boxX + no.left + 2, boxY + no.top + 2);
  EXPECT_EQ(Run(104), 7);

  // Enter presses the default button.
  seen.commands.clear();
  Key(backend().NowMs() + 100, VK_RETURN);
  EXPECT_EQ(Run(104), 8);

  // Escape sends IDCANCEL; a procedure that does not end on it keeps the box up.
  seen.commands.clear();
  seen.endOnCancel = false;
  Key(backend().NowMs() + 100, VK_ESCAPE);
  Key(backend().NowMs() + 200, VK_RETURN);
  EXPECT_EQ(Run(104), 8);
  EXPECT_EQ(seen.commands, (std::vector<WPARAM>{IDCANCEL, 8}));

  // A stylus that goes down on a button and up elsewhere presses nothing.
  seen.commands.clear();
  backend().Schedule(backend().NowMs() + 100, InputEvent{InputEvent::Kind::StylusDown, boxX + no.left + 2,
                                                         boxY + no.top + 2, 0, 0, {}});
  backend().Schedule(backend().NowMs() + 120, InputEvent{InputEvent::Kind::StylusUp, 5, 300, 0, 0, {}});
  Key(backend().NowMs() + 200, VK_RETURN);
  EXPECT_EQ(Run(104), 8);
  EXPECT_EQ(seen.commands, std::vector<WPARAM>{8});
}

TEST_F(DialogBoxTest, TheWindowsCloseEndsTheBoxThenReachesTheGame) {
  // The procedure keeps its box up on IDCANCEL; the close ends it all the same.
  seen.endOnCancel = false;
  backend().Schedule(300, InputEvent{InputEvent::Kind::Close, 0, 0, 0, 0, {}});
  EXPECT_EQ(Run(103), IDCANCEL);
  EXPECT_EQ(backend().NowMs(), 300u);
  EXPECT_EQ(seen.commands, std::vector<WPARAM>{IDCANCEL});
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, owner);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_CLOSE));
}

TEST_F(DialogBoxTest, AProcedureMayMoveItsBoxWhenItStarts) {
  seen.centre = true;
  auto layout = Layout(kAbout);
  int left = (240 - layout.width) / 2;
  int top = (320 - layout.height) / 2;
  // The "ok" is where the box was moved to.
  Tap(500, left + layout.doneButton.left + 3, top + layout.doneButton.top + 3);
  EXPECT_EQ(Run(103), IDOK);
  EXPECT_EQ(seen.frameAtCommand, 0x00FF00u);  // the top-left corner shows the game
}

TEST_F(DialogBoxTest, AFullScreenBoxCoversItsOwnerWithItsOkAtTheRight) {
  seen.fullScreen = true;
  auto layout = Layout(kAbout);
  ASSERT_LT(layout.width, 240);
  Tap(500, 240 - 8, layout.doneButton.top + 3);
  EXPECT_EQ(Run(103), IDOK);
  EXPECT_EQ(seen.boxAtCommand.left, 0);
  EXPECT_EQ(seen.boxAtCommand.right, 240);
  EXPECT_EQ(seen.boxAtCommand.bottom, 320);
  EXPECT_NE(seen.cornerAtCommand, 0x00FF00u) << "the game no longer shows at the bottom right";
}

// A game that turns its picture for the landscape view: the box stands upright in the
// picture as shown, where its template places it, and taps land where it is shown.
TEST_F(DialogBoxTest, OnATurnedScreenTheBoxIsUprightAndTapsFollowIt) {
  SetScreenTurned(true);
  auto shown = [&](int x, int y) {
    return seen.frame.at(static_cast<std::size_t>(y * seen.frameWidth + x)) & 0xFFFFFFu;
  };
  auto layout = Layout(kButtons);
  int boxX = gdi::DialogUnitsToPixelsX(10), boxY = gdi::DialogUnitsToPixelsY(20);
  const auto& no = layout.controls[0];
  Tap(100, boxX + no.left + 2, boxY + no.top + 2);
  EXPECT_EQ(Run(104), 7);
  ASSERT_EQ(seen.frameWidth, 320);
  // The caption bar runs across the box's top, the game shows beside it.
  EXPECT_EQ(shown(boxX + 3, boxY + 3), 0x003C96u);
  EXPECT_EQ(shown(boxX + layout.width - 3, boxY + 3), 0x003C96u);
  EXPECT_EQ(shown(boxX + 3, boxY + layout.height - 3), 0xFFFFFFu);
  EXPECT_EQ(shown(boxX + layout.width + 2, boxY + 3), 0x00FF00u);

  // A full-screen box covers the picture as shown, its "ok" at the right of its caption.
  seen.fullScreen = true;
  Tap(backend().NowMs() + 100, 320 - 8, Layout(kAbout).doneButton.top + 3);
  EXPECT_EQ(Run(103), IDOK);
  EXPECT_EQ(shown(200, 3), 0x003C96u);
  EXPECT_NE(shown(5, 235), 0x00FF00u) << "the game still shows at the bottom left";
  SetScreenTurned(false);
}

TEST_F(DialogBoxTest, MalformedOrMissingTemplatesFail) {
  EXPECT_EQ(Run(105), -1);
  EXPECT_EQ(Run(999), -1);
  EXPECT_EQ(DialogBoxIndirectParamW(ProgramInstance(), nullptr, owner, DialogProc, 0), -1);
  EXPECT_TRUE(seen.messages.empty());
  auto log = Device::Get().log().Details("dialog");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("refused template: line 1"), std::string::npos);
  EXPECT_FALSE(EndDialog(owner, 1));
}

}  // namespace
}  // namespace handheld::testing
