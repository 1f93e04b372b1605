/*
 * Turns the composer's text into a Score in one pass, throwing CompositionError with the line
 * number at the first thing it cannot accept. ScoreParser cuts comments, picks the statement by
 * its first word and fills the score; a voice line goes to a VoiceParser, which expands groups and
 * turns tokens into events, with ResolveEffects laying out a note's effects. Instrument and note
 * length live in ScoreParser's per-channel maps and are passed to each VoiceParser by reference,
 * so they carry from line to line. The order of lines matters: channels precede patterns, and a
 * voice line belongs to the latest pattern.
 */
#include "notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "module.h"
#include "pitch.h"

namespace toolkit::audio {

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
  throw CompositionError("line " + std::to_string(line) + ": " + what);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Cuts a comment: '#' at the start or after white space.
std::string_view StripComment(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '#' && (i == 0 || IsSpace(s[i - 1]))) return s.substr(0, i);
  }
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Succeeds only if the whole text is one number that fits an int: from_chars stops at the first
// foreign character, so '12x' is caught by comparing end, and an oversized value comes back as an
// error. A leading '-' is read; a leading '+' or space is not.
std::optional<int> ParseNumber(std::string_view s, int base = 10) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int Number(int line, std::string_view what, std::string_view text, int low, int high) {
  const auto n = ParseNumber(text);
  if (!n || *n < low || *n > high) {
    Fail(line, std::string(what) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not '" + std::string(text) + "'");
  }
  return *n;
}

bool IsName(std::string_view s) {
  return !s.empty() && std::islower(static_cast<unsigned char>(s[0])) &&
         std::all_of(s.begin(), s.end(), [](char c) {
           return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
         });
}

// ---- note effects ----------------------------------------------------------------

enum class ModKind { First, Glide, Running, Fade };
enum class ModFormat { Decimal, TwoHex, RawEffect };

struct ModDefinition {
  std::string_view name;
  ModKind kind;
  std::uint8_t effect;
  ModFormat format;
  int low = 0;
  int high = 0;
  std::uint8_t paramBits = 0;  // or-ed into the parameter
  int shift = 0;               // the decimal value's place in the parameter
};

// fade and swell share one effect and differ in the nibble they fill: fade3 gives parameter 0x03,
// swell3 gives 0x30 through the shift of 4. The effect of 0 in the fx row is not read, since the
// text supplies the effect.
constexpr ModDefinition kMods[] = {
    {"v", ModKind::First, kSetVolume, ModFormat::Decimal, 0, 64},
    {"cut", ModKind::First, kExtended, ModFormat::Decimal, 1, 15, kNoteCut << 4},
    {"off", ModKind::First, kSampleOffset, ModFormat::Decimal, 1, 255},
    {"fx", ModKind::First, 0, ModFormat::RawEffect},
    {"glide", ModKind::Glide, kTonePortamento, ModFormat::Decimal, 1, 255},
    {"vib", ModKind::Running, kVibrato, ModFormat::TwoHex},
    {"trem", ModKind::Running, kTremolo, ModFormat::TwoHex},
    {"arp", ModKind::Running, kArpeggio, ModFormat::TwoHex},
    {"up", ModKind::Running, kSlideUp, ModFormat::Decimal, 1, 255},
    {"down", ModKind::Running, kSlideDown, ModFormat::Decimal, 1, 255},
    {"fade", ModKind::Fade, kVolumeSlide, ModFormat::Decimal, 1, 15},
    {"swell", ModKind::Fade, kVolumeSlide, ModFormat::Decimal, 1, 15, 0, 4},
};

Fx ParseMod(int line, std::string_view text, ModKind& kind) {
  // The name is the leading run of lower-case letters, so a hex value that starts with a letter
  // needs that letter in upper case: fxE12 splits into fx and E12, while fxe12 would look for an
  // effect named fxe. Later digits may be in either case.
  std::size_t split = 0;
  while (split < text.size() && std::islower(static_cast<unsigned char>(text[split]))) ++split;
  const std::string_view name = text.substr(0, split);
  const std::string_view value = text.substr(split);
  const auto def = std::find_if(std::begin(kMods), std::end(kMods), [&](const ModDefinition& m) { return m.name == name; });
  if (def == std::end(kMods)) Fail(line, "no note effect '" + std::string(text) + "'");
  kind = def->kind;
  if (value.find('/') != std::string_view::npos) Fail(line, "'" + std::string(text) + "': the length goes before the effects, as in C4/8:v40");
  const auto bad = [&](const std::string& want) { Fail(line, "'" + std::string(text) + "': " + want); };
  switch (def->format) {
    case ModFormat::Decimal: {
      const auto n = ParseNumber(value);
      if (!n || *n < def->low || *n > def->high) {
        bad("takes a number from " + std::to_string(def->low) + " to " + std::to_string(def->high));
      }
      return Fx{def->effect, std::uint8_t(def->paramBits | (*n << def->shift))};
    }
    case ModFormat::TwoHex: {
      const auto n = value.size() == 2 ? ParseNumber(value, 16) : std::nullopt;
      if (!n) bad("takes two hex digits, as in vib43");
      // Vibrato and tremolo need both digits: the game's player forgets old settings.
      if (def->effect != kArpeggio ? ((*n >> 4) == 0 || (*n & 15) == 0) : *n == 0) {
        bad(def->effect == kArpeggio ? "needs at least one interval" : "needs both a speed and a depth");
      }
      return Fx{def->effect, std::uint8_t(*n)};
    }
    case ModFormat::RawEffect: {
      const auto n = value.size() == 3 ? ParseNumber(value, 16) : std::nullopt;
      if (!n) bad("takes three hex digits: the effect and its parameter, as in fxE12");
      return Fx{std::uint8_t(*n >> 8), std::uint8_t(*n & 0xFF)};
    }
  }
  return {};
}

// Sorts the effects into one slot per kind, whatever order they were written in, then lays the
// slots out over the note's rows. For example v40:vib43:fade2 gives the prefix set volume 40,
// vibrato 0x43 and the continuation vibrato slide 2, so the fade starts on the third row. With no
// effects both parts stay empty.
NoteEffects ResolveEffects(int line, const std::vector<std::string_view>& mods) {
  std::optional<Fx> first, glide, running, fade;
  for (std::string_view text : mods) {
    ModKind kind{};
    const Fx fx = ParseMod(line, text, kind);
    std::optional<Fx>& slot = kind == ModKind::First     ? first
                              : kind == ModKind::Glide   ? glide
                              : kind == ModKind::Running ? running
                                                         : fade;
    if (slot) Fail(line, "two effects of one sort on a note ('" + std::string(text) + "')");
    slot = fx;
  }
  NoteEffects out;
  if (glide) {
    if (first) Fail(line, "a glide takes the note's first row: drop v, cut, off or fx");
    if (running) Fail(line, "a glide runs alone or with fade");
    out.prefix.push_back(*glide);
    // The first row carries the plain glide, which sets its speed; the combined slide has room in
    // its parameter only for the volume change.
    out.continuation = fade ? Fx{kPortamentoSlide, fade->param} : *glide;
    return out;
  }
  if (first) out.prefix.push_back(*first);
  if (running && fade) {
    if (running->effect != kVibrato) Fail(line, "fade combines only with vib or glide");
    // Vibrato needs a row of its own before the slide, whose parameter holds the fade and so
    // cannot give speed and depth.
    out.prefix.push_back(*running);
    out.continuation = Fx{kVibratoSlide, fade->param};
  } else if (running) {
    out.continuation = running;
  } else {
    out.continuation = fade;
  }
  return out;
}

// ---- voice lines -----------------------------------------------------------------

class VoiceParser {
 public:
  // Keeps references, so an @name or /N read here changes the caller's variables, which must
  // outlive the parser.
  VoiceParser(int line, std::string& instrument, int& rows) : line_(line), instrument_(instrument), rows_(rows) {}

  // Works with a stack of event lists: the bottom one is the line itself, '(' pushes a list, and
  // ')' pops it and appends it N times to the one below, so groups can nest. Repeats copy finished
  // events rather than reading the text again: with a length of 4 carried in, (C4 D4/8)*2 gives
  // lengths 4, 8, 4, 8, not 4, 8, 8, 8.
  std::vector<VoiceEvent> Parse(std::string_view text) {
    std::vector<std::vector<VoiceEvent>> groups(1);
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (IsSpace(c) || c == '|') {
        ++i;
      } else if (c == '(') {
        groups.emplace_back();
        ++i;
      } else if (c == ')') {
        if (groups.size() < 2) Fail(line_, "')' without '('");
        std::size_t end = ++i;
        if (end >= text.size() || text[end] != '*') Fail(line_, "a group ends with ')*N'");
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        const int times = Number(line_, "a group's repeat count", text.substr(i + 1, end - i - 1), 1, 64);
        std::vector<VoiceEvent> group = std::move(groups.back());
        groups.pop_back();
        for (int t = 0; t < times; ++t) groups.back().insert(groups.back().end(), group.begin(), group.end());
        i = end;
      } else {
        std::size_t end = i;
        // Stopping at brackets and bars as well as spaces lets 'hat)*2' end the token at hat. The
        // token has at least one character, which Token relies on when it looks at token[0].
        while (end < text.size() && !IsSpace(text[end]) && text[end] != '(' && text[end] != ')' && text[end] != '|') {
          ++end;
        }
        Token(text.substr(i, end - i), groups.back());
        i = end;
      }
    }
    if (groups.size() != 1) Fail(line_, "'(' without ')*N'");
    return std::move(groups.front());
  }

 private:
  void Token(std::string_view token, std::vector<VoiceEvent>& out) {
    if (token[0] == '@') {
      const std::string_view name = token.substr(1);
      if (!IsName(name)) Fail(line_, "'" + std::string(token) + "' is not @ and an instrument name");
      instrument_ = std::string(name);
      return;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running i up to the size itself flushes the last part, so parts holds at least the head even
    // without a ':'. C4/8:v40 gives C4/8 and v40.
    for (std::size_t i = 0; i <= token.size(); ++i) {
      if (i == token.size() || token[i] == ':') {
        parts.push_back(token.substr(start, i - start));
        start = i + 1;
      }
    }
    std::string_view head = parts.front();
    const std::vector<std::string_view> mods(parts.begin() + 1, parts.end());
    if (const auto slash = head.find('/'); slash != std::string_view::npos) {
      // Stored through the reference, so this length also applies to the tokens after it, rests
      // and holds included, until the next /N.
      rows_ = Number(line_, "a length in rows", head.substr(slash + 1), 1, kRowsPerPattern);
      head = head.substr(0, slash);
    }
    VoiceEvent event;
    event.rows = rows_;
    event.line = line_;
    if (head == "-" || head == "~") {
      if (!mods.empty()) Fail(line_, "rests and holds take no effects");
      event.kind = head == "-" ? VoiceEvent::Kind::Rest : VoiceEvent::Kind::Hold;
    } else if (const auto pitch = ParsePitch(head)) {
      if (instrument_.empty()) Fail(line_, "a pitch before any @instrument");
      event.instrument = instrument_;
      event.pitch = pitch;
    } else if (IsName(head)) {
      // Names the instrument for this event alone: in '@lead C4 hat D4' the D4 still plays lead.
      // The pitch stays unset.
      event.instrument = std::string(head);
    } else {
      Fail(line_, "'" + std::string(token) + "' is not a note, a rest, a hold or an instrument");
    }
    event.effects = ResolveEffects(line_, mods);
    out.push_back(std::move(event));
  }

  int line_;
  std::string& instrument_;
  int& rows_;
};

// ---- statements ------------------------------------------------------------------

class ScoreParser {
 public:
  // The count takes in blank and comment lines too, so messages match the text as written. Moving
  // score_ out at the end makes a parser good for one text.
  Score Parse(std::string_view text) {
    int line = 0;
    while (!text.empty()) {
      ++line;
      const std::size_t end = text.find('\n');
      const std::string_view raw = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      const std::string_view content = Trim(StripComment(raw));
      if (!content.empty()) Statement(line, content);
    }
    if (score_.order.empty()) Fail(line, "no order line: the song plays nothing");
    // A mark at the very end, as in 'order a b |', sets loopAt to 2 with only 2 positions. Without
    // a mark loopAt stays 0 and the song loops to its start.
    if (score_.loopAt >= score_.order.size()) Fail(score_.orderLine, "the '|' loop mark needs a pattern after it");
    return std::move(score_);
  }

 private:
  void Statement(int line, std::string_view content) {
    const std::vector<std::string_view> words = Words(content);
    const std::string_view keyword = words.front();
    // A number before the colon in the first word marks a voice line, with or without a space
    // after the colon. The range is left to Voice, so '9:' gets the message about channels rather
    // than 'not a statement'.
    if (const auto colon = keyword.find(':'); colon != std::string_view::npos && colon > 0 &&
                                               ParseNumber(keyword.substr(0, colon))) {
      Voice(line, content);
    } else if (keyword == "title") {
      std::string_view title = Trim(content.substr(5));
      if (title.size() >= 2 && title.front() == '"' && title.back() == '"') title = title.substr(1, title.size() - 2);
      score_.title = std::string(title);
    } else if (keyword == "channels") {
      Expect(line, words, 2);
      // Voice lines are checked against this count as they are read, so changing it after a
      // pattern could leave voices in channels that no longer exist.
      if (!score_.patterns.empty()) Fail(line, "channels must come before the first pattern");
      score_.channels = Number(line, "channels", words[1], 4, 8);
      if (score_.channels % 2) Fail(line, "a module has 4, 6 or 8 channels");
    } else if (keyword == "speed") {
      Expect(line, words, 2);
      score_.speed = Number(line, "speed", words[1], 1, 31);
    } else if (keyword == "tempo") {
      Expect(line, words, 2);
      score_.tempo = Number(line, "tempo", words[1], 32, 255);
    } else if (keyword == "instrument") {
      Instrument(line, words);
    } else if (keyword == "pattern") {
      Pattern(line, words);
    } else if (keyword == "order") {
      Order(line, words);
    } else {
      Fail(line, "'" + std::string(keyword) + "' is not a statement");
    }
  }

  static void Expect(int line, const std::vector<std::string_view>& words, std::size_t count) {
    if (words.size() != count) Fail(line, "'" + std::string(words.front()) + "' takes " + std::to_string(count - 1) + " value");
  }

  void Instrument(int line, const std::vector<std::string_view>& words) {
    if (words.size() < 2 || !IsName(words[1])) Fail(line, "instrument needs a name in lower case");
    InstrumentDeclaration d;
    d.name = std::string(words[1]);
    d.line = line;
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::size_t eq = words[i].find('=');
      if (eq == std::string_view::npos) {
        // Only the word straight after the name may lack '='; it becomes the kind. If that word is
        // a setting, kind stays empty.
        if (i != 2) Fail(line, "'" + std::string(words[i]) + "': settings are name=value");
        d.kind = std::string(words[i]);
      } else {
        d.settings[std::string(words[i].substr(0, eq))] = std::string(words[i].substr(eq + 1));
      }
    }
    for (const auto& other : score_.instruments) {
      if (other.name == d.name) Fail(line, "instrument '" + d.name + "' is already declared");
    }
    score_.instruments.push_back(std::move(d));
  }

  void Pattern(int line, const std::vector<std::string_view>& words) {
    if (words.size() < 2 || !IsName(words[1])) Fail(line, "pattern needs a name in lower case");
    PatternScore p;
    p.name = std::string(words[1]);
    p.line = line;
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::size_t eq = words[i].find('=');
      const std::string_view key = words[i].substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view() : words[i].substr(eq + 1);
      if (key == "rows") {
        p.rows = Number(line, "rows", value, 1, kRowsPerPattern);
      } else if (key == "speed") {
        p.speed = Number(line, "speed", value, 1, 31);
      } else if (key == "tempo") {
        p.tempo = Number(line, "tempo", value, 32, 255);
      } else {
        Fail(line, "'" + std::string(words[i]) + "': a pattern takes rows=, speed= and tempo=");
      }
    }
    for (const auto& other : score_.patterns) {
      if (other.name == p.name) Fail(line, "pattern '" + p.name + "' is already defined");
    }
    score_.patterns.push_back(std::move(p));
    // Voice takes a missing entry here as the channel's first line in the pattern, and then resets
    // its instrument and sets its length to 1 row.
    rowsByChannel_.clear();
  }

  void Voice(int line, std::string_view content) {
    if (score_.patterns.empty()) Fail(line, "a voice line outside any pattern");
    const std::size_t colon = content.find(':');
    const int channel = Number(line, "the channel", content.substr(0, colon), 1, score_.channels) - 1;
    // The instrument and the note length carry on from the channel's previous line.
    std::string& instrument = instrumentByChannel_[channel];
    // This test must come before try_emplace, which adds the entry and would make every line look
    // like a continuation; the instrument from the previous pattern would then carry over.
    if (rowsByChannel_.find(channel) == rowsByChannel_.end()) instrument.clear();
    int& rows = rowsByChannel_.try_emplace(channel, 1).first->second;
    VoiceParser parser(line, instrument, rows);
    std::vector<VoiceEvent> events = parser.Parse(content.substr(colon + 1));
    auto& voice = score_.patterns.back().voices[channel];
    voice.insert(voice.end(), events.begin(), events.end());
  }

  // Several order lines add up to one list, and sawLoopMark_ spans them, so one mark serves them
  // all. Pattern names are not looked up here, so an order line can stand above the patterns it
  // names.
  void Order(int line, const std::vector<std::string_view>& words) {
    score_.orderLine = line;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i] == "|") {
        if (sawLoopMark_) Fail(line, "one '|' loop mark at most");
        sawLoopMark_ = true;
        // The mark points at the next name to be added: 'intro | verse' gives 1.
        score_.loopAt = score_.order.size();
      } else if (IsName(words[i])) {
        score_.order.emplace_back(words[i]);
      } else {
        Fail(line, "'" + std::string(words[i]) + "' is not a pattern name");
      }
    }
    if (score_.order.size() > kMaxOrder) Fail(line, "the order list is longer than 128");
  }

  Score score_;
  std::map<int, std::string> instrumentByChannel_;
  std::map<int, int> rowsByChannel_;
  bool sawLoopMark_ = false;
};

}  // namespace

Score ParseScore(std::string_view text) { return ScoreParser().Parse(text); }

}  // namespace toolkit::audio
