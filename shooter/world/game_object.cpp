/*
 * Projects world positions to the screen, tests boxes for contact, retires objects and draws their
 * pictures scaled by distance. SetImage and SetSurface supply the source and destination that the
 * drawing methods need. DrawFrame, DrawImage and DrawRedSilhouette each pick a source rectangle
 * and pass it to DrawScaled, which projects the object's box through gPlayView and chooses the
 * blit. Removal runs through OnMessage, which only queues the object, so its memory is still there
 * when the call returns.
 */
#include "shooter/world/game_object.h"

#include <cstdint>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/play_state.h"
#include "shooter/world/object_groups.h"

namespace korvane {
namespace {

// Worked in 64 bits so that far-off positions cannot overflow; the result is the one of
// the 32-bit formula wherever that one does not overflow.
std::int32_t Project(std::int32_t p, std::int32_t vanish, std::int32_t depth) {
  if (depth == 0) return 0;
  // Both factors are widened before they are multiplied. With a focal of 500, a vanish of 120 and
  // a depth of 1000, p = 220 gives 500 * 100 / 1000 = 50, so the result is 170.
  const std::int64_t offset = static_cast<std::int64_t>(gPlayView.focal) * (std::int64_t{p} - vanish) / depth;
  return static_cast<std::int32_t>(vanish + offset);
}

// How DrawScaled writes: the three drawing modes, and a silhouette in one colour.
constexpr std::int32_t kDrawSilhouette = -1;

}  // namespace

std::int32_t ProjectX(std::int32_t x, std::int32_t depth) { return Project(x, gPlayView.vanishX, depth); }
std::int32_t ProjectY(std::int32_t y, std::int32_t depth) { return Project(y, gPlayView.vanishY, depth); }

// The - 1 makes the last cell part of the box: x = 10 with width 5 covers 10 to 14, so a box
// starting at 14 touches it and one starting at 15 does not. The inset fields play no part here.
bool GameObject::Overlaps(const GameObject& other) const {
  return x <= other.x + other.width - 1 && other.x <= x + width - 1 && y <= other.y + other.height - 1 &&
         other.y <= y + height - 1 && z <= other.z + other.depth - 1 && other.z <= z + depth - 1;
}

void GameObject::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  // A hit and a removal can both reach an object before it is freed; the released flag keeps the
  // second from queueing it again.
  if ((code == kMsgWasHit || code == kMsgRemove) && released != 1) {
    state = kInactive;
    QueueRelease(this, a, b);
    released = 1;
  }
}

void GameObject::SetImage(const std::uint16_t* pixels, std::int32_t imageX, std::int32_t imageY, std::int32_t w,
                          std::int32_t h) {
  image = {pixels, imageX, imageY, w, h};
  // Zero means not set yet. Frame values that are already set survive, so a later picture of
  // another size keeps the old frame size unless the fields are reset first.
  if (frameWidth == 0) frameWidth = w;
  if (frameHeight == 0) frameHeight = h;
  if (frameCount == 0) frameCount = 1;
}

void GameObject::SetSurface(std::uint16_t* pixels, std::int32_t surfaceX, std::int32_t surfaceY, std::int32_t w,
                            std::int32_t h) {
  // Kept beside the PictureRef because that one holds a const pointer, and the blits need a
  // writable one.
  surfacePixels = pixels;
  surface = {pixels, surfaceX, surfaceY, w, h};
}

void GameObject::DrawFrame(std::int32_t mode, std::int32_t n) const {
  if (n < 0 || n >= frameCount) return;
  // A frame that the picture does not hold (a short or missing sheet) is not drawn.
  if ((std::int64_t{n} + 1) * frameWidth > image.width) return;
  // Frames lie side by side in one row, so with a frame width of 20, frame 3 starts at column 60
  // and needs a picture at least 80 wide.
  DrawScaled(mode, n * frameWidth, frameWidth, frameHeight, 0);
}

void GameObject::DrawImage(std::int32_t mode) const { DrawScaled(mode, 0, image.width, image.height, 0); }

void GameObject::DrawRedSilhouette(std::int32_t n) const {
  if (n < 0 || n >= frameCount) return;
  if ((std::int64_t{n} + 1) * frameWidth > image.width) return;
  DrawScaled(kDrawSilhouette, n * frameWidth, frameWidth, frameHeight, kRedSilhouette);
}

void GameObject::DrawScaled(std::int32_t mode, std::int32_t sourceX, std::int32_t sourceWidth,
                            std::int32_t sourceHeight, std::uint16_t colour) const {
  // Nothing to draw from (a sheet that failed to load) or into; the blits know only the
  // back buffer's geometry.
  if (image.pixels == nullptr || surfacePixels == nullptr) return;
  if (surface.width != kScreenWidth || surface.height != kScreenHeight) return;
  if (sourceWidth <= 0 || sourceHeight <= 0 || sourceHeight > image.height) return;
  const std::int32_t left = ProjectX(x, z);
  const std::int32_t right = ProjectX(x + width - 1, z);
  const std::int32_t top = ProjectY(y, z);
  const std::int32_t bottom = ProjectY(y + height - 1, z);
  const std::int32_t w = right - left;
  const std::int32_t h = bottom - top;
  // A z of 0 projects every corner to 0, so the size is 0 and nothing is drawn. The same happens
  // to an object so distant that its edges fall on one pixel.
  if (w <= 0 || h <= 0) return;
  switch (mode) {
    case kDrawCopy:
      BlitScaledKeyed(surfacePixels, left, top, w, h, image.pixels, sourceX, 0, sourceWidth, sourceHeight,
                      image.width, keyColour);
      break;
    case kDrawBlend:
      BlitScaledBlend(surfacePixels, left, top, w, h, image.pixels, sourceX, 0, sourceWidth, sourceHeight,
                      image.width, keyColour);
      break;
    case kDrawWhite:
      // White replaces the colour passed in, then shares the silhouette blit; the red silhouette
      // enters below with its own colour.
      colour = kWhite;
      [[fallthrough]];
    case kDrawSilhouette:
      BlitScaledSilhouette(surfacePixels, left, top, w, h, image.pixels, sourceX, 0, sourceWidth, sourceHeight,
                           image.width, keyColour, colour);
      break;
    default:
      break;
  }
}

}  // namespace korvane
