/*
 * Feeds manifest text through the bundler's parser and compares the entries, error messages and
 * generated source with expected values. The fixture supplies the two callbacks the parser needs:
 * one turns a file name into a made-up path, the other turns that path back into bytes, both
 * backed by one in-memory map. Each test gets a fresh map, so a test may change a file's contents
 * between two parses. Failures surface as BundleError, which a helper reduces to its message text.
 */
#include <gtest/gtest.h>

#include <map>

#include "generate.h"
#include "manifest.h"

namespace bundler {
namespace {

// Manifests over a small in-memory set of files.
class ManifestTest : public ::testing::Test {
 protected:
  Bundle Parse(const std::string& text) {
    FileFinder find = [this](const std::string& name) -> std::optional<std::filesystem::path> {
      if (files_.count(name) == 0) return std::nullopt;
      return std::filesystem::path("/virtual") / name;
    };
    // Looks up by the last path component, undoing the "/virtual" prefix added above, so keys in
    // files_ must be bare file names. A name missing from the map would throw std::out_of_range,
    // which ErrorOf does not catch.
    auto read = [this](const std::filesystem::path& path) {
      const std::string& text = files_.at(path.filename().string());
      return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    return ParseManifest(text, "m.txt", find, read);
  }

  // Returns an empty string when the text parses, so a manifest accepted by mistake fails the
  // search for its expected message.
  std::string ErrorOf(const std::string& text) {
    try {
      Parse(text);
    } catch (const BundleError& error) {
      return error.what();
    }
    return "";
  }

  // The doubled backslashes in s.txt reach the parser as escapes to decode, whereas latin1.txt
  // holds the single raw byte E9, which is not valid UTF-8.
  std::map<std::string, std::string> files_ = {
      {"a.gif", "GIF89a"},
      {"b.wav", "RIFF"},
      {"s.txt", "1 \"One\"\n# note\n\n7 \"\\u00e9\\n\"\n"},
      {"dup.txt", "1 \"a\"\n1 \"b\"\n"},
      {"bad.txt", "x \"a\"\n"},
      {"latin1.txt", "1 \"\xe9\"\n"},
  };
};

TEST_F(ManifestTest, ReadsTypesNamesFilesAndStringTables) {
  Bundle bundle = Parse(
      "# comment\n"
      "GIF 491 a.gif   # trailing comment\n"
      "55 12 b.wav\n"
      "RT_BITMAP \"Sky Blue\" a.gif\n"
      "\"FILE\" COURSE b.wav\n"
      "STRINGTABLE s.txt\n");
  // Four resource lines plus the two strings in s.txt; its comment and blank line add nothing.
  ASSERT_EQ(bundle.entries.size(), 6u);
  const Entry& gif = bundle.entries[0];
  EXPECT_EQ(gif.type, (Key{false, 0, u"GIF"}));
  EXPECT_EQ(gif.name, (Key{true, 491, u""}));
  EXPECT_EQ(gif.size, 6u);
  EXPECT_EQ(gif.origin, "m.txt:2");
  EXPECT_EQ(bundle.entries[1].type, (Key{true, 55, u""}));
  EXPECT_EQ(bundle.entries[2].type, (Key{true, 2, u""}));
  EXPECT_EQ(bundle.entries[2].name, (Key{false, 0, u"Sky Blue"}));
  EXPECT_EQ(bundle.entries[3].type, (Key{false, 0, u"FILE"}));
  // Each string is its own RT_STRING resource of UTF-16 characters, little-endian.
  EXPECT_EQ(bundle.entries[4].type, (Key{true, 6, u""}));
  EXPECT_EQ(bundle.entries[4].name, (Key{true, 1, u""}));
  EXPECT_EQ(bundle.entries[4].bytes, (std::vector<std::uint8_t>{'O', 0, 'n', 0, 'e', 0}));
  EXPECT_EQ(bundle.entries[5].name, (Key{true, 7, u""}));
  EXPECT_EQ(bundle.entries[5].bytes, (std::vector<std::uint8_t>{0xE9, 0, '\n', 0}));
  // One input per line that names a file: a.gif and b.wav are each named twice and not merged.
  EXPECT_EQ(bundle.inputs.size(), 5u);
}

TEST_F(ManifestTest, RefusesWhatItCannotBundleNamingTheLine) {
  const struct {
    const char* manifest;
    const char* error;
  } cases[] = {
      {"GIF 1\n", "m.txt:1: expected: <type> <name> <file>"},
      {"\nGIF 1 a.gif extra\n", "m.txt:2: expected"},
      {"GIF 1 missing.gif\n", "m.txt:1: file not found: missing.gif"},
      {"RT_BITMAPS 1 a.gif\n", "unknown standard type RT_BITMAPS"},
      {"0 1 a.gif\n", "type 0 does not exist"},
      {"GIF 65536 a.gif\n", "above 65535"},
      {"GIF \"\" a.gif\n", "an empty name"},
      {"GIF \"open a.gif\n", "unterminated quoted text"},
      {"GIF \"a\\q\" a.gif\n", "unknown escape"},
      {"GIF \"\\u12\" a.gif\n", "four hexadecimal digits"},
      {"GIF 1 a.gif\ngif 1 b.wav\n", "m.txt:2: resource \"gif\" 1 is given twice"},
      {"RT_STRING 1 a.gif\nSTRINGTABLE s.txt\n", "m.txt:2: resource 6 1 is given twice"},
      {"STRINGTABLE\n", "expected: STRINGTABLE <file>"},
      {"STRINGTABLE dup.txt\n", "dup.txt:2: string 1 is given twice"},
      {"STRINGTABLE bad.txt\n", "bad.txt:1: expected: <id> \"text\""},
      {"STRINGTABLE latin1.txt\n", "latin1.txt:1: text is not UTF-8"},
      {"RT_GROUP_ICON 101 a.gif\n", "m.txt:1: icon a.gif: neither an icon file nor a packed DIB"},
  };
  // Each expected text is a fragment, matched anywhere in the message.
  for (const auto& c : cases) {
    std::string error = ErrorOf(c.manifest);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.manifest << " gave: " << error;
  }
}

TEST_F(ManifestTest, GeneratedSourceIsTheSameForTheSameInputsAndFollowsTheContents) {
  const std::string manifest = "GIF 491 a.gif\nSTRINGTABLE s.txt\n";
  std::string first = GenerateSource(Parse(manifest), "game::kResources");
  EXPECT_EQ(GenerateSource(Parse(manifest), "game::kResources"), first);
  EXPECT_NE(first.find(".incbin \"/virtual/a.gif\""), std::string::npos);
  EXPECT_NE(first.find("namespace game {"), std::string::npos);
  // The count is 3: one GIF and two strings. The namespace part of the name is opened separately,
  // leaving the bare identifier here.
  EXPECT_NE(first.find("const handheld::ResourceTable kResources = {kBundledEntries, 3};"), std::string::npos);
  EXPECT_NE(first.find("{u\"GIF\", 0, nullptr, 491, hh_resource_game_kResources_0, 6u}"), std::string::npos);
  // A changed file of the same size still changes the source, so the program is rebuilt.
  files_["a.gif"] = "GIF87a";
  EXPECT_NE(GenerateSource(Parse(manifest), "game::kResources"), first);

  // With no entries the table holds a null pointer and a zero count.
  EXPECT_NE(GenerateSource(Parse(""), "kEmpty").find("kEmpty = {nullptr, 0};"), std::string::npos);
  EXPECT_THROW(GenerateSource(Parse(""), "game::"), BundleError);
  EXPECT_THROW(GenerateSource(Parse(""), "1table"), BundleError);
}

}  // namespace
}  // namespace bundler
