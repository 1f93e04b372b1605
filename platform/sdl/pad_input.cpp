/*
 * Turns SDL controller events into key messages, counting what holds each key across all
 * controllers. Translate opens and closes controllers and passes buttons straight to Hold, and
 * stick movement to Hold by way of Stick. Hold alone changes single entries of holders_, and it
 * sends a message only when a key gains its first holder or loses its last.
 */
#include "sdl/pad_input.h"

#include <algorithm>
#include <array>

#include "handheld/window.h"

namespace handheld {

namespace {

constexpr std::array<std::pair<int, std::uint32_t>, 8> kButtons{{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN},
    {SDL_CONTROLLER_BUTTON_A, VK_APP2},  // south: button B
    {SDL_CONTROLLER_BUTTON_B, VK_APP1},  // east: button A
    {SDL_CONTROLLER_BUTTON_X, VK_APP3},  // west: button C
    {SDL_CONTROLLER_BUTTON_START, VK_APP4},
}};

// The left stick's two axes, each a pair of directions. The directions are inputs of their
// own, numbered apart from the buttons.
struct StickAxis {
  int axis;
  // Hold tells the inputs of one controller apart by number alone, so these must not equal a
  // button number in kButtons.
  int lower, upper;
  std::uint32_t lowerKey, upperKey;
};
constexpr std::array<StickAxis, 2> kStickAxes{{
    {SDL_CONTROLLER_AXIS_LEFTX, 1000, 1001, VK_LEFT, VK_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, 1002, 1003, VK_UP, VK_DOWN},
}};

}  // namespace

PadInput::~PadInput() { CloseAll(); }

void PadInput::CloseAll() {
  for (auto& [which, controller] : open_) SDL_GameControllerClose(controller);
  // Emptying both maps lets the destructor run after an explicit call without closing a controller
  // twice. No key-up messages are sent here.
  open_.clear();
  holders_.clear();
}

bool PadInput::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // SDL announces the controllers plugged in at the start as well as those plugged in
      // later; one announced twice is opened once.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (controller == nullptr) return true;
      // The added event carries a device index, while the removal, button and axis events carry
      // the instance id, so open_ is keyed by the latter.
      SDL_JoystickID which = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (open_.count(which) != 0) {
        SDL_GameControllerClose(controller);  // drops the extra reference
      } else {
        open_[which] = controller;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Lets go of whatever this controller still held, so that no key stays down after it is
      // unplugged.
      ReleaseAll(event.cdevice.which, out);
      if (auto found = open_.find(event.cdevice.which); found != open_.end()) {
        SDL_GameControllerClose(found->second);
        open_.erase(found);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const auto& [button, key] : kButtons) {
        if (button == event.cbutton.button) {
          Hold(event.cbutton.which, button, key, event.type == SDL_CONTROLLERBUTTONDOWN, out);
        }
      }
      // A button missing from the table sends nothing but still counts as handled.
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Stick(event.caxis.which, event.caxis.axis, event.caxis.value, out);
      return true;
    default:
      return false;
  }
}

void PadInput::Stick(SDL_JoystickID which, int axis, int value, std::vector<InputEvent>& out) {
  for (const StickAxis& stick : kStickAxes) {
    if (stick.axis != axis) continue;
    // Both comparisons are strict: 12000 is still centred and 12001 is right or down. The two can
    // never be true together.
    const bool lower = value < -kDeadZone;
    const bool upper = value > kDeadZone;
    // Releases first, so that a stick swung across lets one side go before the other comes.
    if (!lower) Hold(which, stick.lower, stick.lowerKey, false, out);
    if (!upper) Hold(which, stick.upper, stick.upperKey, false, out);
    if (lower) Hold(which, stick.lower, stick.lowerKey, true, out);
    if (upper) Hold(which, stick.upper, stick.upperKey, true, out);
  }
}

void PadInput::Hold(SDL_JoystickID which, int input, std::uint32_t key, bool down, std::vector<InputEvent>& out) {
  const Holder holder{which, input};
  const bool held = holders_.count(holder) != 0;
  // A stick reports many positions on the same side of the dead zone; only the first one past it
  // gets further than this.
  if (down == held) return;
  auto holding = [&] {
    return std::any_of(holders_.begin(), holders_.end(), [&](const auto& entry) { return entry.second == key; });
  };
  const bool wasDown = holding();
  if (down) {
    holders_[holder] = key;
  } else {
    holders_.erase(holder);
  }
  // With the d-pad and the stick both holding VK_LEFT, releasing one leaves the key held and sends
  // nothing; releasing the other sends the key-up.
  if (wasDown == holding()) return;
  InputEvent message;
  message.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  message.key = key;
  message.controller = true;
  out.push_back(message);
}

void PadInput::ReleaseAll(SDL_JoystickID which, std::vector<InputEvent>& out) {
  // The entries are copied first because Hold erases from holders_, which would invalidate the
  // iterator of a loop over it.
  std::vector<std::pair<int, std::uint32_t>> held;
  for (const auto& [holder, key] : holders_) {
    if (holder.first == which) held.emplace_back(holder.second, key);
  }
  for (const auto& [input, key] : held) Hold(which, input, key, false, out);
}

}  // namespace handheld
