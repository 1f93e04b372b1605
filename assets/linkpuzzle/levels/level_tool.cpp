// A design aid for Conduo's levels (not part of the game):
//
//   conduo_level_tool check [MISSION_FILE...]
//       checks every level's rules and lays its stored solution, printing what each
//       level asks of the player;
//   conduo_level_tool solve MISSION LEVEL [TARGET] [SEED]
//       searches a path of at least TARGET links (the level's need by default) and
//       prints the level with that path drawn in, ready to paste into its file.
//
// The solver lays straights and corners along the path and turns a straight into a
// cross when the path comes back across it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "level_text.h"
#include "linkpuzzle/path_trace.h"

namespace {

using namespace conduo;
using conduo::levels::LevelSource;

std::vector<LevelSource> ReadAll(const std::vector<std::string>& files) {
  std::vector<LevelSource> all;
  for (std::size_t m = 0; m < files.size(); ++m) {
    std::string error;
    if (!levels::ReadMissionFile(files[m], static_cast<int>(m), all, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
  }
  return all;
}

// Lays the level into empty grids as the game loads it.
void Load(const LevelSource& level) {
  ClearGrids();
  LoadLevelRecord(levels::ToRecord(level));
}

// Lays the solution piece by piece where the path stands open, as a player would.
struct StaticReplay {
  bool connected = false;
  int links = 0;
  int pieces = 0;
  int crosses = 0;
  int unused = 0;
  std::string problem;
};

StaticReplay Replay(const LevelSource& level) {
  StaticReplay result;
  Load(level);
  TracePath(pathTrace);
  Grid remaining = level.solution;
  for (int step = 0; step < 200; ++step) {
    if (IsDestination(pathTrace.lastKind)) {
      result.connected = true;
      break;
    }
    auto side = FirstOpenExit(pathTrace.exits);
    if (!side) {
      result.problem = "the path ends without an open side";
      break;
    }
    CellPos end{pathTrace.endColumn, pathTrace.endRow};
    // The arrow stands beside the end on the open side (a portal's end is already
    // turned to the far border).
    CellPos next = StepFrom(end, *side, *side == SideRight || *side == SideDown ? 1 : -1);
    if (!OnBoard(next.column, next.row) || At(remaining, next.column, next.row) == 0) {
      result.problem = "no solution piece at (" + std::to_string(next.column) + ", " + std::to_string(next.row) + ")";
      break;
    }
    At(pieces, next.column, next.row) = At(remaining, next.column, next.row);
    At(remaining, next.column, next.row) = 0;
    ++result.pieces;
    TracePath(pathTrace);
  }
  result.links = pathTrace.links;
  result.unused = static_cast<int>(std::count_if(remaining.begin(), remaining.end(), IsPlayerPiece));
  for (std::int32_t mark : tracedPath) result.crosses += mark == kCrossPassedBothWays ? 1 : 0;
  return result;
}

std::string Features(const LevelSource& level) {
  int rocks = 0, valves = 0, portals = 0, tunnel = 0, free = 0;
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t k = At(level.layout, column, row);
      rocks += k == KindRock;
      valves += k == KindValveHorizontal || k == KindValveVertical;
      portals += IsPortal(k);
      tunnel += IsTunnelA(k);
      free += OnBoard(column, row) && k == KindEmpty;
    }
  }
  char text[120];
  std::snprintf(text, sizeof text, "free %2d rocks %2d valves %d portal pairs %d tunnel %d", free, rocks, valves,
                portals / 2, tunnel);
  return text;
}

int Check(const std::vector<std::string>& files) {
  int failures = 0;
  for (const LevelSource& level : ReadAll(files)) {
    LevelRecord record = levels::ToRecord(level);
    auto problems = levels::CheckLevelRules(record);
    StaticReplay replay = Replay(level);
    bool ok = problems.empty() && replay.connected && replay.links >= level.need && replay.unused == 0;
    failures += ok ? 0 : 1;
    std::printf("%s m%d l%2d need %2d links %2d pieces %2d crosses %d  %s  %s\n", ok ? "ok  " : "FAIL",
                level.mission + 1, level.level, level.need, replay.links, replay.pieces, replay.crosses,
                Features(level).c_str(), level.title.c_str());
    for (const std::string& p : problems) std::printf("      rule: %s\n", p.c_str());
    if (!replay.problem.empty()) std::printf("      solution: %s\n", replay.problem.c_str());
    if (replay.unused != 0) std::printf("      solution: %d pieces off the path\n", replay.unused);
  }
  return failures == 0 ? 0 : 1;
}

// Depth-first search for a long path from the source.
class Solver {
 public:
  // Odd seeds mostly follow chance rather than the walls, so that restarts also try the
  // open parts of a board first.
  Solver(const LevelSource& level, int target, int most, unsigned seed)
      : target_(target), most_(most), random_(seed), wallWeight_(seed % 2 == 0 ? 16 : 4) {
    grid_ = level.layout;
    LevelRecord record = levels::ToRecord(level);
    tunnelA_ = {record.tunnelAColumn, record.tunnelARow};
    tunnelB_ = {record.tunnelBColumn, record.tunnelBRow};
    source_ = {record.sourceColumn, record.sourceRow};
  }

