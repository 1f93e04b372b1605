/*
 * Turns the text of a mission into levels, a level into the stored record, and either back into
 * text or into a list of broken rules. ParseMission cuts the text into trimmed lines, lets
 * ParseHeader open a level and sends each cell through KindOfToken, which TokenOfKind reverses for
 * DrawLevel. ToRecord then reorders the cells and notes the special ones, and CheckLevelRules
 * judges that record, not the text. Parsing stops at the first error with a message, whereas the
 * rule check gathers its problems and goes on. The string views passed between the helpers point
 * into the caller's text, so that text must outlive them.
 */
#include "level_text.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace conduo::levels {

namespace {

struct TokenKind {
  std::string_view token;
  std::int32_t kind;
};

// Searched in both directions, so each token and each kind may stand here only once. Portals are
// left out because one token covers four kinds.
constexpr TokenKind kTokens[] = {
    {"..", KindEmpty},
    {"rd", KindCornerRightDown},
    {"ld", KindCornerLeftDown},
    {"ur", KindCornerUpRight},
    {"lu", KindCornerLeftUp},
    {"lr", KindStraightHorizontal},
    {"ud", KindStraightVertical},
    {"++", KindCross},
    {"==", KindValveHorizontal},
    {"||", KindValveVertical},
    {"S<", KindSourceLeft},
    {"S>", KindSourceRight},
    {"S^", KindSourceUp},
    {"Sv", KindSourceDown},
    {"D<", KindDestinationLeft},
    {"D>", KindDestinationRight},
    {"D^", KindDestinationUp},
    {"Dv", KindDestinationDown},
    {"##", KindRock},
    {"A<", KindTunnelALeft},
    {"A>", KindTunnelARight},
    {"A^", KindTunnelAUp},
    {"Av", KindTunnelADown},
    {"B<", KindTunnelBLeft},
    {"B>", KindTunnelBRight},
    {"B^", KindTunnelBUp},
    {"Bv", KindTunnelBDown},
};

constexpr std::string_view kPortalToken = "()";

std::int32_t PortalKindAt(int column, int row) {
  // Equal answers mean a corner (both on an edge) or an inside cell (neither). Neither can hold a
  // portal: (0, 0) and (4, 4) give -1, while (0, 4) passes.
  bool cornerOrInside = (column == 0 || column == kGridSize - 1) == (row == 0 || row == kGridSize - 1);
  if (cornerOrInside) return -1;
  if (column == kGridSize - 1) return KindPortalColumn9;
  if (column == 0) return KindPortalColumn0;
  if (row == kGridSize - 1) return KindPortalRow9;
  return KindPortalRow0;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

bool ParseInt(std::string_view s, int& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole word must be used up, so "20x" fails although from_chars reads 20 from it. A number
  // too large for int fails through ec.
  return ec == std::errc() && end == s.data() + s.size();
}

// "level N need M: title"
bool ParseHeader(std::string_view line, LevelSource& level) {
  std::string_view title;
  // The title is split off first, so its words don't count towards the four below. Only the first
  // colon divides; later ones stay in the title, and a header without a colon gets an empty title.
  if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    title = Trim(line.substr(colon + 1));
    line = line.substr(0, colon);
  }
  auto words = SplitWords(line);
  if (words.size() != 4 || words[0] != "level" || words[2] != "need") return false;
  if (!ParseInt(words[1], level.level) || !ParseInt(words[3], level.need)) return false;
  level.title = std::string(title);
  return true;
}

// Within this namespace this hides the grid accessor of the same name, which is why cells are
// reached as conduo::At.
std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

std::int32_t KindOfToken(std::string_view token, int column, int row) {
  if (token == kPortalToken) return PortalKindAt(column, row);
  for (const TokenKind& entry : kTokens) {
    if (entry.token == token) return entry.kind;
  }
  return -1;
}

std::string TokenOfKind(std::int32_t kind) {
  if (IsPortal(kind)) return std::string(kPortalToken);
  for (const TokenKind& entry : kTokens) {
    if (entry.kind == kind) return std::string(entry.token);
  }
  // For a kind without a token, such as "?99", which KindOfToken rejects when read back.
  return "?" + std::to_string(kind);
}

// Levels are appended to `out`, so several missions can share one vector. After a failure it still
// holds the levels read before the error, and possibly the unfinished one.
bool ParseMission(std::string_view text, int mission, std::vector<LevelSource>& out, std::string& error) {
  std::vector<std::string_view> lines;
  // The bound includes text.size(), so a last line without a newline is still taken. Text ending
  // in a newline yields one more, empty line, which is skipped below.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }

  LevelSource* level = nullptr;
  int row = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int lineNumber = static_cast<int>(i) + 1;
    std::string_view line = Trim(lines[i]);
    // A row whose first cell is rock ("##") would be passed over as a comment too; column 0 is
    // border, where CheckLevelRules admits no rock.
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("level")) {
      // A header also closes the level before it, so the row count is checked here while `level`
      // still points to that one.
      if (level != nullptr && row < kGridSize) {
        error = At(level->line, "level " + std::to_string(level->level) + " has fewer than ten rows");
        return false;
      }
      out.push_back({});
      // Taken again after each push_back, which may move the elements and leave the old pointer
      // dangling.
      level = &out.back();
      level->mission = mission;
      level->line = lineNumber;
      if (!ParseHeader(line, *level)) {
        error = At(lineNumber, "expected \"level N need M: title\"");
        return false;
      }
      row = 0;
      continue;
    }
    // Also catches an eleventh row, since `row` stays at kGridSize until the next header.
    if (level == nullptr || row >= kGridSize) {
      error = At(lineNumber, "a row outside a level");
      return false;
    }
    auto tokens = SplitWords(line);
    if (tokens.size() != static_cast<std::size_t>(kGridSize)) {
      error = At(lineNumber, "a row has ten cells");
      return false;
    }
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t kind = KindOfToken(tokens[static_cast<std::size_t>(column)], column, row);
      if (kind < 0) {
        std::string token(tokens[static_cast<std::size_t>(column)]);
        error = At(lineNumber, "unknown cell \"" + token + "\" in column " + std::to_string(column));
        return false;
      }
      // Each cell goes to one grid and leaves the other empty: "S> lr ##" becomes "S> .. ##" in
      // the layout and ".. lr .." in the solution.
      bool solutionPiece = IsPlayerPiece(kind);
      conduo::At(level->layout, column, row) = solutionPiece ? KindEmpty : kind;
      conduo::At(level->solution, column, row) = solutionPiece ? kind : KindEmpty;
    }
    ++row;
  }
  // The last level has no header after it to trigger the check above.
  if (level != nullptr && row < kGridSize) {
    error = At(level->line, "level " + std::to_string(level->level) + " has fewer than ten rows");
    return false;
  }
  return true;
}

