/*
 * Turns the program's arguments into Options and checks, before the device starts, that the run's
 * output files and data folder can be used. ParseCommandLine looks up each argument in one table,
 * stores its value, and then applies the rules that depend on the whole line. CheckOutputFiles and
 * ChooseDataFolder read what parsing stored, so they come after it; the latter also needs
 * gameName, which the caller sets. Failures leave a one-line message in `error` for the caller to
 * print.
 */
#include "core/program_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "headless/script.h"
#include "text/whole_numbers.h"

namespace handheld {

namespace {

// Negative times are refused because a negative untilMs means that no --until was given; 0 is
// accepted.
std::optional<std::int64_t> Milliseconds(std::string_view text) {
  std::optional<std::int64_t> value = ParseWhole<std::int64_t>(text);
  if (value && *value < 0) return std::nullopt;
  return value;
}

enum class Takes { Nothing, Value };

// A row says how ParseCommandLine reads an option; headlessOnly rows are refused unless --headless
// is also on the line.
struct OptionSpec {
  std::string_view name;
  Takes takes;
  bool headlessOnly;
};

// A new option needs a row here, a branch in ParseCommandLine and a line in UsageText. With the
// row alone it would be accepted and do nothing.
constexpr OptionSpec kOptions[] = {
    {"--help", Takes::Nothing, false},   {"--headless", Takes::Nothing, false}, {"--data-dir", Takes::Value, false},
    {"--script", Takes::Value, true},    {"--until", Takes::Value, true},       {"--shot-at", Takes::Value, true},
    {"--shot-dir", Takes::Value, true},  {"--log", Takes::Value, false},      {"--fullscreen", Takes::Nothing, false},
    {"--sound-file", Takes::Value, true},
};

}  // namespace

// The 10 s in the text is kScriptQuietMs written out by hand, so the two change together.
std::string UsageText(std::string_view program) {
  std::string name(program);
  return "usage: " + name +
         " [--headless] [--fullscreen] [--data-dir DIR] [--script FILE]\n"
         "       [--until MS] [--shot-at MS,MS,...] [--shot-dir DIR] [--log FILE]\n"
         "       [--sound-file FILE]\n"
         "  --headless       run without a window or sound, on a virtual clock\n"
         "  --fullscreen     start in full screen (Alt+Enter or F11 switches)\n"
         "  --data-dir DIR   keep saves and settings in DIR\n"
         "  --script FILE    headless input, one timed event a line\n"
         "  --until MS       headless: close the window at MS milliseconds (without it:\n"
         "                   10 s after the script's last event or the last screenshot)\n"
         "  --shot-at LIST   headless: write screenshots at these times\n"
         "  --shot-dir DIR   where screenshots go (default: the current folder)\n"
         "  --log FILE       write the run log (sounds, message boxes, files) to FILE\n"
         "  --sound-file FILE  headless: record the run's sound to FILE (WAVE)\n"
         "  --help           show this text\n";
}

// Values are stored as they are read, so `options` may be partly filled on an error, and a
// repeated option keeps its last value. --help returns at once, whatever follows it, but an error
// earlier on the line comes first.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, Options& options, std::string& error) {
  bool wantsHeadless = false;
  std::string_view headlessOption;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    std::string_view value;
    bool inlineValue = false;
    // Only the first '=' splits: --log=a=b gives the option --log and the value a=b. An argument
    // without the leading dashes stays whole and fails the table lookup.
    if (std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
      argument = argument.substr(0, equals);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : kOptions) {
      if (candidate.name == argument) spec = &candidate;
    }
    if (spec == nullptr) {
      error = "unknown option " + std::string(arguments[i]);
      return CommandLine::Error;
    }
    if (spec->takes == Takes::Value && !inlineValue) {
      if (i + 1 >= arguments.size()) {
        error = std::string(argument) + " needs a value";
        return CommandLine::Error;
      }
      // The next argument is consumed as the value even if it looks like an option, and the loop
      // then steps past it.
      value = arguments[++i];
    } else if (spec->takes == Takes::Nothing && inlineValue) {
      error = std::string(argument) + " takes no value";
      return CommandLine::Error;
    }
    // Only noted here, since --headless may come later on the line; the check after the loop names
    // the last such option.
    if (spec->headlessOnly) headlessOption = argument;

