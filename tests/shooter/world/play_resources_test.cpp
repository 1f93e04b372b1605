// The pictures the world loads, looked up in the game's bundled resources at the sizes
// the world reads them: stage backgrounds, common pictures and craft pictures exactly;
// enemy sheets as wide as their frames, any height. Pictures still to be drawn are
// listed as missing rather than failed; a picture that is there must fit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gif/gif_decoder.h"
#include "gif/gif_sources.h"
#include "handheld/resources.h"
#include "shooter/world/enemy_sheets.h"
#include "shooter/world/kind_catalogue.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/stage_table.h"
#include "support/bundled_resources.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {
namespace {

std::optional<gif::PictureSize> BundledSize(int id) {
  return gif::GifDecoder::ReadPictureSize(gif::GifResourceBytes(handheld::ProgramInstance(), id));
}

TEST(PlayResourcesTest, EveryPictureThatIsThereHasTheSizeTheWorldReads) {
  handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
  std::set<int> missing;
  auto checkExact = [&missing](const PictureSpec& spec) {
    const auto size = BundledSize(spec.id);
    if (!size) {
      missing.insert(spec.id);
      return;
    }
    EXPECT_EQ(size->width, spec.width) << "picture " << spec.id;
    EXPECT_EQ(size->height, spec.height) << "picture " << spec.id;
  };
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) checkExact(StageFor(stage)->background);
  for (const PictureSpec& spec : kCommonPictures) checkExact(spec);
  for (const CraftPictures& craft : kCraftPictures) {
    checkExact(craft.sheet);
    checkExact(craft.shot);
  }
  for (const KindEntry& entry : KindCatalogue()) {
    if (!IsEnemyKind(entry.kind) || entry.kind == kSheetlessBossKind) continue;
    const auto size = BundledSize(entry.picture);
    if (!size) {
      missing.insert(entry.picture);
      continue;
    }
    EXPECT_EQ(size->width, entry.frames * entry.frameWidth) << "sheet " << entry.picture << " of " << entry.kind;
    EXPECT_GT(size->height, 0) << "sheet " << entry.picture;
  }
  if (!missing.empty()) {
    std::string list;
    for (int id : missing) list += " " + std::to_string(id);
    GTEST_SKIP() << "not drawn yet:" << list;
  }
}

}  // namespace
}  // namespace korvane::testing