  bool Solve(long budget) {
    budget_ = budget;
    visited_.assign(kGridSize * kGridSize * kSideCount, 0);
    return Extend(source_, StepsOf(At(grid_, source_.column, source_.row)), 0);
  }

  Grid Solution() const {
    Grid solution{};
    for (std::size_t i = 0; i < grid_.size(); ++i) solution[i] = IsPlayerPiece(grid_[i]) ? grid_[i] : 0;
    return solution;
  }
  int best() const { return best_; }

 private:
  bool Extend(CellPos cell, SideSteps exits, int links) {
    if (--budget_ < 0 || links >= most_) return false;
    auto side = FirstOpenExit(exits);
    if (!side) return false;
    CellPos target = StepFrom(cell, *side, exits[*side]);
    if (!InGrid(target.column, target.row)) return false;
    std::int32_t& kind = At(grid_, target.column, target.row);

    if (kind == KindEmpty && OnBoard(target.column, target.row)) {
      if (!DestinationReachable(target)) return false;
      std::vector<std::pair<int, std::int32_t>> options;
      for (std::int32_t k = KindCornerRightDown; k <= KindStraightVertical; ++k) {
        if (!Accepts(k, *side)) continue;
        kind = k;
        SideSteps next = ExitsAfterMove(k, *side);
        auto nextSide = FirstOpenExit(next);
        CellPos after = StepFrom(target, *nextSide, next[*nextSide]);
        options.push_back({Degree(after) * wallWeight_ + static_cast<int>(random_() % 16), k});
        kind = KindEmpty;
      }
      std::sort(options.begin(), options.end());
      for (auto [score, k] : options) {
        kind = k;
        if (Extend(target, ExitsAfterMove(k, *side), links + 1)) return true;
        if (budget_ < 0) break;
      }
      kind = KindEmpty;
      return false;
    }

    // Crossing a straight laid earlier turns it into a cross.
    std::int32_t before = kind;
    bool straightAcross = (kind == KindStraightHorizontal && !IsHorizontal(*side)) ||
                          (kind == KindStraightVertical && IsHorizontal(*side));
    if (straightAcross) kind = KindCross;
    if (!Accepts(kind, *side)) {
      kind = before;
      return false;
    }
    int state = (target.row * kGridSize + target.column) * kSideCount + *side;
    if (visited_[static_cast<std::size_t>(state)] != 0) {
      kind = before;
      return false;
    }
    ++links;
    best_ = std::max(best_, IsDestination(kind) ? links : 0);
    if (IsDestination(kind)) {
      kind = before;
      if (links >= target_) {
        if (straightAcross) kind = KindCross;
        return true;
      }
      return false;
    }
    visited_[static_cast<std::size_t>(state)] = 1;
    SideSteps next = ExitsAfterMove(kind, *side);
    CellPos from = target;
    if (IsTunnelEnd(kind)) {
      from = IsTunnelA(kind) ? tunnelB_ : tunnelA_;
      next = StepsOf(At(grid_, from.column, from.row));
    }
    bool found = Extend(from, next, links);
    visited_[static_cast<std::size_t>(state)] = 0;
    if (!found) kind = before;
    return found;
  }

  // Whether the destination can still be reached from a cell, over empty cells and the
  // level's own pieces (an overestimate: the sides of the pieces are not looked at).
  bool DestinationReachable(CellPos from) const {
    std::vector<char> seen(kGridSize * kGridSize, 0);
    std::vector<CellPos> stack{from};
    seen[static_cast<std::size_t>(from.row * kGridSize + from.column)] = 1;
    const int dc[] = {-1, 0, 1, 0}, dr[] = {0, -1, 0, 1};
    while (!stack.empty()) {
      CellPos cell = stack.back();
      stack.pop_back();
      std::int32_t kind = At(grid_, cell.column, cell.row);
      if (IsDestination(kind)) return true;
      std::vector<CellPos> next;
      for (int i = 0; i < 4; ++i) next.push_back({cell.column + dc[i], cell.row + dr[i]});
      if (IsTunnelEnd(kind)) next.push_back(IsTunnelA(kind) ? tunnelB_ : tunnelA_);
      // The level text gives a portal the kind of the border it stands on.
      if (IsPortal(kind)) next.push_back(FarSide(cell, kind));
      for (CellPos n : next) {
        if (!InGrid(n.column, n.row)) continue;
        std::size_t index = static_cast<std::size_t>(n.row * kGridSize + n.column);
        std::int32_t k = grid_[index];
        bool open = k == KindEmpty ? OnBoard(n.column, n.row)
                                   : (k != KindRock && !IsSource(k) && !IsPlayerPiece(k)) ||
                                         k == KindStraightHorizontal || k == KindStraightVertical || k == KindCross;
        if (seen[index] != 0 || !open) continue;
        seen[index] = 1;
        stack.push_back(n);
      }
    }
    return false;
  }