    if (argument == "--help") return CommandLine::Help;
    if (argument == "--headless") {
      wantsHeadless = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;  // a headless run has no screen to fill and ignores it
    } else if (argument == "--data-dir") {
      options.dataDir = std::string(value);
    } else if (argument == "--script") {
      options.scriptFile = std::string(value);
    } else if (argument == "--log") {
      options.logFile = std::string(value);
    } else if (argument == "--sound-file") {
      options.soundFile = std::string(value);
    } else if (argument == "--shot-dir") {
      options.shotDir = std::string(value);
    } else if (argument == "--until") {
      std::optional<std::int64_t> ms = Milliseconds(value);
      if (!ms) {
        error = "--until needs a time in milliseconds, not \"" + std::string(value) + "\"";
        return CommandLine::Error;
      }
      // The cast cannot wrap, because Milliseconds has already refused negative values.
      if (static_cast<std::uint64_t>(*ms) > kLatestRunMs) {
        error = "--until " + LatestRunMessage(value);
        return CommandLine::Error;
      }
      options.untilMs = *ms;
    } else if (argument == "--shot-at") {
      // A later --shot-at replaces the earlier list. "100,250" stores 100, then 250; "100," stores
      // just 100, since nothing is left after the comma.
      options.shotAtMs.clear();
      while (!value.empty()) {
        std::size_t comma = value.find(',');
        std::optional<std::int64_t> ms = Milliseconds(value.substr(0, comma));
        if (!ms) {
          error = "--shot-at needs times in milliseconds separated by commas";
          return CommandLine::Error;
        }
        if (static_cast<std::uint64_t>(*ms) > kLatestRunMs) {
          error = "--shot-at " + LatestRunMessage(value.substr(0, comma));
          return CommandLine::Error;
        }
        options.shotAtMs.push_back(*ms);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
      }
    }
    // An empty string in these fields means the option was not given, so --log= has to be refused
    // instead of stored.
    if ((argument == "--data-dir" || argument == "--script" || argument == "--log" || argument == "--shot-dir" ||
         argument == "--sound-file") &&
        value.empty()) {
      error = std::string(argument) + " needs a value";
      return CommandLine::Error;
    }
  }
  if (!headlessOption.empty() && !wantsHeadless) {
    error = std::string(headlessOption) + " is for headless runs (add --headless)";
    return CommandLine::Error;
  }
  options.headless = wantsHeadless;
  // A game idling on its title always has something due, so a headless run is told when
  // it is over: at --until, or once its script has been played out.
  if (options.headless && options.untilMs < 0 && options.scriptFile.empty()) {
    // Refused makes RunProgram print this line alone, where Error would add the whole usage text.
    error = "a headless run needs --until MS (when to close the window) or a --script to play out";
    return CommandLine::Refused;
  }
  return CommandLine::Run;
}

// The outputs are tried in order and the first that fails is reported; an empty path was not asked
// for and is skipped.
bool CheckOutputFiles(const Options& options, std::string& error) {
  const std::pair<const char*, const std::string*> outputs[] = {{"the log file", &options.logFile},
                                                                {"the sound file", &options.soundFile}};
  for (const auto& [what, path] : outputs) {
    if (path->empty()) continue;
    std::string why;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(*path).parent_path();
    // A bare file name has an empty parent, meaning the current folder. Without the first test it
    // would be reported as a missing folder.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      why = "its folder " + folder.string() + " does not exist";
    } else if (std::filesystem::is_directory(*path, ec)) {
      why = "it is a folder";
    } else {
      // Without blocking on a FIFO that nobody reads; the run opens it again to write. A
      // file made only for this look is taken away again, so that a run that goes no
      // further (another copy holds the data folder, say) leaves no empty file behind.
      int fd = ::open(path->c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      // Set only when the exclusive create below succeeds, so the unlink never removes a file that
      // was there before.
      bool made = false;
      if (fd < 0 && errno == ENOENT) {
        fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
        made = fd >= 0;
        // A link to a file yet to be made: the file is made where it points, as the run would.
        if (fd < 0 && errno == EEXIST) fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
      }
      // errno is read before any other call can change it. A FIFO without a reader ends up here
      // too, as its open fails with ENXIO and no create is tried.
      if (fd < 0) why = std::strerror(errno);
      if (fd >= 0) ::close(fd);
      if (made) ::unlink(path->c_str());
    }
    if (!why.empty()) {
      error = std::string("cannot write ") + what + " " + *path + " (" + why + ")";
      return false;
    }
  }
  return true;
}

// A folder given with --data-dir wins, and the home sources are then not consulted.
bool ChooseDataFolder(Options& options, const HomeSources& sources, std::string& error) {
  if (!options.dataDir.empty()) return true;
  std::optional<std::filesystem::path> folder = DefaultDataFolder(options.gameName, sources);
  if (!folder) {
    error = "there is no home folder to keep the saves in; set HOME or use --data-dir";
    return false;
  }
  options.dataDir = folder->string();
  return true;
}

}  // namespace handheld
