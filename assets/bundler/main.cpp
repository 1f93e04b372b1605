// The resource bundler: reads a manifest and writes the C++ source that defines the
// program's resource table, and a dependency file so that the build reruns it only when
// the manifest or one of the files it names changes.
//
//   hh_bundler --manifest FILE --output FILE.cpp --table NAME [--depfile FILE] [--search DIR]...
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "generate.h"
#include "manifest.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: hh_bundler --manifest FILE --output FILE.cpp --table NAME [--depfile FILE] [--search DIR]...\n");
  return 2;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest;
  std::string output;
  std::string table;
  std::string depfile;
  std::vector<std::filesystem::path> search;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--manifest") {
      manifest = value;
    } else if (arg == "--output") {
      output = value;
    } else if (arg == "--table") {
      table = value;
    } else if (arg == "--depfile") {
      depfile = value;
    } else if (arg == "--search") {
      search.emplace_back(value);
    } else {
      return Usage();
    }
  }
  if (manifest.empty() || output.empty() || table.empty()) return Usage();
  try {
    bundler::Bundle bundle = bundler::ReadManifest(manifest, search);
    std::string source = bundler::GenerateSource(bundle, table);
    if (!WriteFile(output, source) || (!depfile.empty() && !WriteFile(depfile, bundler::GenerateDepfile(bundle, output)))) {
      std::fprintf(stderr, "hh_bundler: cannot write %s\n", output.c_str());
      return 1;
    }
  } catch (const bundler::BundleError& error) {
    std::fprintf(stderr, "hh_bundler: %s\n", error.what());
    return 1;
  }
  return 0;
}
