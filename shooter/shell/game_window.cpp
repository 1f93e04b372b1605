/*
 * Opens the window and the display, prepares what the screens share, and from then on turns window
 * messages into the flags and points of gInputState. StartUp's order matters: the display needs
 * the window, and SetUpGame has to read the data file before the sound is set up from it. Keys and
 * stylus write to the same input state, and a drag clears the directions the keys have set.
 * Destroying the window ends the program through gQuitRequested, while the pause question only
 * leads back to the title menu.
 */
#include "shooter/shell/game_window.h"

#include "handheld/clock.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/display.h"
#include "shooter/shell/font_set_up.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/shell/world_links.h"

namespace korvane {

HINSTANCE gInstance = nullptr;
HWND gWindow = nullptr;
std::uint8_t gQuitRequested = 0;
GXKeyList gKeyList{};

namespace {

// The keys of the key list and the flag each holds; vkStart asks the pause question.
struct KeyFlag {
  // Pointers to members, so that one loop in KeyChanged serves all six keys.
  SHORT GXKeyList::*key;
  std::uint8_t InputState::*flag;
};
constexpr KeyFlag kKeyFlags[] = {
    {&GXKeyList::vkUp, &InputState::up},     {&GXKeyList::vkDown, &InputState::down},
    {&GXKeyList::vkLeft, &InputState::left}, {&GXKeyList::vkRight, &InputState::right},
    {&GXKeyList::vkA, &InputState::bomb},    {&GXKeyList::vkB, &InputState::fire},
};

void ClearDirections() {
  gInputState.left = gInputState.right = gInputState.up = gInputState.down = 0;
}

// The stylus point, and the same point brought into the craft's depth plane. With no
// focal length there is no projection to make: the target is the point itself.
void TakeStylusPoint(LPARAM lParam) {
  // Widened from the message's signed 16-bit halves, so that the product with the depth is formed
  // in 64 bits.
  const std::int64_t x = GET_X_LPARAM(lParam);
  const std::int64_t y = GET_Y_LPARAM(lParam);
  const PlayView& view = gPlayView;
  if (view.focal != 0) {
    const std::int64_t depth = gWorldLinks.playerCraftDepth();
    // Scales the distance from the vanishing point by depth / focal: with vanishX 120, focal 256
    // and depth 512, a tap at x = 150 gives 120 + 30 * 512 / 256 = 180. The multiplication comes
    // first to keep the fraction until the division.
    gInputState.targetX = static_cast<std::int32_t>(view.vanishX + (x - view.vanishX) * depth / view.focal);
    gInputState.targetY = static_cast<std::int32_t>(view.vanishY + (y - view.vanishY) * depth / view.focal);
  } else {
    gInputState.targetX = static_cast<std::int32_t>(x);
    gInputState.targetY = static_cast<std::int32_t>(y);
  }
  gInputState.stylusX = static_cast<std::int32_t>(x);
  gInputState.stylusY = static_cast<std::int32_t>(y);
}

void KeyChanged(WPARAM wParam, std::uint8_t held) {
  const SHORT key = static_cast<SHORT>(LOWORD(wParam));
  // The loop runs on after a match: should the device report one code for two buttons, both flags
  // follow it.
  for (const KeyFlag& entry : kKeyFlags) {
    if (gKeyList.*entry.key == key) gInputState.*entry.flag = held;
  }
}

// Only during play: a modal question; OK gives up the game.
void AskPauseQuestion(HWND window) {
  // Without the null test, an unset play screen would match an unset current screen.
  if (gScreenLinks.play == nullptr || gCurrentScreen != gScreenLinks.play) return;
  // The box takes the focus, so WM_KILLFOCUS mutes the music and suspends GAPI while it is up, and
  // WM_SETFOCUS undoes both afterwards.
  if (MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE", MB_OKCANCEL) == IDOK) QuitToTitle();
}

}  // namespace

bool StartUp(HINSTANCE instance, int showCommand) {
  HWND running = FindWindowW(kWindowClass, kWindowTitle);
  if (running != nullptr) {
    // On Windows CE the low bit also brings forward the windows that the running copy owns, such
    // as an open pause box.
    SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(running) | 1));
    return false;
  }
  RegisterGameClass(instance, kWindowClass);
  HWND window = CreateWindowExW(0, kWindowClass, kWindowTitle, WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return false;
  gInstance = instance;
  gWindow = window;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  if (GXOpenDisplay(window, GX_FULLSCREEN) == 0) return false;
  SetUpGame(window, instance);
  // Every device gets the same set-up here: input, the display's properties and its keys.
  GXOpenInput();
  // Until this is filled in, cBPP is 0 and PresentBackBuffer copies nothing.
  gDisplayProperties = GXGetDisplayProperties();
  gKeyList = GXGetDefaultKeys(GX_NORMALKEYS);
  return true;
}

void RegisterGameClass(HINSTANCE instance, const char16_t* className) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = GameWndProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
}

