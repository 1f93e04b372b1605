/*
 * Decodes the pictures of play into buffers that are sized once for the largest picture they take
 * and reused from then on. Each load forgets the former picture first, and a buffer hands out a
 * view of its pixels only after a load has succeeded. The buffers are function-local statics,
 * created when first asked for.
 */
#include "shooter/world/play_pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"

namespace korvane {
namespace {

constexpr std::size_t PixelsOf(const PictureSpec& spec) {
  return static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(spec.height);
}

// A buffer of fixed capacity, made on first use, and what it holds now.
struct FixedPicture {
  std::size_t capacity = 0;
  std::vector<std::uint16_t> pixels;
  PictureSpec loaded{};  // width 0: nothing loaded

  bool Load(const PictureSpec& spec) {
    loaded = {};
    if (PixelsOf(spec) > capacity) return false;
    // Sized to the capacity, not to this picture, so later loads reuse the same memory and refs
    // handed out earlier still point at the buffer, though its contents change.
    pixels.resize(capacity);
    if (!LoadPictureResource(gInstance, spec.id, pixels.data(), spec.width, spec.height)) return false;
    loaded = spec;
    return true;
  }
  PictureRef Ref() const {
    if (loaded.width == 0) return {};
    return {pixels.data(), 0, 0, loaded.width, loaded.height};
  }
};

constexpr std::size_t kCommonCount = std::size(kCommonPictures);

std::array<FixedPicture, kCommonCount>& Commons() {
  static std::array<FixedPicture, kCommonCount> commons = [] {
    std::array<FixedPicture, kCommonCount> pictures;
    for (std::size_t i = 0; i < kCommonCount; ++i) pictures[i].capacity = PixelsOf(kCommonPictures[i]);
    return pictures;
  }();
  return commons;
}

FixedPicture& Background() {
  static FixedPicture background{kBackgroundCapacity, {}, {}};
  return background;
}

// Sized for the largest craft's pictures, the first craft's.
FixedPicture& CraftSheetBuffer() {
  static FixedPicture sheet{PixelsOf(kCraftPictures[0].sheet), {}, {}};
  return sheet;
}
FixedPicture& CraftShotBuffer() {
  static FixedPicture shot{PixelsOf(kCraftPictures[0].shot), {}, {}};
  return shot;
}

}  // namespace

bool LoadCommonPictures() {
  bool all = true;
  // Load stands before && so that one failure does not keep the later pictures from being tried.
  for (std::size_t i = 0; i < kCommonCount; ++i) all = Commons()[i].Load(kCommonPictures[i]) && all;
  return all;
}

bool LoadStageBackground(const PictureSpec& background) { return Background().Load(background); }

void LoadCraftPictures(std::int32_t craft) {
  if (craft < 0 || craft >= static_cast<std::int32_t>(std::size(kCraftPictures))) return;
  const CraftPictures& pictures = kCraftPictures[craft];
  FixedPicture& sheet = CraftSheetBuffer();
  // This also gives the vector its full size, 648 x 90 = 58320 pixels, while the sheets of craft 1
  // and 2 take 612 x 88 = 53856.
  sheet.pixels.assign(sheet.capacity, kKeyColor);
  sheet.Load(pictures.sheet);
  CraftShotBuffer().Load(pictures.shot);
}

PictureRef CommonPicture(std::int32_t id) {
  for (std::size_t i = 0; i < kCommonCount; ++i) {
    if (kCommonPictures[i].id == id) return Commons()[i].Ref();
  }
  return {};
}

PictureRef StageBackground() { return Background().Ref(); }
PictureRef CraftSheet() { return CraftSheetBuffer().Ref(); }
PictureRef CraftShotStrip() { return CraftShotBuffer().Ref(); }

}  // namespace korvane
