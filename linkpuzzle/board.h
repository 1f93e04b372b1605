// The board: four 10 x 10 grids (an 8 x 8 board inside a one-cell border), the piece
// queue, the built-in level table and the loading of a level into the grids.
#pragma once

#include <array>
#include <cstdint>

#include "linkpuzzle/pieces.h"

namespace conduo {

inline constexpr int kGridSize = 10;
inline constexpr int kFirstBoardLine = 1;  // rows and columns 1 to 8 are the board
inline constexpr int kLastBoardLine = 8;

// Row-major: index = row x 10 + column.
using Grid = std::array<std::int32_t, kGridSize * kGridSize>;

struct CellPos {
  std::int32_t column = 0;
  std::int32_t row = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

constexpr bool InGrid(std::int32_t column, std::int32_t row) {
  return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
}
constexpr bool OnBoard(std::int32_t column, std::int32_t row) {
  return column >= kFirstBoardLine && column <= kLastBoardLine && row >= kFirstBoardLine &&
         row <= kLastBoardLine;
}
inline std::int32_t& At(Grid& grid, std::int32_t column, std::int32_t row) {
  return grid[static_cast<std::size_t>(row * kGridSize + column)];
}
inline std::int32_t At(const Grid& grid, std::int32_t column, std::int32_t row) {
  return grid[static_cast<std::size_t>(row * kGridSize + column)];
}
// A cell outside the grid reads as empty.
inline std::int32_t KindAt(const Grid& grid, std::int32_t column, std::int32_t row) {
  return InGrid(column, row) ? At(grid, column, row) : KindEmpty;
}

// The piece kind of every cell.
extern Grid pieces;
// 0 until the flow passed; then the kind, or for crosses 256 (passed horizontally), 512
// (vertically) or 7 (both ways). Border cells carry their portal kind from loading on.
extern Grid flowedMarks;
// Written by TracePath: 0 off the path, the kind on it, crosses marked as above.
extern Grid tracedPath;
// The traced path before the last trace; after it, 1000 for a cell that joined the path
// and 2000 for one that left it.
extern Grid changeGrid;

inline constexpr std::int32_t kCrossPassedHorizontally = 256;
inline constexpr std::int32_t kCrossPassedVertically = 512;
inline constexpr std::int32_t kCrossPassedBothWays = 7;
inline constexpr std::int32_t kChangeJoined = 1000;
inline constexpr std::int32_t kChangeLeft = 2000;

// The piece queue: q0 (newest) to q4 (the current piece, laid next).
inline constexpr int kQueueLength = 5;
inline constexpr int kCurrentPiece = kQueueLength - 1;
extern std::array<std::int32_t, kQueueLength> pieceQueue;
// On screen the queue stands in a row at y 6, q0 at x 0 to q4 at x 96; the slide starts
// where q0 stands.
inline constexpr int kQueueY = 6;
inline constexpr int kQueueSlideX = 0;

extern CellPos sourceCell;
extern CellPos destinationCell;
extern CellPos cursorCell;
extern CellPos tappedCell;  // where the cursor is drawn
// A path standing on a tunnel end jumps by that end's offset to the other end.
extern CellPos tunnelOffsetA;
extern CellPos tunnelOffsetB;

// One built-in level in its stored layout (132 bytes, little-endian). The cells are kept
// column by column: the byte of (column c, row r) is cells[10 c + r].
struct LevelRecord {
  std::int32_t sourceColumn;
  std::int32_t sourceRow;
  std::int32_t destinationColumn;
  std::int32_t destinationRow;
  std::int32_t tunnelAColumn;  // 0 when the level has no tunnel
  std::int32_t tunnelARow;
  std::int32_t tunnelBColumn;
  std::int32_t tunnelBRow;
  std::uint8_t cells[kGridSize * kGridSize];
};
static_assert(sizeof(LevelRecord) == 132, "a level record is 132 bytes");

constexpr std::uint8_t RecordCell(const LevelRecord& record, int column, int row) {
  return record.cells[column * kGridSize + row];
}

inline constexpr int kMissionCount = 4;
inline constexpr int kLevelsPerMission = 10;

// Record index of a level of a mission; a level counts on modulo 10 within its mission
// (level 11 is level 1), and any mission or level, however wrong, picks a record.
int LevelIndex(int mission, int level);

extern std::array<LevelRecord, kLevelCount> levelTable;
// The authored levels, in their stored layout (generated from the level sources).
extern const std::array<LevelRecord, kLevelCount> kBuiltInLevels;

void BuildLevelTable();
// Lays a level record into the grids (pieces everywhere, the border's kinds also into
// flowedMarks), takes its source, destination and tunnel offsets and puts the cursor at
// the source.
void LoadLevelRecord(const LevelRecord& record);
// Loads the level of a mission from the level table.
void LoadLevel(int mission, int level);
// Makes q3 the current piece and draws a new q0.
void ShiftPieceQueue();
// Places the cursor next to the source through its open side and starts the trace there.
void PlaceCursorAtSource();
// Empties all four grids.
void ClearGrids();
// Puts the board's globals above back as a fresh program has them (the grids, the queue,
// the cells); the level table is left to BuildLevelTable.
void ResetBoard();

}  // namespace conduo
