// What both stages of world 6 do with the house's seven windows: place them, deal the six
// lower ones a fresh order of the items 1 to 6, and draw the shutters opening or closing.
#pragma once

#include <array>
#include <cstdint>

namespace tumbalo::world_six_windows {

struct Window {
  std::int32_t x = 0;  // the opening's top-left corner
  std::int32_t y = 0;
  std::int32_t item = 0;
};

using Windows = std::array<Window, 7>;

// Every window at its place with item 0.
void Place(Windows& windows);
// Windows 1 to 6 get the items 1 to 6 in a random order: each draws again until it names
// an item not yet dealt.
void DealLowerWindows(Windows& windows);

// The shutters of every window at `width` x `height` each: the opening between them back
// to the room, the left leaf from (sourceX, sourceY), the right leaf from (rightSourceX,
// sourceY). Plain copies: the leaves are opaque.
void DrawShutters(const Windows& windows, int width, int height, int sourceX, int sourceY, int rightSourceX);

}  // namespace tumbalo::world_six_windows