  // Empty neighbours of a cell: fewer first keeps the path along walls (Warnsdorff).
  int Degree(CellPos cell) const {
    if (!OnBoard(cell.column, cell.row)) return 0;
    int degree = 0;
    const int dc[] = {-1, 0, 1, 0}, dr[] = {0, -1, 0, 1};
    for (int i = 0; i < 4; ++i) {
      int c = cell.column + dc[i], r = cell.row + dr[i];
      degree += OnBoard(c, r) && At(grid_, c, r) == KindEmpty;
    }
    return degree;
  }

  int target_;
  int most_;
  std::mt19937 random_;
  int wallWeight_;
  Grid grid_;
  CellPos tunnelA_, tunnelB_, source_;
  std::vector<char> visited_;
  long budget_ = 0;
  int best_ = 0;
};

const LevelSource& Find(const std::vector<LevelSource>& all, int mission, int levelNumber) {
  for (const LevelSource& level : all) {
    if (level.mission == mission - 1 && level.level == levelNumber) return level;
  }
  std::fprintf(stderr, "no such level\n");
  std::exit(1);
}

// How far past its need a level stretches: the longest of a few lengths past the need
// that the search reaches within a small budget (a rough measure of the room a level
// leaves the player).
int Stretch(const std::vector<std::string>& files, int mission, int levelNumber) {
  auto all = ReadAll(files);
  const LevelSource& level = Find(all, mission, levelNumber);
  int best = -1;
  for (int extra : {0, 2, 4, 6, 8, 10, 15, 20}) {
    bool found = false;
    for (unsigned attempt = 0; attempt < 8 && !found; ++attempt) {
      Solver solver(level, level.need + extra, level.need + extra + 4, attempt);
      found = solver.Solve(200000);
    }
    if (!found) break;
    best = extra;
  }
  std::printf("m%d l%2d need %2d: reaches need + %d%s\n", mission, levelNumber, level.need, best,
              best == 20 ? " or more" : "");
  return 0;
}

int Solve(const std::vector<std::string>& files, int mission, int levelNumber, int target, unsigned seed) {
  auto all = ReadAll(files);
  {
    const LevelSource& level = Find(all, mission, levelNumber);
    int want = target > 0 ? target : level.need;
    for (unsigned attempt = 0; attempt < 200; ++attempt) {
      Solver solver(level, want, want + 6, seed + attempt);
      if (solver.Solve(200000)) {
        Grid solution = solver.Solution();
        LevelSource solved = level;
        solved.solution = solution;
        StaticReplay replay = Replay(solved);
        std::fprintf(stderr, "links %d, crosses %d, pieces %d%s\n", replay.links, replay.crosses, replay.pieces,
                     replay.connected ? "" : ", NOT CONNECTED");
        std::printf("level %d need %d: %s\n%s", level.level, level.need, level.title.c_str(),
                    levels::DrawLevel(level.layout, &solution).c_str());
        return 0;
      }
      std::fprintf(stderr, "attempt %u: best connection %d links\n", attempt, solver.best());
    }
    std::fprintf(stderr, "no path of %d links found\n", want);
    return 1;
  }
}

std::vector<std::string> DefaultFiles() {
  const std::string dir = CONDUO_LEVEL_DIR;
  return {dir + "/mission1_jungle.txt", dir + "/mission2_road.txt", dir + "/mission3_oil_field.txt",
          dir + "/mission4_space.txt"};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "check") {
    std::vector<std::string> files(args.begin() + 1, args.end());
    return Check(files.empty() ? DefaultFiles() : files);
  }
  if (args.size() >= 3 && args[0] == "solve") {
    int target = args.size() > 3 ? std::atoi(args[3].c_str()) : 0;
    unsigned seed = args.size() > 4 ? static_cast<unsigned>(std::atoi(args[4].c_str())) : 1;
    return Solve(DefaultFiles(), std::atoi(args[1].c_str()), std::atoi(args[2].c_str()), target, seed);
  }
  if (args.size() >= 3 && args[0] == "stretch") {
    return Stretch(DefaultFiles(), std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  }
  std::fprintf(stderr, "usage: %s check [FILE...] | solve MISSION LEVEL [TARGET] [SEED] | stretch MISSION LEVEL\n",
               argv[0]);
  return 2;
}