bool ReadMissionFile(const std::string& path, int mission, std::vector<LevelSource>& out, std::string& error) {
  // Binary mode can leave a '\r' at the end of lines; Trim removes it.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParseMission(text.str(), mission, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

LevelRecord ToRecord(const LevelSource& level) {
  // Zeroed, so a special cell the level lacks stays at (0, 0), which CheckLevelRules relies on to
  // tell that there is no tunnel.
  LevelRecord record{};
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t kind = conduo::At(level.layout, column, row);
      // The record runs column by column while Grid runs row by row: column 2, row 1 lands at
      // index 21, not 12.
      record.cells[column * kGridSize + row] = static_cast<std::uint8_t>(kind);
      if (IsSource(kind)) {
        record.sourceColumn = column;
        record.sourceRow = row;
      } else if (IsDestination(kind)) {
        record.destinationColumn = column;
        record.destinationRow = row;
      } else if (IsTunnelA(kind)) {
        record.tunnelAColumn = column;
        record.tunnelARow = row;
      } else if (IsTunnelB(kind)) {
        record.tunnelBColumn = column;
        record.tunnelBRow = row;
      }
    }
  }
  return record;
}

std::string DrawLevel(const Grid& layout, const Grid* solution) {
  std::string text;
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t kind = conduo::At(layout, column, row);
      std::int32_t solved = solution != nullptr ? conduo::At(*solution, column, row) : KindEmpty;
      // A solution piece covers the layout's cell; empty solution cells let the layout show
      // through.
      if (solved != KindEmpty) kind = solved;
      if (column > 0) text += ' ';
      text += TokenOfKind(kind);
    }
    text += '\n';
  }
  return text;
}

}  // namespace conduo::levels

