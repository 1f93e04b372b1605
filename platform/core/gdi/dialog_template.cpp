/*
 * Turns the text of a dialog resource into a DialogTemplate, or into a reason for refusing it.
 * Each line is split into tokens, its first word picks the statement, and a StatementReader takes
 * the remaining tokens in order as operands. The template fills up line by line, but the first
 * fault ends the parse and discards it, so a caller gets a whole dialog or none. The tokeniser,
 * the reader and the statement parser report through one error string, to which the line number is
 * added last.
 */
#include "core/gdi/dialog_template.h"

#include <algorithm>

#include "text/ascii_case.h"
#include "text/line_reader.h"
#include "text/quoted_text.h"
#include "text/utf_codec.h"
#include "text/whole_numbers.h"

namespace handheld::gdi {

namespace {

// Splits one line into words and quoted strings.
struct Token {
  // Kept apart from the text so that "10" in quotes is refused as a number, and an empty quoted
  // string still counts as an operand.
  bool quoted = false;
  std::string text;
};

// Gives an empty list for a blank or comment line, and nullopt with `error` set for a bad string.
std::optional<std::vector<Token>> Tokenise(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // Only \" and \\; the bytes are read as UTF-8, what is not becomes U+FFFD.
      static constexpr QuotedTextRules kRules{.strictUtf8 = false};
      std::u16string text;
      QuotedTextError fault = ReadQuotedText(line, i, kRules, text);
      if (fault != QuotedTextError::kNone) {
        error = fault == QuotedTextError::kUnknownEscape ? "unknown escape in a string" : "unterminated string";
        return std::nullopt;
      }
      tokens.push_back(Token{true, ToUtf8(text)});
    } else {
      Token t{false, {}};
      // A quote ends a word, so LTEXT"Hi" gives two tokens, but '#' does not: 10#x stays one word,
      // and a comment needs a blank or a string before it.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') {
        t.text.push_back(line[i++]);
      }
      tokens.push_back(std::move(t));
    }
  }
  return tokens;
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return AsciiUpper(c); });
  return s;
}

// Reads the operands of one statement, after its keyword, and says what is wrong with them.
class StatementReader {
 public:
  StatementReader(const std::vector<Token>& tokens, std::string& error) : tokens_(tokens), error_(error) {}

  // The limits themselves pass: 10000 is taken, 10001 refused. Icon and command ids are read here
  // too, so they share this range.
  bool Number(int& out) {
    if (!Next(false)) return false;
    const std::string& s = tokens_[at_ - 1].text;
    std::optional<int> value = ParseWhole<int>(s);
    if (!value || *value < -kMaxDialogUnits || *value > kMaxDialogUnits) {
      error_ = "expected a number from -" + std::to_string(kMaxDialogUnits) + " to " + std::to_string(kMaxDialogUnits);
      return false;
    }
    out = *value;
    return true;
  }

  bool String(std::u16string& out) {
    if (!Next(true)) return false;
    out = ToUtf16(tokens_[at_ - 1].text);
    // Counts UTF-16 units, not letters: a character outside the basic plane uses two of the 256.
    if (out.size() > kMaxDialogText) {
      error_ = "text longer than " + std::to_string(kMaxDialogText) + " characters";
      return false;
    }
    return true;
  }

  bool Rect(int& x, int& y, int& w, int& h) {
    if (!Number(x) || !Number(y) || !Number(w) || !Number(h)) return false;
    // Only the size must not be negative; x and y may be, and a zero width or height passes.
    if (w < 0 || h < 0) {
      error_ = "negative size";
      return false;
    }
    return true;
  }

  bool End() {
    if (at_ != tokens_.size()) {
      error_ = "unexpected \"" + tokens_[at_].text + "\" at the end";
      return false;
    }
    return true;
  }

 private:
  // Steps past the operand only when it exists and has the wanted form, so callers find it at at_
  // - 1 and at_ never passes the end.
  bool Next(bool quoted) {
    if (at_ >= tokens_.size()) {
      error_ = quoted ? "missing a quoted text" : "missing a number";
      return false;
    }
    if (tokens_[at_].quoted != quoted) {
      error_ = quoted ? "expected a quoted text" : "expected a number";
      return false;
    }
    ++at_;
    return true;
  }

