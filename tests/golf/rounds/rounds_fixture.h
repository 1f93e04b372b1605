// A headless device whose data folder holds the game's files, and the game data built on
// it as start-up builds it (course records first, then the player list and saved games).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "support/headless_device.h"

namespace teevale2::testing {

class RoundsTest : public ::testing::Test {
 protected:
  GameData& Build() {
    data_.reset();
    choices_ = std::make_unique<RoundChoices>();
    ClearAllSlots(*choices_);
    ReadRecords(*choices_);
    data_ = std::make_unique<GameData>(*choices_, hole_, nullptr);
    return *data_;
  }
  std::filesystem::path File(const char* name) const { return handheld_.dataDir() / name; }
  std::vector<std::uint8_t> Bytes(const char* name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const char* name, const void* bytes, std::size_t size) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  }
  static std::u16string Name(const WCHAR* name) { return std::u16string(name); }

  handheld::testing::HeadlessDevice handheld_;
  std::unique_ptr<RoundChoices> choices_;
  std::unique_ptr<GameData> data_;
  std::int32_t hole_ = 0;
};

}  // namespace teevale2::testing
