// Every icon a game's manifest names reaches the platform in a form its icon reader takes
// (the About boxes and window classes show them), whether the game's generator wrote an
// icon file or a bare DIB for the bundler to wrap.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/gdi/icon.h"
#include "handheld/resource_table.h"
#include "support/game_resources.h"

namespace {

constexpr std::uint16_t kIcon = 3;
constexpr std::uint16_t kGroupIcon = 14;

TEST(BundledIconsTest, EveryIconOfEveryGameLoads) {
  const struct {
    const char* game;
    const handheld::ResourceTable& table;
  } games[] = {{"Conduo", conduo::kResources},
               {"Teevale2", teevale2::kResources},
               {"Korvane", korvane::kResources},
               {"Tumbalo", tumbalo::kResources}};
  int icons = 0;
  for (const auto& game : games) {
    for (std::size_t i = 0; i < game.table.count; ++i) {
      const handheld::ResourceEntry& e = game.table.entries[i];
      if (e.typeName != nullptr || (e.typeId != kIcon && e.typeId != kGroupIcon)) continue;
      SCOPED_TRACE(std::string(game.game) + " icon " + std::to_string(e.id));
      ++icons;
      auto image = handheld::gdi::ReadIcon(std::span(e.data, e.size), 32);
      ASSERT_TRUE(image.has_value());
      EXPECT_GE(image->width, 16);
      EXPECT_EQ(image->width, image->height);
      EXPECT_NE(std::count(image->opaque.begin(), image->opaque.end(), true), 0) << "an icon shows something";
    }
  }
  EXPECT_GE(icons, 3) << "Conduo, Teevale2 and Tumbalo name an icon";
}

}  // namespace
