// The pictures of play that live in fixed buffers rather than the screen's pool: the stage
// background, the common strips of shots, explosions, sparks and items, the game-over
// caption, and the craft's sprite sheet and shot strip. A picture that failed to load has
// no pixels, so nothing draws from it.
#pragma once

#include <cstdint>
#include <span>

#include "shooter/world/game_object.h"

namespace korvane {

struct PictureSpec {
  std::int32_t id;  // "GIF" resource
  std::int32_t width;
  std::int32_t height;
};

// The common pictures every stage loads.
inline constexpr PictureSpec kCommonPictures[] = {
    {513, 448, 64},  // explosion, 7 frames
    {597, 128, 23},  // "GAME OVER"
    {535, 160, 32},  // enemy shot, 5 frames
    {546, 112, 28},  // spinning enemy shot, 4 frames
    {542, 112, 28},  // sliding enemy shot, 4 frames
    {544, 128, 32},  // large plasma ball, 4 frames
    {543, 112, 28},  // enemy missile head, 4 frames
    {560, 256, 32},  // items, 8 frames
    {540, 200, 50},  // far spark, 4 frames
    {559, 160, 40},  // near spark, 4 frames
};

// The largest stage background, 320 x 760, sizes the one background buffer.
inline constexpr std::int32_t kBackgroundCapacity = 320 * 760;

// Each craft's sprite sheet and shot strip.
struct CraftPictures {
  PictureSpec sheet;
  PictureSpec shot;
};
inline constexpr CraftPictures kCraftPictures[] = {
    {{561, 648, 90}, {570, 216, 36}},
    {{562, 612, 88}, {566, 168, 28}},
    {{563, 612, 88}, {566, 168, 28}},
};

// Decodes a common picture or the stage background; false (and no pixels) when the
// resource is missing or not of the expected size.
bool LoadCommonPictures();
bool LoadStageBackground(const PictureSpec& background);
// Fills the craft's sprite sheet with the key colour, then decodes the craft's sheet and
// shot strip; a craft other than 0 to 2 loads nothing.
void LoadCraftPictures(std::int32_t craft);

// The loaded picture of `id` (a common picture), with null pixels when it is not loaded.
PictureRef CommonPicture(std::int32_t id);
PictureRef StageBackground();
PictureRef CraftSheet();
PictureRef CraftShotStrip();

}  // namespace korvane
