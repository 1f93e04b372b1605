#include "shooter/world/enemy_sheets.h"

#include <algorithm>
#include <map>

#include "gif/gif_decoder.h"
#include "gif/gif_sources.h"
#include "handheld/window.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/world/kind_catalogue.h"
#include "shooter/world/stage_script.h"

namespace korvane {

std::array<PictureRef, kEnemySheetSlots> gEnemySheets{};

namespace {

// The sheet of each slot ("GIF" id; kNoPicture for the slot of kind 30042).
constexpr std::array<std::int32_t, kEnemySheetSlots> kSheetIds = {
    545, 541, 552, 548, 549, 550, 551, 547, 558, 536, 537, 538, 539, 514, kNoPicture, 515,
    511, 522, 518, 519, 520, 521, 517, 528, 524, 525, 526, 527, 523, 534, 530, 499,
};

// No enemy sheet comes near this; a header claiming more is refused, not allocated.
constexpr std::int64_t kMaxSheetPixels = std::int64_t{2048} * 2048;

}  // namespace

int EnemySheetSlot(std::int32_t kind) {
  if (!IsEnemyKind(kind)) return -1;
  const std::int32_t sheet = FindKind(kind)->picture;
  const auto found = std::find(kSheetIds.begin(), kSheetIds.end(), sheet);
  return found == kSheetIds.end() ? -1 : static_cast<int>(found - kSheetIds.begin());
}

void LoadEnemySheet(std::int32_t kind) {
  const int slot = EnemySheetSlot(kind);
  if (slot < 0) {
    MessageBoxW(nullptr, u"EnemuImageLoadError", u"Warnning", MB_OK);
    return;
  }
  PictureRef& sheet = gEnemySheets[static_cast<std::size_t>(slot)];
  if (sheet.pixels != nullptr) return;
  if (kind == kSheetlessBossKind) {
    // Never given a picture: the key colour throughout, so that it draws nothing.
    const std::size_t pixels = std::size_t{kSheetlessBossWidth} * kSheetlessBossHeight;
    std::uint16_t* buffer = AllocPictureBuffer(pixels);
    if (buffer == nullptr) return;
    std::fill(buffer, buffer + pixels, kKeyColor);
    sheet = {buffer, 0, 0, kSheetlessBossWidth, kSheetlessBossHeight};
    return;
  }
  // The buffer is sized from the picture's own header, so whatever height the sheet has
  // is decoded whole and nothing is written past the buffer.
  const std::int32_t id = kSheetIds[static_cast<std::size_t>(slot)];
  const auto size = gif::GifDecoder::ReadPictureSize(gif::GifResourceBytes(gInstance, id));
  if (!size || size->width <= 0 || size->height <= 0 ||
      std::int64_t{size->width} * size->height > kMaxSheetPixels) {
    return;
  }
  std::uint16_t* buffer = AllocPictureBuffer(size->PixelCount());
  if (buffer == nullptr) return;
  if (!LoadPictureResource(gInstance, id, buffer, size->width, size->height)) return;
  sheet = {buffer, 0, 0, size->width, size->height};
}

void PreloadEnemySheets() {
  std::map<std::int32_t, int> spawns;
  ForEachStageSpawn(gStageScript, [&spawns](std::int32_t kind) {
    // Only kinds that exist are counted; anything else in the data is left out.
    if (FindKind(kind) != nullptr) ++spawns[kind];
  });
  gEnemySheets.fill({});
  for (const auto& [kind, count] : spawns) {
    if (count > 0) LoadEnemySheet(kind);
  }
}

PictureRef EnemySheet(std::int32_t kind) {
  const int slot = EnemySheetSlot(kind);
  return slot < 0 ? PictureRef{} : gEnemySheets[static_cast<std::size_t>(slot)];
}

}  // namespace korvane
