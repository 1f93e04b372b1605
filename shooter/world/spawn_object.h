// The one factory of the objects made during play.
#pragma once

#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

// Builds an object of `kind` as its catalogue entry says and files it in `group` (0: the
// kind's own group); enemies come out active. Null for a kind outside 30000 to 30062.
// `extra` is not used.
GameObject* SpawnObject(std::int32_t kind, std::int32_t group, std::int32_t extra);

}  // namespace korvane
