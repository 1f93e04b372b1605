// Piece kinds, the step value of each of their four sides, and the links each built-in
// level needs.
//
// A side with step 0 is closed. Leaving a cell through a side moves the position by that
// side's step along its axis: left and right change the column, up and down the row. The
// edge portals carry steps of 8 so that a path crosses the whole board in one move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace conduo {

// Sides of a cell, in the order the tables keep them.
enum Side : int { SideLeft = 0, SideUp = 1, SideRight = 2, SideDown = 3 };
inline constexpr int kSideCount = 4;

// The order in which a path tries the open sides of a cell.
inline constexpr std::array<Side, kSideCount> kExitOrder = {SideRight, SideLeft, SideUp, SideDown};

constexpr Side OppositeSide(Side side) { return static_cast<Side>((side + 2) % kSideCount); }
constexpr bool IsHorizontal(Side side) { return side == SideLeft || side == SideRight; }

using SideSteps = std::array<std::int32_t, kSideCount>;

enum PieceKind : std::int32_t {
  KindEmpty = 0,
  KindCornerRightDown = 1,
  KindCornerLeftDown = 2,
  KindCornerUpRight = 3,
  KindCornerLeftUp = 4,
  KindStraightHorizontal = 5,
  KindStraightVertical = 6,
  KindCross = 7,
  KindValveHorizontal = 8,
  KindValveVertical = 9,
  KindSourceLeft = 10,
  KindSourceRight = 11,
  KindSourceUp = 12,
  KindSourceDown = 13,
  KindDestinationLeft = 14,
  KindDestinationRight = 15,
  KindDestinationUp = 16,
  KindDestinationDown = 17,
  KindRock = 18,
  KindTunnelALeft = 19,
  KindTunnelARight = 20,
  KindTunnelAUp = 21,
  KindTunnelADown = 22,
  KindTunnelBLeft = 23,
  KindTunnelBRight = 24,
  KindTunnelBUp = 25,
  KindTunnelBDown = 26,
  KindPortalColumn9 = 30,
  KindPortalColumn0 = 31,
  KindPortalRow9 = 32,
  KindPortalRow0 = 33,
};

inline constexpr int kKindCount = 34;

// Steps of every kind: left, up, right, down.
inline constexpr std::array<SideSteps, kKindCount> PieceSides = {{
    {0, 0, 0, 0},    // 0 empty
    {0, 0, 1, 1},    // 1 corner right and down
    {-1, 0, 0, 1},   // 2 corner left and down
    {0, -1, 1, 0},   // 3 corner up and right
    {-1, -1, 0, 0},  // 4 corner left and up
    {-1, 0, 1, 0},   // 5 straight, horizontal
    {0, -1, 0, 1},   // 6 straight, vertical
    {-1, -1, 1, 1},  // 7 cross
    {-1, 0, 1, 0},   // 8 valve, horizontal
    {0, -1, 0, 1},   // 9 valve, vertical
    {-1, 0, 0, 0},   // 10 source opening left
    {0, 0, 1, 0},    // 11 source opening right
    {0, -1, 0, 0},   // 12 source opening up
    {0, 0, 0, 1},    // 13 source opening down
    {-1, 0, 0, 0},   // 14 destination opening left
    {0, 0, 1, 0},    // 15 destination opening right
    {0, -1, 0, 0},   // 16 destination opening up
    {0, 0, 0, 1},    // 17 destination opening down
    {0, 0, 0, 0},    // 18 rock
    {-1, 0, 0, 0},   // 19 tunnel end A opening left
    {0, 0, 1, 0},    // 20 tunnel end A opening right
    {0, -1, 0, 0},   // 21 tunnel end A opening up
    {0, 0, 0, 1},    // 22 tunnel end A opening down
    {-1, 0, 0, 0},   // 23 tunnel end B opening left
    {0, 0, 1, 0},    // 24 tunnel end B opening right
    {0, -1, 0, 0},   // 25 tunnel end B opening up
    {0, 0, 0, 1},    // 26 tunnel end B opening down
    {0, 0, 0, 0},    // 27 no piece
    {0, 0, 0, 0},    // 28 no piece
    {0, 0, 0, 0},    // 29 no piece
    {-1, 0, -8, 0},  // 30 edge portal in column 9
    {8, 0, 1, 0},    // 31 edge portal in column 0
    {0, -1, 0, -8},  // 32 edge portal in row 9
    {0, 8, 0, 1},    // 33 edge portal in row 0
}};

inline constexpr SideSteps kAllSidesClosed{0, 0, 0, 0};

// The steps of any value found in a grid; values that are no kind (crosses' flow marks,
// corrupt data) have every side closed.
constexpr const SideSteps& StepsOf(std::int32_t kind) {
  return kind >= 0 && kind < kKindCount ? PieceSides[static_cast<std::size_t>(kind)] : kAllSidesClosed;
}

constexpr bool IsPlayerPiece(std::int32_t k) { return k >= KindCornerRightDown && k <= KindCross; }
constexpr bool IsSource(std::int32_t k) { return k >= KindSourceLeft && k <= KindSourceDown; }
constexpr bool IsDestination(std::int32_t k) { return k >= KindDestinationLeft && k <= KindDestinationDown; }
constexpr bool IsTunnelA(std::int32_t k) { return k >= KindTunnelALeft && k <= KindTunnelADown; }
constexpr bool IsTunnelB(std::int32_t k) { return k >= KindTunnelBLeft && k <= KindTunnelBDown; }
constexpr bool IsTunnelEnd(std::int32_t k) { return IsTunnelA(k) || IsTunnelB(k); }
constexpr bool IsPortal(std::int32_t k) { return k >= KindPortalColumn9 && k <= KindPortalRow0; }
// Sources and valves hold the flow eight times longer.
constexpr bool IsSlowCell(std::int32_t k) { return k >= KindValveHorizontal && k <= KindSourceDown; }

// The theme's tile strips hold one 24-pixel tile for each kind 0 to 26; a kind without
// a tile (the portals, or a value that is no kind) shows the background instead.
inline constexpr int kTileCount = 27;
inline constexpr int kTileSize = 24;
constexpr std::optional<int> TileStripX(std::int32_t kind) {
  if (kind < 0 || kind >= kTileCount) return std::nullopt;
  return kind * kTileSize;
}

// Links a level must reach, by record index (10 x mission + level - 1).
inline constexpr int kLevelCount = 40;
inline constexpr std::array<std::int32_t, kLevelCount> NeedLinks = {
    8, 14, 20, 30, 30, 35, 40, 35, 45, 32,  // mission 0
    8, 15, 22, 25, 25, 35, 35, 30, 30, 55,  // mission 1
    8, 15, 23, 30, 30, 35, 37, 40, 37, 35,  // mission 2
    8, 15, 20, 25, 30, 33, 40, 42, 40, 57,  // mission 3
};

}  // namespace conduo