void SetUpGame(HWND /*window*/, HINSTANCE instance) {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  // Adding 1 keeps a zero minute, second or millisecond from making the whole product 0; the
  // largest, 60 * 60 * 1000 = 3,600,000, fits an int.
  handheld::crt::srand(static_cast<unsigned>((now.wMinute + 1) * (now.wSecond + 1) * (now.wMilliseconds + 1)));
  SetUpFonts(instance);
  gWorldLinks.makeGlowSprites();
  FillSineCosineTable();
  // Comes before the read, so that a first run writes the defaults out and then reads them back.
  EnsureDataFile(gDataFile, kDataFilePath);
  ReadDataFile(gDataFile, kDataFilePath);
  SetUpSound(instance, gDataFile.soundQuality);
  gPlayView.particleCount = ParticleCountForSettings();
}

LRESULT CALLBACK GameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      ShutDownGame();
      gQuitRequested = 1;
      PostQuitMessage(0);
      return 0;
    case WM_SETFOCUS:
      // The window can get the focus before SetUpSound has run, hence the test.
      if (gSoundEngine) gSoundEngine->SetMasterVolume(kNormalMasterVolume);
      gInputState.stylusDown = 0;
      // A key let go while another window had the focus sends no WM_KEYUP here, and its direction
      // would stay held.
      ClearDirections();
      GXResume();
      return 0;
    case WM_KILLFOCUS:
      // The music falls silent; effects go on sounding.
      if (gSoundEngine) gSoundEngine->SetMasterVolume(0);
      GXSuspend();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint marks the window as drawn; without it WM_PAINT would keep coming. The picture
      // itself comes from PresentBackBuffer.
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      KeyChanged(wParam, 1);
      if (static_cast<SHORT>(LOWORD(wParam)) == gKeyList.vkStart) AskPauseQuestion(window);
      return 0;
    case WM_KEYUP:
      KeyChanged(wParam, 0);
      return 0;
    case WM_LBUTTONDOWN:
      gInputState.stylusDown = 1;
      TakeStylusPoint(lParam);
      return 0;
    case WM_MOUSEMOVE:
      if (gInputState.stylusDown != 0) {
        ClearDirections();
        TakeStylusPoint(lParam);
      }
      return 0;
    case WM_LBUTTONUP:
      gInputState.stylusDown = 0;
      ClearDirections();
      return 0;
    // Returning 0 from WM_CREATE lets the creation go on; -1 would cancel it.
    case WM_CREATE:
    case WM_ACTIVATE:
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void ShutDownGame() {
  StopMusic();
  gWorldLinks.destroyAllObjects();
  FreePictureBuffers();
}

// Unlike ShutDownGame it leaves the picture buffers alone, since the program goes on with the
// title menu.
void QuitToTitle() {
  gPlayView.status = kPlaying;
  gWorldLinks.destroyAllObjects();
  StopMusic();
  ResetScore();
  SwitchScreen(gScreenLinks.titleMenu);
}

}  // namespace korvane
