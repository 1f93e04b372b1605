/*
 * Tests the command line on its own and then whole program runs, from arguments to exit status.
 * The parsing tests call ParseCommandLine directly; the rest go through Run in the ProgramRun
 * fixture, which hands the arguments and a small demo game to RunProgram, and judge the outcome by
 * status, stderr, log and screenshots. The demo's globals outlive a run, so they are reset before
 * or during the runs that rely on them. Tests of a second start first launch another process that
 * holds the lock on the data folder, then start the demo on that folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sstream>

#include "core/device.h"
#include "core/gdi/dialog_view.h"
#include "core/program_options.h"
#include "core/windows/single_instance.h"
#include "other_copy.h"
#include "handheld/gdi.h"
#include "handheld/program.h"
#include "handheld/window.h"
#include "support/headless_device.h"
#include "support/permission_bits.h"
#include "support/scoped_env.h"
#include "support/screenshot.h"

namespace handheld {
namespace {

std::vector<std::string_view> Words(std::initializer_list<std::string_view> words) { return words; }

TEST(CommandLine, ReadsEveryOptionOfTheReadme) {
  Options options;
  std::string error;
  // A value may be the next argument or follow an equals sign, as in --script=s.txt; both forms
  // appear here.
  ASSERT_EQ(ParseCommandLine(Words({"--headless", "--data-dir", "d", "--script=s.txt", "--until", "1500",
                                    "--shot-at", "0,250,1000", "--shot-dir", "shots", "--log", "run.log"}),
                             options, error),
            CommandLine::Run)
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_EQ(options.scriptFile, "s.txt");
  EXPECT_EQ(options.untilMs, 1500);
  EXPECT_EQ(options.shotAtMs, (std::vector<std::int64_t>{0, 250, 1000}));
  EXPECT_EQ(options.shotDir, "shots");
  EXPECT_EQ(options.logFile, "run.log");
  EXPECT_FALSE(options.fullscreen);
  ASSERT_EQ(ParseCommandLine(Words({"--fullscreen"}), options, error), CommandLine::Run) << error;
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(ParseCommandLine(Words({"--data-dir", "x", "--help"}), options, error), CommandLine::Help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // Each text is compared whole. An empty value after the equals sign counts as a missing one, an
  // empty item in a list of times (5,,6) is refused, and --script is refused when --headless is
  // not there too.
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--headless", "--until"}, "--until needs a value"},
      {{"--headless", "--until", "soon"}, "--until needs a time in milliseconds, not \"soon\""},
      {{"--headless", "--shot-at", "5,,6"}, "--shot-at needs times in milliseconds separated by commas"},
      {{"--script", "s.txt"}, "--script is for headless runs (add --headless)"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--data-dir="}, "--data-dir needs a value"},
  };
  for (const auto& [arguments, message] : cases) {
    Options options;
    std::string error;
    EXPECT_EQ(ParseCommandLine(arguments, options, error), CommandLine::Error) << message;
    EXPECT_EQ(error, message);
  }
}

TEST(CommandLine, RefusesTimesPastTheLatestARunCanReach) {
  // The limit itself is accepted and one millisecond more is refused. An empty text marks a
  // command line that must parse. For a list such as 0,18446744073709551,7 the message names just
  // the item that is too late.
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--headless", "--until", "10000000000"}, ""},
      {{"--headless", "--until", "10000000001"},
       "--until 10000000001 is past the latest time a run can reach (10000000000 ms)"},
      {{"--headless", "--until", "9223372036854775807"},
       "--until 9223372036854775807 is past the latest time a run can reach (10000000000 ms)"},
      {{"--headless", "--until", "5", "--shot-at", "0,10000000000"}, ""},
      {{"--headless", "--until", "5", "--shot-at", "0,18446744073709551,7"},
       "--shot-at 18446744073709551 is past the latest time a run can reach (10000000000 ms)"},
  };
  for (const auto& [arguments, message] : cases) {
    Options options;
    std::string error;
    EXPECT_EQ(ParseCommandLine(arguments, options, error), *message ? CommandLine::Error : CommandLine::Run)
        << arguments.back();
    EXPECT_EQ(error, message);
  }
}

TEST(CommandLine, AHeadlessRunIsToldWhenItIsOver) {
  // Shots do not give a run an end, so --shot-at without --until is refused, while --until 0 is a
  // valid end. Refused is a separate result from Error: the program answers it with one line,
  // where an error also prints the usage.
  const std::pair<std::vector<std::string_view>, CommandLine> cases[] = {
      {{"--headless"}, CommandLine::Refused},
      {{"--headless", "--data-dir", "d", "--shot-at", "500"}, CommandLine::Refused},
      {{"--headless", "--until", "0"}, CommandLine::Run},
      {{"--headless", "--script", "s.txt"}, CommandLine::Run},
      {{"--data-dir", "d"}, CommandLine::Run},  // a window: the player closes it
  };
  for (const auto& [arguments, expected] : cases) {
    Options options;
    std::string error;
    EXPECT_EQ(ParseCommandLine(arguments, options, error), expected) << arguments.size();
    if (expected == CommandLine::Refused) {
      EXPECT_EQ(error, "a headless run needs --until MS (when to close the window) or a --script to play out");
    }
  }
}

// A small program: taps leave red squares; a tap at the bottom asks whether to quit.
namespace demo {

// Shared by successive runs in one process; WM_CREATE empties it so that squares from an earlier
// run do not show up in the next.
std::vector<POINT> g_taps;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      g_taps.clear();
      return 0;
    case WM_LBUTTONDOWN: {
      POINT tap{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The box opens only for a tap below y 250, and MessageBoxW does not return until it is
      // answered. On any answer but IDYES the tap falls through and leaves a square like the
      // others.
      if (tap.y > 250 && MessageBoxW(window, u"Quit?", u"Demo", MB_YESNO) == IDYES) {
        DestroyWindow(window);
        return 0;
      }
      g_taps.push_back(tap);
      // Without this no WM_PAINT would follow and the new square would stay unseen. FALSE skips
      // erasing, since the paint fills the whole client area itself.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH grey = CreateSolidBrush(RGB(32, 32, 32));
      HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
      RECT client;
      GetClientRect(window, &client);
      FillRect(dc, &client, grey);
      for (const POINT& tap : g_taps) {
        // FillRect leaves out the right and bottom edges, so a tap at 20,30 colours x 20 to 29 and
        // y 30 to 39; the tests probe 25,35 inside it.
        RECT square{tap.x, tap.y, tap.x + 10, tap.y + 10};
        FillRect(dc, &square, red);
      }
      DeleteObject(grey);
      DeleteObject(red);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      // Ends the loop in WinMain: GetMessageW returns 0 for the quit, and the 0 passed here
      // becomes the exit status.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
  // A second start on the desktop gets this far, finds the running copy, asks it to come forward
  // and leaves before creating a window. The lock tests rely on this, since they take the display
  // away.
  if (HWND running = FindWindowW(u"Demo", u"Demo"); running != nullptr) {
    SetForegroundWindow(running);
    return 0;
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetStockObject(WHITE_BRUSH);
  windowClass.lpszClassName = u"Demo";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, u"Demo", u"Demo", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 0;
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// Never lets its window close.
LRESULT CALLBACK Stubborn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The default procedure answers WM_CLOSE by destroying the window. Swallowing it keeps the
  // window alive, and as nothing here posts a quit, the loop in StubbornMain is not ended by the
  // close.
  return message == WM_CLOSE ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI StubbornMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Stubborn;
  windowClass.lpszClassName = u"Stubborn";
  RegisterClassW(&windowClass);
  CreateWindowExW(0, u"Stubborn", u"", 0, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

}  // namespace demo

// Runs the whole program inside the test process, with its files in a temporary folder that is new
// for each test and shared by the runs within one test.
class ProgramRun : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> arguments, WinMainFunction winMain = demo::WinMain) {
    arguments.insert(arguments.begin(), "demo");
    std::vector<char*> argv;
    // The pointers refer to the strings' own buffers, so arguments must not grow or be reordered
    // from here until RunProgram returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    ProgramInfo program{"demo", nullptr, winMain};
    return RunProgram(static_cast<int>(argv.size()), argv.data(), program);
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (folder_.path() / name).string();
    std::ofstream(path) << text;
    return path;
  }
  std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }

  testing::TempDir folder_;
};

TEST_F(ProgramRun, AScriptedHeadlessRunWritesItsScreenshotAndLogAndEndsAtItsTime) {
  // The tap at 300 ms lands at y 280, below the demo's 250, and opens the question, which stays up
  // until the answer at 450. The shot at 400 ms therefore shows the box, and the one at 700 the
  // game after it.
  std::string script = Write("run.txt",
                             "100 tap 20 30\n"
                             "300 tap 100 280\n"
                             "450 answer no\n"
                             "500 tap 200 100\n");
  int status = Run({"--headless", "--data-dir", Path("data"), "--script", script, "--until", "1000", "--shot-at",
                    "50,400,700", "--shot-dir", Path("shots"), "--log", Path("run.log")});
  EXPECT_EQ(status, 0);

  // At 400 ms the question is up, drawn in the window over the game.
  testing::Screenshot asked = testing::ReadScreenshot(Path("shots/demo-400.png"));
  ASSERT_EQ(asked.width, 240) << "no readable screenshot";
  const gdi::MessageBoxButtonText buttons[] = {{IDYES, u"Yes"}, {IDNO, u"No"}};
  gdi::MessageBoxLook box = gdi::LayOutMessageBox(u"Quit?", u"Demo", buttons, 224, 278);
  // The box is centred, so its right edge is half the window plus half the box: a width of 100
  // would give (240 + 100) / 2 = 170. The top is half the height left over.
  const int boxRight = (240 + box.layout.width) / 2;
  const int boxTop = (294 - box.layout.height) / 2;
  // Samples close to the right edge: 3 pixels below the top lies the caption, 3 above the bottom
  // the white body, and 4 beyond the edge the demo's own grey, RGB(32, 32, 32) or 0x202020.
  EXPECT_EQ(asked.At(boxRight - 4, boxTop + 3), 0x003C96u) << "no caption bar";
  EXPECT_EQ(asked.At(boxRight - 4, boxTop + box.layout.height - 3), 0xFFFFFFu);
  EXPECT_EQ(asked.At(boxRight + 4, boxTop + 3), 0x202020u);

  testing::Screenshot shot = testing::ReadScreenshot(Path("shots/demo-700.png"));
  ASSERT_NE(shot.width, 0) << "no readable screenshot";
  EXPECT_EQ(shot.width, 240);
  EXPECT_EQ(shot.height, 294);
  // Holds shot by reference, so once shot is replaced by the 50 ms picture the same lambda looks
  // at that one.
  auto pixel = [&](int x, int y) { return shot.At(x, y); };
  EXPECT_EQ(pixel(25, 35), 0xFF0000);   // the first tap
  EXPECT_EQ(pixel(205, 105), 0xFF0000); // after the box said "no"
  EXPECT_EQ(pixel(100, 150), 0x202020);
  // At 50 ms the first picture was shown: the grey window without a square.
  shot = testing::ReadScreenshot(Path("shots/demo-50.png"));
  ASSERT_EQ(shot.width, 240) << "no readable screenshot";
  EXPECT_EQ(pixel(25, 35), 0x202020);

  std::ifstream log(Path("run.log"));
  std::stringstream lines;
  lines << log.rdbuf();
  EXPECT_NE(lines.str().find("msgbox \"Demo\" \"Quit?\" yesno\n"), std::string::npos) << lines.str();
  EXPECT_NE(lines.str().find("answer no\n"), std::string::npos) << lines.str();
}

TEST_F(ProgramRun, AShotAtTheStartIsTakenAndTheRunEndsAtItsTime) {
  int status = Run({"--headless", "--data-dir", Path("data"), "--until", "300", "--shot-at", "0,100", "--shot-dir",
                    Path("shots"), "--log", Path("run.log")});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::ReadScreenshot(Path("shots/demo-0.png")).width, 240);
  EXPECT_EQ(testing::ReadScreenshot(Path("shots/demo-100.png")).width, 240);
  std::ifstream log(Path("run.log"));
  std::stringstream lines;
  lines << log.rdbuf();
  // Matches the tail of "1000300 window close", as the times in the log start at 1000000.
  EXPECT_NE(lines.str().find("300 window close"), std::string::npos) << lines.str();
}

TEST_F(ProgramRun, AMalformedScriptIsNamedAndRefused) {
  std::string script = Write("bad.txt", "100 tap 1 2\n200 swipe 3 4\n");
  ::testing::internal::CaptureStderr();
  int status = Run({"--headless", "--script", script});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_NE(error.find(script + ":2: unknown event \"swipe\""), std::string::npos) << error;
}

TEST_F(ProgramRun, WithoutUntilAScriptedRunEndsAQuietWhileAfterItsLastEventOrShot) {
  // The last tap is let go at 500 ms.
  std::string script = Write("run.txt", "100 tap 20 30\n400 tap 200 100\n");
  // The log counts from 1000000 and the quiet while is 10000 ms, so the last release at 500 gives
  // 1000000 + 500 + 10000 = 1010500. The shot at 2000 comes after that release and takes its
  // place, giving 1012000.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "1010500 window close\n"},
      {{"--shot-at", "2000", "--shot-dir", Path("shots")}, "1012000 window close\n"},
  };
  for (const auto& [shots, close] : cases) {
    std::vector<std::string> arguments{"--headless", "--data-dir", Path("data"), "--script", script, "--log",
                                       Path("run.log")};
    arguments.insert(arguments.end(), shots.begin(), shots.end());
    EXPECT_EQ(Run(arguments), 0) << close;
    std::ifstream log(Path("run.log"));
    std::stringstream lines;
    lines << log.rdbuf();
    EXPECT_NE(lines.str().find(close), std::string::npos) << lines.str();
  }
}

TEST_F(ProgramRun, AScriptTimeNearTheEndOfTheClockIsRefusedInOneLine) {
  // Played, the event would never come: its close, a quiet while later, wraps to 9,999 ms.
  std::string script = Write("late.txt", "# late\n18446744073709551615 key enter\n");
  ::testing::internal::CaptureStderr();
  int status = Run({"--headless", "--data-dir", Path("data"), "--script", script, "--log", Path("run.log")});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(error, "demo: " + script +
                       ":2: 18446744073709551615 is past the latest time a run can reach (10000000000 ms)\n");
}

// A screenshot that cannot be written (a file stands where its folder should be) is told
// and the run ends with status 4, as a lost log does; the run itself goes on to its end.
TEST_F(ProgramRun, AScreenshotThatCannotBeWrittenEndsTheRunWithStatusFour) {
  std::ofstream(Path("shots")) << "a file";
  ::testing::internal::CaptureStderr();
  int status = Run({"--headless", "--data-dir", Path("data"), "--until", "300", "--shot-at", "100",
                    "--shot-dir", Path("shots"), "--log", Path("run.log")});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 4);
  EXPECT_NE(error.find("cannot write the screenshot " + Path("shots") + "/demo-100.png"), std::string::npos)
      << error;
  std::ifstream log(Path("run.log"));
  std::stringstream lines;
  lines << log.rdbuf();
  EXPECT_NE(lines.str().find("300 window close"), std::string::npos) << lines.str();
}

// A start that goes no further leaves the run's --log as it found it: none made by a
// headless start refused on a running copy's folder, and the running copy's own log kept
// whole by a desktop start that only brings that copy to the front.
TEST_F(ProgramRun, ASecondStartLeavesTheLogAsItFoundIt) {
  namespace fs = std::filesystem;
  testing::ScopedEnv x11("DISPLAY", nullptr);  // a desktop start that opened a window would fail
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  fs::create_directory(Path("data"));
  // Lives to the end of the test, so all three cases meet the same held lock.
  testing::OtherCopy other(fs::canonical(Path("data")), "demo");
  ASSERT_TRUE(other.running());
  struct Case {
    const char* what;
    bool headless;
    bool logThere;  // the running copy's log, under the same name
    int status;
  };
  const Case cases[] = {
      {"a headless start", true, false, 1},
      {"a headless start on the running copy's log", true, true, 1},
      {"a desktop start on the running copy's log", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives run-h0.log, run-h1.log and run-d1.log, one per case, so a log made for one case cannot
    // be taken for that of another.
    const std::string log = Path(std::string("run-") + (c.headless ? "h" : "d") + (c.logThere ? "1" : "0") + ".log");
    if (c.logThere) std::ofstream(log) << "1000000 running copy's line\n";
    std::vector<std::string> arguments{"--data-dir", Path("data"), "--log", log};
    if (c.headless) arguments.insert(arguments.end(), {"--headless", "--until", "100"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(arguments), c.status);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a copy is already running"), std::string::npos) << said;
    if (!c.logThere) {
      EXPECT_FALSE(fs::exists(log)) << "an empty log was left behind";
      continue;
    }
    std::ifstream kept(log);
    std::stringstream lines;
    lines << kept.rdbuf();
    // Compared whole, so that a line added and a file emptied by the second start both show.
    EXPECT_EQ(lines.str(), "1000000 running copy's line\n");
  }
}

TEST_F(ProgramRun, AHeadlessRunThatCouldNeverEndIsRefusedInOneLine) {
  ::testing::internal::CaptureStderr();
  int status = Run({"--headless", "--data-dir", Path("data")});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(error, "demo: a headless run needs --until MS (when to close the window) or a --script to play out\n");
}

TEST_F(ProgramRun, BadOptionsGiveTheUsageAndStatusTwo) {
  ::testing::internal::CaptureStderr();
  // A time to end at is refused without --headless, and unlike a headless run with no end this
  // prints the usage.
  int status = Run({"--until", "5"});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_NE(error.find("usage: demo"), std::string::npos);
}

TEST_F(ProgramRun, AProgramThatCanNeverGoOnEndsWithAMessage) {
  ::testing::internal::CaptureStderr();
  // Stubborn swallows the close at 100 ms, after which neither a timer nor input is left to wake
  // the loop; the run is ended with status 3 instead of hanging.
  int status = Run({"--headless", "--data-dir", Path("data"), "--until", "100"}, demo::StubbornMain);
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 3);
  EXPECT_NE(error.find("waits for input that will never come"), std::string::npos) << error;
}

TEST_F(ProgramRun, WithoutADisplayOrHeadlessTheProgramEndsWithOneLine) {
  testing::ScopedEnv x11("DISPLAY", nullptr);
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  testing::ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);  // Wayland's own complaint is not shown
  ::testing::internal::CaptureStderr();
  int status = Run({"--data-dir", Path("data")});
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(error, "demo: there is no display to show the game on; set DISPLAY or WAYLAND_DISPLAY (--headless runs "
                   "without a window)\n");
}

// The demo, noting that it ran.
bool g_demoRan = false;
int WINAPI NotedDemoMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show) {
  g_demoRan = true;
  return demo::WinMain(instance, previous, commandLine, show);
}

// A second start on a folder that a running copy holds says so in one line: headless it
// ends there, on the desktop the game brings the running copy to the front (and opens no
// window of its own). Something other than our own lock file in the lock's place is
// refused in one line, and the game does not run unlocked; a folder that cannot be written
// to needs no lock.
TEST_F(ProgramRun, ASecondStartAndARefusedLockPlaceSaySoInOneLine) {
  namespace fs = std::filesystem;
  testing::ScopedEnv x11("DISPLAY", nullptr);  // a desktop start that opened a window would fail
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  const bool root = ::geteuid() == 0;
  // Root is for the case that gives a file to another account, which takes root's rights; other
  // users pass it over. PermissionBits is for cases where a mode such as 0444 or 0555 must really
  // bind, which it does not for root.
  enum class Needs { Anyone, Root, PermissionBits };
  enum class Place { Fresh, LeftBehind, OtherCopy, Link, DanglingLink, Folder, Fifo, OthersFile, ReadOnlyFile, ReadOnlyFolder };
  struct Case {
    const char* what;
    Place place;
    bool headless;
    Needs needs;
    int status;
    const char* says;  // its one line, after "demo: " (DATA is the data folder); "" for none
    bool runs;
  };
  const char* refused = "cannot lock the data folder: DATA/.demo.lock ";
  const std::string remedy = "; remove it or use another --data-dir";
  const Case cases[] = {
      {"a new folder", Place::Fresh, true, Needs::Anyone, 0, "", true},
      {"a lock file left by an earlier run", Place::LeftBehind, true, Needs::Anyone, 0, "", true},
      {"another copy runs", Place::OtherCopy, true, Needs::Anyone, 1,
       "a copy is already running on this data folder (DATA)", false},
      {"another copy runs, a desktop start", Place::OtherCopy, false, Needs::Anyone, 0,
       "a copy is already running on this data folder (DATA)", true},
      {"a link in the lock's place", Place::Link, true, Needs::Anyone, 1, "is a symbolic link", false},
      {"a link to nowhere", Place::DanglingLink, true, Needs::Anyone, 1, "is a symbolic link", false},
      {"a folder", Place::Folder, true, Needs::Anyone, 1, "is a folder", false},
      {"a FIFO", Place::Fifo, true, Needs::Anyone, 1, "is a FIFO", false},
      {"another account's file", Place::OthersFile, true, Needs::Root, 1, "belongs to another account", false},
      {"a lock file made read-only", Place::ReadOnlyFile, true, Needs::PermissionBits, 1,
       "cannot be opened (Permission denied)", false},
      {"a folder that cannot be written", Place::ReadOnlyFolder, true, Needs::PermissionBits, 0, "", true},
  };
  int caseNumber = 0;
  auto run = [&](const Case& c, const fs::path& folder) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, data1, data2 and so on, because cases run in the same parent
    // folder and a lock left by one would change the next.
    const fs::path data = folder / ("data" + std::to_string(++caseNumber));
    const fs::path lock = data / ".demo.lock";
    const fs::path outside = folder / "outside.txt";
    // The Link case points the lock at this file. Its text is read back after the run, so a start
    // that followed the link and emptied or overwrote the file is caught.
    std::ofstream(outside) << "keep";
    fs::create_directory(data);
    std::unique_ptr<testing::OtherCopy> other;
    switch (c.place) {
      case Place::Fresh: break;
      case Place::LeftBehind: std::ofstream(lock).flush(); break;
      case Place::OtherCopy:
        other = std::make_unique<testing::OtherCopy>(fs::canonical(data), "demo");
        // A failed ASSERT returns from the lambda alone, so the remaining cases still run.
        ASSERT_TRUE(other->running());
        break;
      case Place::Link: fs::create_symlink(outside, lock); break;
      case Place::DanglingLink: fs::create_symlink(folder / "nowhere", lock); break;
      case Place::Folder: fs::create_directory(lock); break;
      // Opening a FIFO can block until its other end is opened, so the start has to refuse it
      // without waiting there.
      case Place::Fifo: ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); break;
      case Place::OthersFile:
        std::ofstream(lock).flush();
        ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
        ::chmod(lock.c_str(), 0600);
        break;
      case Place::ReadOnlyFile:
        std::ofstream(lock).flush();
        ::chmod(lock.c_str(), 0444);
        break;
      // No lock file can be created here, yet the game is expected to run. The mode is put back
      // after the run, because a folder's entries cannot be removed without write permission on
      // it.
      case Place::ReadOnlyFolder: ::chmod(data.c_str(), 0555); break;
    }
    std::vector<std::string> arguments{"--data-dir", data.string()};
    if (c.headless) arguments.insert(arguments.end(), {"--headless", "--until", "100"});
    g_demoRan = false;
    ::testing::internal::CaptureStderr();
    int status = Run(arguments, NotedDemoMain);
    std::string said = ::testing::internal::GetCapturedStderr();
    ::chmod(data.c_str(), 0755);

    std::string expected = c.says;
    // A refused lock place wraps the case's words on both sides. For the folder case this gives
    // "demo: cannot lock the data folder: DATA/.demo.lock is a folder; remove it or use another
    // --data-dir" and a newline, after which DATA becomes the canonical path.
    if (c.status != 0 && c.place != Place::OtherCopy) expected = refused + expected + remedy;
    if (!expected.empty()) expected = "demo: " + expected + "\n";
    for (std::size_t at; (at = expected.find("DATA")) != std::string::npos;) {
      expected.replace(at, 4, fs::canonical(data).string());
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(said, expected);
    // On a desktop start over a running copy the game is entered and leaves by itself once
    // FindWindowW finds that copy, so runs is true there although no second window appears.
    EXPECT_EQ(g_demoRan, c.runs);
    if (other != nullptr && !c.headless) {
      EXPECT_TRUE(other->RaisedAtLeast(1)) << "the running copy was not brought to the front";
    }
    std::ifstream kept(outside);
    std::string keep;
    kept >> keep;
    EXPECT_EQ(keep, "keep") << "the file behind the link was changed";
  };
  for (const Case& c : cases) {
    if (c.needs == Needs::PermissionBits) {
      // The temporary folder is made inside the callback instead of taken from the fixture, so it
      // belongs to whatever account the callback runs under.
      testing::WherePermissionsBind([&] {
        testing::TempDir own;
        run(c, own.path());
      });
    } else if (c.needs == Needs::Anyone || root) {
      run(c, folder_.path());
    }
  }
}

TEST_F(ProgramRun, EverySpellingOfARunningCopysDataFolderFindsThatCopy) {
  testing::ScopedEnv x11("DISPLAY", nullptr);
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testing::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  std::filesystem::create_directory(Path("data"));
  std::filesystem::create_directory_symlink(Path("data"), Path("link"));
  testing::OtherCopy running(std::filesystem::canonical(Path("data")), "demo");
  ASSERT_TRUE(running.running());
  std::filesystem::path here = std::filesystem::current_path();
  // The last two spellings are relative and resolve against this folder. The loop uses EXPECT,
  // which does not return on failure, so the old working folder is put back before the temporary
  // one goes.
  std::filesystem::current_path(folder_.path());
  const std::string spellings[] = {Path("data"), Path("data") + "/", Path(".") + "/./data", Path("link"), "data",
                                   "./data/"};
  for (const std::string& spelling : spellings) {
    // A desktop start: the demo raises the running copy and ends at once when it finds one.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--data-dir", spelling}), 0) << spelling;
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a copy is already running"), std::string::npos) << spelling << " ran a second copy: " << said;
  }
  std::filesystem::current_path(here);
  // Six spellings, one start each, and each start raises the running copy once.
  EXPECT_TRUE(running.RaisedAtLeast(6));
}

}  // namespace
}  // namespace handheld
