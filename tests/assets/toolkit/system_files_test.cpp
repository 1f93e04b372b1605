// Every file the build reads from the system must come from a package that tools/setup
// installs: a file that is here only because some other package pulled it in breaks the
// build on a fresh machine, so the check runs on every machine, not only on a fresh one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/draw/font.h"

namespace toolkit {
namespace {

std::set<std::string> ListedPackages() {
  std::ifstream in(HH_PACKAGE_LIST);
  std::set<std::string> packages;
  std::string line;
  while (std::getline(in, line)) {
    line.erase(0, line.find_first_not_of(" \t"));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty() && line[0] != '#') packages.insert(line);
  }
  return packages;
}

// The packages dpkg names as owners of `path` ("pkg-a, pkg-b: /path", an ":arch" suffix
// dropped); empty when no package owns it.
std::vector<std::string> Owners(const std::string& path) {
  const std::string command = "dpkg-query -S '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  const std::size_t colon = output.find(": ");
  if (colon == std::string::npos) return {};
  std::vector<std::string> owners;
  std::istringstream names(output.substr(0, colon));
  std::string name;
  while (std::getline(names, name, ',')) {
    name.erase(0, name.find_first_not_of(' '));
    owners.push_back(name.substr(0, name.find(':')));
  }
  return owners;
}

std::vector<std::string> SystemFilesTheBuildReads() {
  std::vector<std::string> files = {HH_SYSTEM_FONT_FILE};
  for (int font = 0; font < kFontCount; ++font) files.push_back(FontPath(static_cast<Font>(font)).string());
  return files;
}

TEST(SystemFiles, EveryFileTheBuildReadsComesFromAListedPackage) {
  const std::set<std::string> listed = ListedPackages();
  ASSERT_FALSE(listed.empty()) << HH_PACKAGE_LIST;
  for (const std::string& file : SystemFilesTheBuildReads()) {
    const std::vector<std::string> owners = Owners(file);
    ASSERT_FALSE(owners.empty()) << file << " belongs to no installed package";
    bool found = false;
    for (const std::string& owner : owners) found = found || listed.count(owner) != 0;
    EXPECT_TRUE(found) << file << " comes from " << owners.front() << ", which tools/packages.txt does not list";
  }
}

}  // namespace
}  // namespace toolkit
