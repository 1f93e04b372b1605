// GolfScreen: the base of the golf program's screens and in-game panels. The application
// talks to the current screen only through these twelve operations, in this order; the
// round screen passes them on to its panels. Every default does nothing (and returns 0),
// so a screen overrides only what it needs.
#pragma once

#include <cstdint>

namespace teevale2 {

class GolfDisplay;

class GolfScreen {
 public:
  virtual ~GolfScreen() = default;

  // Each class's constructor calls its own Init directly (pictures, initial state).
  virtual int Init() { return 0; }
  // `id` is the ScreenId asked for, 21 when going back.
  virtual int Enter(int id) {
    (void)id;
    return 0;
  }
  // Stores the point as the down point and the current point; a panel that takes the
  // stylus returns 1, so the base never does.
  virtual int PenDown(int x, int y) {
    downX = penX = x;
    downY = penY = y;
    return 0;
  }
  virtual int PenUp(int x, int y) {
    (void)x;
    (void)y;
    return 0;
  }
  virtual int PenMove(int x, int y) {
    penX = x;
    penY = y;
    return 0;
  }
  virtual int KeyDown(int key) {
    (void)key;
    return 0;
  }
  virtual int KeyUp(int key) {
    (void)key;
    return 0;
  }
  virtual int Char(int code) {
    (void)code;
    return 0;
  }
  virtual int Reserved() { return 0; }
  virtual int Update() { return 0; }
  virtual int DrawBackground(GolfDisplay& display) {
    (void)display;
    return 0;
  }
  virtual int Draw(GolfDisplay& display) {
    (void)display;
    return 0;
  }

  std::int32_t downX = 0;
  std::int32_t downY = 0;
  std::int32_t penX = 0;
  std::int32_t penY = 0;
};

}  // namespace teevale2