namespace conduo::levels {

namespace {

// The board cell a special cell opens onto.
bool OpensOntoBoard(std::int32_t kind, int column, int row) {
  const SideSteps& steps = StepsOf(kind);
  // Steps are signed and zero on closed sides, so for a piece with one opening the sums give the
  // neighbour it faces: opening right at (1, 1) leads to (2, 1).
  int c = column + steps[SideLeft] + steps[SideRight];
  int r = row + steps[SideUp] + steps[SideDown];
  return OnBoard(c, r);
}

void CheckSpecialCell(const LevelRecord& record, const char* name, int column, int row, bool (*is)(std::int32_t),
                      std::vector<std::string>& problems) {
  std::string where = std::string(name) + " at (" + std::to_string(column) + ", " + std::to_string(row) + ")";
  // Tested first, so a missing source, left at (0, 0), is reported as off the board and its cell
  // is never read.
  if (!OnBoard(column, row)) {
    problems.push_back(where + " is not on the board");
    return;
  }
  std::int32_t kind = RecordCell(record, column, row);
  if (!is(kind)) problems.push_back(where + " holds kind " + std::to_string(kind));
  else if (!OpensOntoBoard(kind, column, row)) problems.push_back(where + " opens off the board");
}

// The border cell across the board from a portal, and the kind it must hold.
std::pair<CellPos, std::int32_t> PortalPartner(int column, int row) {
  // Corners would match the column tests, but the caller has already turned them away. A portal at
  // (0, 4) needs KindPortalColumn9 at (9, 4).
  if (column == 0) return {{kGridSize - 1, row}, KindPortalColumn9};
  if (column == kGridSize - 1) return {{0, row}, KindPortalColumn0};
  if (row == 0) return {{column, kGridSize - 1}, KindPortalRow9};
  return {{column, 0}, KindPortalRow0};
}

}  // namespace

std::vector<std::string> CheckLevelRules(const LevelRecord& record) {
  std::vector<std::string> problems;
  CheckSpecialCell(record, "source", record.sourceColumn, record.sourceRow, IsSource, problems);
  CheckSpecialCell(record, "destination", record.destinationColumn, record.destinationRow, IsDestination, problems);
  // One nonzero coordinate is enough, so a lone end A still has end B checked, and reported at (0,
  // 0).
  bool hasTunnel = record.tunnelAColumn != 0 || record.tunnelARow != 0 || record.tunnelBColumn != 0 ||
                   record.tunnelBRow != 0;
  if (hasTunnel) {
    CheckSpecialCell(record, "tunnel end A", record.tunnelAColumn, record.tunnelARow, IsTunnelA, problems);
    CheckSpecialCell(record, "tunnel end B", record.tunnelBColumn, record.tunnelBRow, IsTunnelB, problems);
  }

  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t kind = RecordCell(record, column, row);
      std::string where = "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
      CellPos here{column, row};
      bool special = here == CellPos{record.sourceColumn, record.sourceRow} ||
                     here == CellPos{record.destinationColumn, record.destinationRow} ||
                     (hasTunnel && (here == CellPos{record.tunnelAColumn, record.tunnelARow} ||
                                    here == CellPos{record.tunnelBColumn, record.tunnelBRow}));
      // Already judged above. A second source is not exempt: ToRecord keeps the last one it meets,
      // and the earlier one is reported here as a kind not allowed.
      if (special) continue;
      if (OnBoard(column, row)) {
        bool allowed =
            kind == KindEmpty || kind == KindValveHorizontal || kind == KindValveVertical || kind == KindRock;
        if (!allowed) problems.push_back(where + " holds kind " + std::to_string(kind) + " on the board");
        continue;
      }
      if (kind == KindEmpty) continue;
      // Asks for the portal kind this position would get when parsed. In a corner that is -1, so
      // anything but an empty cell is reported.
      std::int32_t expected = KindOfToken("()", column, row);
      if (kind != expected) {
        problems.push_back(where + " holds kind " + std::to_string(kind) + " on the border");
        continue;
      }
      auto [partner, partnerKind] = PortalPartner(column, row);
      if (RecordCell(record, partner.column, partner.row) != partnerKind) {
        problems.push_back("the portal at " + where + " has no partner across the board");
      }
    }
  }
  return problems;
}

}  // namespace conduo::levels
