// Builds Teevale2's picture pack from picture lists.
//
//   teevale2_pack_builder OUTPUT DEPFILE LIST...
//
// Each list names one picture record a line (a file beside the list whose name, ending in
// ".txr", is the picture's name in the pack); blank lines and lines starting with '#' are
// skipped. The pictures go into the pack in the order of the lists and of their lines. The
// depfile names every list and record read, so that the pack follows their changes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/image/txr_writer.h"
#include "toolkit/io/files.h"

namespace {

std::string Trimmed(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  std::size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: teevale2_pack_builder OUTPUT DEPFILE LIST...\n";
    return 2;
  }
  std::filesystem::path output = argv[1];
  std::filesystem::path depfile = argv[2];
  std::vector<toolkit::PackItem> items;
  std::vector<std::filesystem::path> inputs;
  for (int i = 3; i < argc; ++i) {
    std::filesystem::path list = argv[i];
    std::ifstream in(list);
    if (!in) throw std::runtime_error("cannot read the picture list " + list.string());
    inputs.push_back(list);
    std::string line;
    while (std::getline(in, line)) {
      std::string name = Trimmed(line);
      if (name.empty() || name[0] == '#') continue;
      std::filesystem::path file = list.parent_path() / name;
      std::vector<std::uint8_t> record = toolkit::ReadFileBytes(file);
      if (!toolkit::DecodeTxr(record, false) && !toolkit::DecodeTxr(record, true)) {
        throw std::runtime_error(file.string() + " is not a picture record");
      }
      inputs.push_back(file);
      items.push_back(toolkit::PackItem{name, std::move(record)});
    }
  }
  std::vector<std::uint8_t> pack = toolkit::BuildPicturePack(items);
  toolkit::WriteFileIfChanged(output, pack);
  std::ostringstream deps;
  deps << output.string() << ":";
  for (const auto& input : inputs) deps << " \\\n  " << input.string();
  deps << "\n";
  toolkit::WriteFileIfChanged(depfile, deps.str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "teevale2_pack_builder: " << error.what() << "\n";
    return 1;
  }
}
