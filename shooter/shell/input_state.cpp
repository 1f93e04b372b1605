#include "shooter/shell/input_state.h"

namespace korvane {

InputState gInputState;

}  // namespace korvane
