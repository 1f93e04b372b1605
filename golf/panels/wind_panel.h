// WindPanel: the wind of the turn, drawn anew at every turn, and the box with its arrow
// (six strengths by eight world directions) in the view's top-left corner. The ball's
// flight reads the direction and strength.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"

namespace teevale2 {

struct TxrPicture;

inline constexpr int kWindLevels = 6;
inline constexpr int kWindDirections = 8;

class WindPanel : public GolfScreen {
 public:
  explicit WindPanel(GolfApp& app);

  int Init() override;
  int DrawBackground(GolfDisplay& display) override;
  // A new wind for the turn: two draws for the direction, then one for the strength.
  void NewWind();

  // The arrow that shows a wind: the strength level 0 ("x", calm) to 5, and the index of
  // the arrow whose picture points the wind's way, d showing (360 - 45 d) degrees.
  static int StrengthLevel(float strength);
  static int DirectionIndex(int direction);
  // "wx0000.txr" ... "w50007.txr".
  static void ArrowName(char (&name)[12], int level, int direction);

  const TxrPicture* box = nullptr;                              // "wind.txr"
  const TxrPicture* arrows[kWindLevels][kWindDirections] = {};  // by level, direction index
  std::int32_t& direction;  // degrees 0 to 359, the way the wind blows (0 = +z, 90 = +x)
  float& strength;          // 0 to 1

 private:
  GolfApp& app_;
};

}  // namespace teevale2
