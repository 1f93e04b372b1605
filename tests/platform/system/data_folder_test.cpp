// Where saves go when no --data-dir is given: never a folder taken from wherever the game
// was started.
#include "core/system/data_folder.h"

#include <gtest/gtest.h>

#include "core/program_options.h"

namespace handheld {
namespace {

std::optional<std::string> NoAccount() { return std::nullopt; }
std::optional<std::string> Account() { return std::string("/home/pat"); }

TEST(DefaultDataFolder, XdgDataHomeThenHomeThenTheAccountsHomeAndNeverTheCurrentFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<std::string> (*account)();
    std::optional<std::string> folder;  // nothing: no home at all
  };
  const Case cases[] = {
      {"/data", "/home/sam", Account, "/data/handheld-games/conduo"},
      {nullptr, "/home/sam", Account, "/home/sam/.local/share/handheld-games/conduo"},
      // Unset, empty or relative: the password database's home, else none.
      {"data", nullptr, Account, "/home/pat/.local/share/handheld-games/conduo"},
      {"", "", Account, "/home/pat/.local/share/handheld-games/conduo"},
      {nullptr, ".", Account, "/home/pat/.local/share/handheld-games/conduo"},
      {nullptr, nullptr, NoAccount, std::nullopt},
      {nullptr, "", [] { return std::optional<std::string>(""); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)"));
    std::optional<std::filesystem::path> folder = DefaultDataFolder("conduo", HomeSources{c.xdg, c.home, c.account});
    EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder);
  }
}

TEST(DefaultDataFolder, TheAccountsHomeComesFromThePasswordDatabase) {
  // Whoever runs the tests has an entry: root, a user, a build account.
  std::optional<std::string> home = AccountHome();
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ(home->front(), '/');
}

TEST(DefaultDataFolder, WithNoHomeTheProgramSaysToSetHomeOrUseDataDir) {
  Options options;
  options.gameName = "conduo";
  std::string error;
  EXPECT_FALSE(ChooseDataFolder(options, HomeSources{nullptr, nullptr, NoAccount}, error));
  EXPECT_EQ(error, "there is no home folder to keep the saves in; set HOME or use --data-dir");
  EXPECT_TRUE(options.dataDir.empty());
  // --data-dir needs no home.
  options.dataDir = "saves";
  EXPECT_TRUE(ChooseDataFolder(options, HomeSources{nullptr, nullptr, NoAccount}, error));
  EXPECT_EQ(options.dataDir, "saves");
  options.dataDir.clear();
  EXPECT_TRUE(ChooseDataFolder(options, HomeSources{nullptr, nullptr, Account}, error));
  EXPECT_EQ(options.dataDir, "/home/pat/.local/share/handheld-games/conduo");
}

}  // namespace
}  // namespace handheld
