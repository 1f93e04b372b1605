// Game controllers as the handheld's direction pad and buttons: the d-pad and the left stick
// (past a dead zone, as four directions) are the pad; south is button B, east button A, west
// button C and Start is Start, so the shooter's fire and bomb fall under the thumb.
// Controllers come and go while the game runs, and any number act as one: a key goes down
// when the first of them presses it and up when the last lets it go.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/backend.h"

namespace handheld {

class PadInput {
 public:
  // Left-stick travel, of 32767, inside which the stick counts as centred.
  static constexpr int kDeadZone = 12000;

  PadInput() = default;
  ~PadInput();
  PadInput(const PadInput&) = delete;
  PadInput& operator=(const PadInput&) = delete;

  // Closes every controller (before SDL ends).
  void CloseAll();
  // Turns a controller event into key messages; false for events of other kinds.
  bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  // One input of one controller holding a handheld key down.
  using Holder = std::pair<SDL_JoystickID, int>;
  void Hold(SDL_JoystickID which, int input, std::uint32_t key, bool down, std::vector<InputEvent>& out);
  void ReleaseAll(SDL_JoystickID which, std::vector<InputEvent>& out);
  void Stick(SDL_JoystickID which, int axis, int value, std::vector<InputEvent>& out);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<Holder, std::uint32_t> holders_;  // what each held input holds down
};

}  // namespace handheld
