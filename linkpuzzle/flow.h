// The flow: a front that leaves the source and moves one cell at a time along the laid
// path until it leaks or reaches the destination.
#pragma once

#include <cstdint>

#include "linkpuzzle/board.h"

namespace conduo {

struct FlowFront {
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::int32_t piece = 0;
  SideSteps exits{};       // steps still open for the next move
  std::int32_t fromLeft = 0;    // 1 when the front entered moving right
  std::int32_t fromTop = 0;     // -1 when it entered moving down
  std::int32_t fromRight = 0;   // -1 when it entered moving left
  std::int32_t fromBottom = 0;  // 1 when it entered moving up
  SideSteps drawExits{};   // the exits as the painter shows them in this cell

  // Clears the cell, the piece, the entry flags and the draw exits.
  void Clear();
};

extern FlowFront flowFront;

// Puts the front on the source.
void StartFlow(FlowFront& front = flowFront);
// Moves the front on by one cell, or ends the flow with a leak or a connection.
void AdvanceFlow(FlowFront& front = flowFront);

}  // namespace conduo
