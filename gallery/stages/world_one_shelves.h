// The shelves of world 1, shared by its four stages.
#pragma once

namespace tumbalo {

// Copies the shelf strip under each of the five rows of targets.
void DrawShelves();

}  // namespace tumbalo