  const std::vector<Token>& tokens_;
  std::string& error_;
  // Relies on the line having at least one token, which ParseDialogTemplate ensures by skipping
  // empty ones.
  std::size_t at_ = 1;  // after the keyword
};

bool ParseStatement(const std::string& keyword, StatementReader& in, bool& sawDialog, DialogTemplate& d, std::string& error) {
  if (keyword == "DIALOG") {
    if (sawDialog) {
      error = "a second DIALOG";
      return false;
    }
    sawDialog = true;
    return in.Rect(d.x, d.y, d.width, d.height) && in.End();
  }
  if (!sawDialog) {
    error = "DIALOG must come first";
    return false;
  }
  if (keyword == "CAPTION") return in.String(d.caption) && in.End();
  if (keyword == "FONT") {
    int size = 0;
    std::u16string face;
    // The operands are checked, then dropped, so a malformed FONT line still refuses the template.
    return in.Number(size) && in.String(face) && in.End();
  }
  struct ControlKeyword {
    const char* name;
    DialogControl::Kind kind;
  };
  static const ControlKeyword kControls[] = {
      {"ICON", DialogControl::Kind::Icon},           {"LTEXT", DialogControl::Kind::LeftText},
      {"CTEXT", DialogControl::Kind::CentreText},    {"RTEXT", DialogControl::Kind::RightText},
      {"PUSHBUTTON", DialogControl::Kind::Button},   {"DEFPUSHBUTTON", DialogControl::Kind::DefaultButton},
  };
  for (const auto& k : kControls) {
    if (keyword != k.name) continue;
    if (d.controls.size() >= kMaxDialogControls) {
      error = "more than " + std::to_string(kMaxDialogControls) + " controls";
      return false;
    }
    DialogControl c;
    c.kind = k.kind;
    // Stays -1 for static text, which has no id operand; icons and buttons overwrite it.
    c.id = -1;
    bool ok = true;
    if (c.kind == DialogControl::Kind::Icon) {
      ok = in.Number(c.id);
    } else if (c.kind == DialogControl::Kind::Button || c.kind == DialogControl::Kind::DefaultButton) {
      // The && order is the operand order: PUSHBUTTON "Cancel" 2 10 40 50 14 reads the text, id 2,
      // then x 10, y 40, width 50, height 14.
      ok = in.String(c.text) && in.Number(c.id);
    } else {
      ok = in.String(c.text);
    }
    if (!ok || !in.Rect(c.x, c.y, c.width, c.height) || !in.End()) return false;
    // Added only once the whole statement has been read, in template order, which the layout's
    // rectangles follow index by index.
    d.controls.push_back(std::move(c));
    return true;
  }
  error = "unknown statement \"" + keyword + "\"";
  return false;
}

}  // namespace

DialogParseResult ParseDialogTemplate(std::string_view text) {
  DialogTemplate dialog;
  bool sawDialog = false;
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    std::string error;
    auto fail = [&](const std::string& why) {
      return DialogParseResult{std::nullopt, "line " + std::to_string(lines.number()) + ": " + why};
    };
    if (line.find('\0') != std::string_view::npos) return fail("a NUL character");
    auto tokens = Tokenise(line, error);
    if (!tokens) return fail(error);
    if (tokens->empty()) continue;
    if ((*tokens)[0].quoted) return fail("a statement starts with a keyword");
    // Holds references to this line's tokens and error, so it must not outlive the iteration.
    StatementReader in(*tokens, error);
    if (!ParseStatement(Upper((*tokens)[0].text), in, sawDialog, dialog, error)) return fail(error);
  }
  // Reached by a text that is empty or holds only comments; no single line is at fault, so no
  // number is given.
  if (!sawDialog) return {std::nullopt, "no DIALOG statement"};
  return {std::move(dialog), {}};
}

}  // namespace handheld::gdi
