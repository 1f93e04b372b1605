// GolfApp: the golf program's one application object. It owns the display, the ball, the
// course scene, the camera, the screens and panels and the game data; keeps the table of
// screens by ScreenId; switches screens; forwards input to the current screen; runs each
// tick's logic and drawing; and shows the program's own message box, which pauses the
// game while it is up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "golf/engine/golf_display.h"
#include "golf/engine/golf_screen.h"

namespace teevale2 {

class Ball;
class CourseScene;
class GolfCamera;
class GameData;
class GolfApp;

// The one application object (null until start-up has built it).
extern GolfApp* theApp;

enum ScreenId : int {
  kRoundScreen = 1,
  kTitleScreen = 2,
  kLoadGameScreen = 3,
  kSaveGameScreen = 4,
  kGameSetupScreen = 5,
  kCourseSelectScreen = 6,
  kBestScoreScreen = 7,
  kScoreCardScreen = 8,
  kProRecordScreen = 9,
  kFinishScreen = 10,
  kProListScreen = 11,
  kScreenBack = 21,
};

// GolfApp::redrawFlags bits.
inline constexpr std::int32_t kRedrawFrame = 0x01;
inline constexpr std::int32_t kRenderScene = 0x10;

enum MessageKind : int {
  kMessageInfo = 0,   // closes by itself after its ticks; taps are ignored
  kMessageOk = 1,
  kMessageYesNo = 2,  // with a MessageAction
  kMessageAbout = 3,  // pictures only; any tap closes it
};

enum MessageAction : int {
  kActionToTitle = 0,
  kActionSound = 1,          // yes: sound on; no: sound off
  kActionDeleteProfile = 21,  // 21 to 28: delete player profile 0 to 7
};

inline constexpr int kMessageRoom = 209;

struct PopupMessage {
  WCHAR text[kMessageRoom + 1] = {};
  std::int32_t shown = 0;
  std::int32_t kind = 0;
  std::int32_t button = 0;      // 0 none, 1 OK or yes, 2 no
  std::int32_t lastAnswer = 0;  // 1 after yes, 0 after no
  std::int32_t value = 0;       // the action of a yes/no box, the ticks left of an information box
};

// What the rounds side (panels, screens, game data) gives the application. The program
// sets these before it builds the application.
struct RoundLinks {
  // Creates the panels and the screens and fills the app's pointers and screen table.
  void (*createScreens)(GolfApp& app) = nullptr;
  // Creates the game data (which reads its files).
  void (*createGameData)(GolfApp& app) = nullptr;
  // Frees the saved pro rounds of a player and clears the profile.
  void (*deleteProfile)(GolfApp& app, int profile) = nullptr;
  // Keeps the display's GDI fallback in step with the input panel (the setup screen).
  void (*syncInputPanel)(GolfApp& app) = nullptr;
};
extern RoundLinks roundLinks;

// The message pictures, in the order GolfApp::messagePictures keeps them.
enum MessagePicture : int {
  kEtcBack, kSmallMsgBack, kSmallMsgFrame, kMediumMsgBack, kMediumMsgFrame, kOkOff, kOkOn,
  kYesOff, kYesOn, kNoOff, kNoOn, kLargeMsgBack, kLargeMsgFrame, kAboutPicture, kMessagePictureCount,
};

class GolfApp {
 public:
  GolfApp(HWND window, HINSTANCE instance);
  ~GolfApp();
  GolfApp(const GolfApp&) = delete;
  GolfApp& operator=(const GolfApp&) = delete;

  void CreateScreens();
  void ShowScreen(int id);

  void PenDown(int x, int y);
  void PenUp(int x, int y);
  void PenMove(int x, int y);
  void KeyDown(int key);
  void KeyUp(int key);
  void Char(int code);

  // Copies at most 209 characters of `text` (always terminated).
  void ShowMessage(const WCHAR* text, int kind, int value);
  void ResetFrameCounter() { frameCounter = 0; }
  std::int32_t FrameCounter() const { return frameCounter; }

  void Update();
  void Render();

  GolfScreen* screens[12] = {};  // by ScreenId 1 to 11
  GolfScreen* currentScreen = nullptr;
  GolfDisplay* display = nullptr;
  Ball* ball = nullptr;
  CourseScene* scene = nullptr;
  GolfCamera* camera = nullptr;
  GolfScreen* roundScreen = nullptr;
  GolfScreen* swingPanel = nullptr;
  GolfScreen* aimPanel = nullptr;
  GolfScreen* statusPanel = nullptr;
  GolfScreen* clubPanel = nullptr;
  GolfScreen* menuPanel = nullptr;
  GolfScreen* titleScreen = nullptr;
  GolfScreen* gameSetupScreen = nullptr;
  GolfScreen* courseSelectScreen = nullptr;
  GolfScreen* bestScoreScreen = nullptr;
  GolfScreen* scoreCardScreen = nullptr;
  GolfScreen* proRecordScreen = nullptr;
  GolfScreen* finishScreen = nullptr;
  GolfScreen* windPanel = nullptr;
  GolfScreen* loadGameScreen = nullptr;
  GolfScreen* saveGameScreen = nullptr;
  GolfScreen* proListScreen = nullptr;
  std::int32_t redrawFlags = 0;
  std::int32_t panelsActive = 0;
  std::int32_t currentId = 0;
  std::int32_t previousId = 0;
  GameData* gameData = nullptr;
  std::int32_t holeIndex = 0;
  std::int32_t landscapeLayout = 0;
  std::int32_t drawingBall = 0;
  const TxrPicture* messagePictures[kMessagePictureCount] = {};
  PopupMessage message;
  std::int32_t onGreen = 0;
  std::int32_t strokesBeforeShot = 0;
  std::int32_t frameCounter = 0;
  std::int32_t allSeatsCpu = 0;

  // The screens and panels the rounds side made, freed with the application (the
  // program never frees it; tests make several).
  std::vector<std::unique_ptr<GolfScreen>> ownedScreens;

 private:
  void CloseMessage();
  void DrawMessage();
  std::unique_ptr<GolfDisplay> ownedDisplay_;
  std::unique_ptr<Ball> ownedBall_;
  std::unique_ptr<CourseScene> ownedScene_;
  std::unique_ptr<GolfCamera> ownedCamera_;
};

}  // namespace teevale2
