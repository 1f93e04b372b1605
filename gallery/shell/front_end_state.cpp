#include "gallery/shell/front_end_state.h"

namespace tumbalo {

FrontEndState gFront;

}  // namespace tumbalo
