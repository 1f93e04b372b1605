// RoundScreen: the hole being played (ScreenId 1). It lists the six in-game panels and
// passes input, ticks and drawing on to them; starts holes and turns; watches the ball
// while it flies and rolls, moving the camera to where it will land and chasing it when
// it leaves the view; and applies the rules when it stops or drops (out of bounds, water,
// trees, bunker, the distance, the result against par, the practice modes, the records).
// After each hole it shows the score card, after the last the finish screen.
#pragma once

#include <cstdint>
#include <string>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"
#include "handheld/types.h"

namespace teevale2 {

class AimPanel;
class ClubPanel;
class MenuPanel;
class StatusPanel;
class SwingPanel;
class WindPanel;
struct RoundPlayer;

enum RoundPhase : int { kPhasePlaying = 0, kPhaseShotOver = 21, kPhaseHoleOver = 22 };

inline constexpr int kRoundPanelCount = 6;
inline constexpr int kRoundTextRoom = 210;
// How long the round's messages stay up, in ticks.
inline constexpr int kRuleMessageTicks = 70;
inline constexpr int kHoledMessageTicks = 110;

class RoundScreen : public GolfScreen {
 public:
  // The panels must be built first; the screen lists them and links them to the round.
  explicit RoundScreen(GolfApp& app);

  int Init() override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int PenMove(int x, int y) override;
  int Reserved() override { return 0; }
  int Update() override;
  int DrawBackground(GolfDisplay& display) override;
  int Draw(GolfDisplay& display) override;

  // Starts hole GolfApp::holeIndex with every seat on the tee. A hole the course cannot
  // give is not played: false, and the title is shown.
  bool StartHole();
  // The next seat's turn; 1 when nobody is left to play the hole, else 0.
  int StartTurn();
  // Into a saved round just restored with its hole loaded (the load screen): whatever the
  // round screen was doing before is dropped, and the next seat's turn starts. 1 when the
  // round has nobody left to play.
  int ResumeRound();

  std::int32_t panelCount = kRoundPanelCount;
  // Aim, swing, status, club, menu, wind: updated and drawn in this order, offered a
  // press in the reverse.
  GolfScreen* panels[kRoundPanelCount] = {};
  std::int32_t penOwner = 0;
  WCHAR text[kRoundTextRoom] = {};
  std::int32_t phase = kPhasePlaying;
  std::int32_t clubPopup = 0;

 private:
  void Phase21();
  void Phase22();
  void PlayTick();
  void FlightRules();
  void RestRules();
  void HoledRules();
  void OutOfBoundsInFlight();
  // The landing and chase views: the camera's own offset and angles, and what it tracks.
  void LandingView();
  void ChaseView();
  void ShowText(const std::u16string& message, int ticks);
  RoundPlayer* Seat();
  // The seat's strokes on the hole in play (null between turns).
  std::int32_t* SeatStrokes();

  GolfApp& app_;
  AimPanel* aim_ = nullptr;
  SwingPanel* swing_ = nullptr;
  StatusPanel* status_ = nullptr;
  ClubPanel* club_ = nullptr;
  MenuPanel* menu_ = nullptr;
  WindPanel* wind_ = nullptr;
  // A desktop mouse moves without a button; the aim follows only a held stylus.
  bool penHeld_ = false;
};

}  // namespace teevale2
