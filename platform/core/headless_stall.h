// A headless run that cannot go on: the program waits for something that can never come
// on the virtual clock (no input due, no timer, a thread that can never end), or goes on
// long after its window was closed. The program entry ends the run with a message.
#pragma once

#include <stdexcept>

namespace handheld {

class HeadlessStall : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace handheld
