// The README's pictures stay true: every picture in docs/ that a README example makes is
// what that example makes today. Each example is read from README.md itself: the picture,
// then the headless command in the text after it (`./play GAME --headless ...`) and the
// block that gives its script (the script's lines, or shell lines that write it). The
// command runs as it stands, in a folder of its own with a data folder of its own, and
// its screenshot must equal the picture pixel for pixel: a headless run is the same every
// time. A picture that changed on purpose is made again with the README's own command.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_device.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_DIR;

// The programs that `./play GAME` builds and starts.
const std::map<std::string, std::string> kPrograms = {
    {"korvane", KORVANE_PROGRAM}, {"tumbalo", TUMBALO_PROGRAM}, {"teevale2", TEEVALE2_PROGRAM}, {"conduo", CONDUO_PROGRAM}};

// Pictures the README shows that no README command makes, and where they come from.
const std::map<std::string, std::string> kMadeElsewhere = {
    {"korvane-play.png", "a frame of korvane_play_through_tests, which holds it against the picture"},
};

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture of docs/ and the README text that follows it, up to the next picture or
// heading.
struct Example {
  std::string picture;         // its file name in docs/
  std::string text;            // the prose, lines joined with spaces
  std::optional<std::string> block;  // the first fenced block
};

std::vector<Example> ReadExamples(const std::string& readme) {
  std::vector<Example> examples;
  std::istringstream lines(readme);
  bool inBlock = false;
  bool current = false;  // an example is being read
  std::string block;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("```")) {
      if (inBlock && current && !examples.back().block) examples.back().block = block;
      inBlock = !inBlock;
      block.clear();
      continue;
    }
    if (inBlock) {
      block += line + "\n";
      continue;
    }
    if (line.starts_with("#")) current = false;
    const std::size_t picture = line.find("](docs/");
    if (line.starts_with("![") && picture != std::string::npos) {
      const std::size_t start = picture + 7;
      examples.push_back({line.substr(start, line.find(')', start) - start), {}, {}});
      current = true;
    } else if (current) {
      examples.back().text += line + " ";
    }
  }
  return examples;
}

// The example's command as words: the first `./play ...` in its text.
std::vector<std::string> CommandOf(const Example& example) {
  const std::size_t start = example.text.find("`./play ");
  if (start == std::string::npos) return {};
  const std::size_t end = example.text.find('`', start + 1);
  std::istringstream words(example.text.substr(start + 1, end - start - 1));
  return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// An option's value in a command's words; empty when the option is not there.
std::string ValueOf(const std::vector<std::string>& words, const std::string& option) {
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == option) return words[i + 1];
  }
  return {};
}

// What one example's run left, or why it could not run.
struct Outcome {
  std::string problem;  // empty: it ran
  handheld::testing::Screenshot shot;
};

// Runs the example's command in `folder`: the script written (or its shell lines run)
// there, the program for `./play GAME`, and a data folder of its own.
Outcome RunExample(const Example& example, const std::vector<std::string>& command, const fs::path& folder) {
  Outcome outcome;
  auto program = kPrograms.find(command.size() > 1 ? command[1] : "");
  if (program == kPrograms.end()) {
    outcome.problem = "the command names no game";
    return outcome;
  }
  fs::create_directories(folder);
  const std::string script = ValueOf(command, "--script");
  if (!script.empty()) {
    if (!example.block) {
      outcome.problem = "the README gives no script for it";
      return outcome;
    }
    const bool scriptLines = !example.block->empty() && std::isdigit(static_cast<unsigned char>(example.block->front()));
    if (scriptLines) {
      std::ofstream(folder / script) << *example.block;
    } else {
      std::ofstream(folder / "make-script.sh") << *example.block;
      const std::string make = "cd " + Quoted(folder.string()) + " && bash make-script.sh";
      if (std::system(make.c_str()) != 0 || !fs::exists(folder / script)) {
        outcome.problem = "its shell lines do not write " + script;
        return outcome;
      }
    }
  }
  std::string line = "cd " + Quoted(folder.string()) + " && " + Quoted(program->second);
  for (std::size_t i = 2; i < command.size(); ++i) {
    const bool dataDir = i > 2 && command[i - 1] == "--data-dir";
    line += " " + Quoted(dataDir ? (folder / "data").string() : command[i]);
  }
  if (ValueOf(command, "--data-dir").empty()) line += " --data-dir " + Quoted((folder / "data").string());
  line += " > out.txt 2>&1";
  const int status = std::system(line.c_str());
  if (status != 0) {
    outcome.problem = "the run failed: " + Contents(folder / "out.txt");
    return outcome;
  }
  const std::string shotDir = ValueOf(command, "--shot-dir");
  const fs::path shot = folder / (shotDir.empty() ? "." : shotDir) / (command[1] + "-" + ValueOf(command, "--shot-at") + ".png");
  outcome.shot = handheld::testing::ReadScreenshot(shot);
  if (outcome.shot.width == 0) outcome.problem = "it wrote no screenshot " + shot.string();
  return outcome;
}

TEST(ReadmePictures, EachExamplesScreenshotIsItsPictureInDocs) {
  const std::vector<Example> examples = ReadExamples(Contents(kSource / "README.md"));
  std::set<std::string> shown;
  for (const Example& example : examples) shown.insert(example.picture);
  for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
    if (entry.path().extension() == ".png") {
      EXPECT_TRUE(shown.contains(entry.path().filename().string()))
          << "docs/" << entry.path().filename().string() << " is not shown in the README";
    }
  }

  handheld::testing::TempDir scratch;
  std::vector<std::future<Outcome>> runs;
  std::vector<const Example*> run;
  for (const Example& example : examples) {
    const std::vector<std::string> command = CommandOf(example);
    const bool elsewhere = kMadeElsewhere.contains(example.picture);
    if (command.empty()) {
      EXPECT_TRUE(elsewhere) << "docs/" << example.picture << ": the README gives no `./play ...` command after it";
      continue;
    }
    EXPECT_FALSE(elsewhere) << "docs/" << example.picture << " now has a command: take it off kMadeElsewhere";
    EXPECT_EQ(ValueOf(command, "--shot-at").find(','), std::string::npos) << "docs/" << example.picture << ": one shot";
    const fs::path folder = scratch.path() / example.picture;
    runs.push_back(std::async(std::launch::async, [&example, command, folder] {
      return RunExample(example, command, folder);
    }));
    run.push_back(&example);
  }

  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string picture = run[i]->picture;
    SCOPED_TRACE("docs/" + picture);
    const Outcome outcome = runs[i].get();
    ASSERT_EQ(outcome.problem, "");
    const handheld::testing::Screenshot expected = handheld::testing::ReadScreenshot(kSource / "docs" / picture);
    ASSERT_EQ(outcome.shot.width, expected.width);
    ASSERT_EQ(outcome.shot.height, expected.height);
    std::size_t different = 0;
    for (std::size_t at = 0; at < expected.rgb.size(); at += 3) {
      if (outcome.shot.rgb[at] != expected.rgb[at] || outcome.shot.rgb[at + 1] != expected.rgb[at + 1] ||
          outcome.shot.rgb[at + 2] != expected.rgb[at + 2]) {
        ++different;
      }
    }
    EXPECT_EQ(different, 0u) << different << " of " << expected.rgb.size() / 3
                             << " pixels differ: make the picture again with the README's command";
  }
}

}  // namespace
