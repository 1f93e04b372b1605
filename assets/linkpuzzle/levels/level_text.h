// Reading the level sources: one file a mission, ten levels a file, each drawn as ten
// rows of ten cells with its reference solution drawn in.
//
//   level 3 need 20: Around the rock
//   .. .. .. .. .. .. .. .. .. ..
//   .. S> lr ld .. ## .. .. .. ..
//   ...
//
// Cells are two-character tokens separated by spaces:
//   ..  empty                    ##  rock
//   ==  valve, horizontal        ||  valve, vertical
//   S<  S>  S^  Sv   source opening left, right, up, down
//   D<  D>  D^  Dv   destination
//   A<  A>  A^  Av   tunnel end A        B<  B>  B^  Bv   tunnel end B
//   ()  edge portal (its kind follows from the border it stands on)
// The solution's pieces, which the level itself leaves empty, name their open sides:
//   rd  ld  ur  lu   corners        lr  ud   straights        ++  cross
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "linkpuzzle/board.h"

namespace conduo::levels {

struct LevelSource {
  int mission = 0;     // 0 to 3
  int level = 0;       // 1 to 10
  int need = 0;        // as written in the header
  std::string title;
  int line = 0;        // of the header, for messages
  Grid layout{};       // row-major piece kinds, the solution left out
  Grid solution{};     // row-major: the solution's player pieces, 0 elsewhere
};

// The kind a token stands for at a cell, or -1 for an unknown token or a portal off the
// border. Solution pieces give their kind too.
std::int32_t KindOfToken(std::string_view token, int column, int row);
// The token of a kind (portals as "()").
std::string TokenOfKind(std::int32_t kind);

// Parses the text of one mission's file. On failure returns false with a message naming
// the line.
bool ParseMission(std::string_view text, int mission, std::vector<LevelSource>& out, std::string& error);
bool ReadMissionFile(const std::string& path, int mission, std::vector<LevelSource>& out, std::string& error);

// The stored record of a level: the cells column by column, the special cells' places.
LevelRecord ToRecord(const LevelSource& level);

// The level drawn in its source form, with a solution drawn in when given.
std::string DrawLevel(const Grid& layout, const Grid* solution);

}  // namespace conduo::levels

namespace conduo::levels {

// The structural rules every level keeps: the source and destination kinds at their
// cells, opening onto the board; a tunnel's two ends at their cells, opening onto the
// board; elsewhere only empty cells, valves and rocks on the board, and on the border
// only portals that face a partner across the board. Returns the rules broken.
std::vector<std::string> CheckLevelRules(const LevelRecord& record);

}  // namespace conduo::levels
