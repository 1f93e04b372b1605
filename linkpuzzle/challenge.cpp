#include "linkpuzzle/challenge.h"

#include <functional>

#include "linkpuzzle/board.h"
#include "linkpuzzle/runtime.h"

namespace conduo {

namespace {

// Random places are drawn from rows and columns 2 to 7, so that every neighbour is a
// board cell.
constexpr int kFirstPlace = 2;
constexpr int kPlaceSpan = 6;
constexpr int kSourceRow = 5;
// Draws before giving up on chance and taking the first free place in reading order.
// The generator's numbers reach every place long before either bound.
constexpr int kMaxDraws = 1000;
constexpr int kMaxValveRedraws = 100;

// A cell that takes a piece without touching another: it and its four neighbours are
// empty.
bool IsFreePlace(int column, int row) {
  return At(pieces, column, row) == KindEmpty && At(pieces, column - 1, row) == KindEmpty &&
         At(pieces, column + 1, row) == KindEmpty && At(pieces, column, row - 1) == KindEmpty &&
         At(pieces, column, row + 1) == KindEmpty;
}

int DrawPlace() { return kFirstPlace + rand() % kPlaceSpan; }

// Draws until the place is free (only called when one is), at most `maxDraws` times.
CellPos DrawFreePlace(int maxDraws, const std::function<CellPos()>& draw,
                      const std::function<bool(int, int)>& candidate) {
  for (int attempt = 0; attempt < maxDraws; ++attempt) {
    CellPos place = draw();
    if (IsFreePlace(place.column, place.row)) return place;
  }
  for (int row = kFirstPlace; row < kFirstPlace + kPlaceSpan; ++row) {
    for (int column = kFirstPlace; column < kFirstPlace + kPlaceSpan; ++column) {
      if (candidate(column, row) && IsFreePlace(column, row)) return {column, row};
    }
  }
  return {kFirstPlace, kFirstPlace};
}

CellPos DrawAnyPlace() {
  int row = DrawPlace();
  int column = DrawPlace();
  return {column, row};
}

CellPos DrawFreePlaceAnywhere(int maxDraws = kMaxDraws) {
  return DrawFreePlace(maxDraws, DrawAnyPlace, [](int, int) { return true; });
}

bool SourceRowHasFreePlace() {
  for (int column = kFirstPlace; column < kFirstPlace + kPlaceSpan; ++column) {
    if (IsFreePlace(column, kSourceRow)) return true;
  }
  return false;
}

void SetPortal(int column, int row, std::int32_t kind) {
  At(pieces, column, row) = kind;
  At(flowedMarks, column, row) = kind;
}

}  // namespace

void GenerateChallengeLevel() {
  int k = rand() % 8;
  SetPortal(1 + k, 0, KindPortalRow0);
  SetPortal(1 + k, kGridSize - 1, KindPortalRow9);
  k = rand() % 8;
  SetPortal(0, 1 + k, KindPortalColumn0);
  SetPortal(kGridSize - 1, 1 + k, KindPortalColumn9);
  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
      At(pieces, column, row) = KindEmpty;
      At(flowedMarks, column, row) = 0;
    }
  }

  // Valves beside (3, 5) and (6, 5) leave the source no place on its row: draw them anew.
  // After too many redraws the valves take the first free places, which leave row 5 open.
  for (int redraw = 0;; ++redraw) {
    int maxDraws = redraw < kMaxValveRedraws ? kMaxDraws : 0;
    CellPos horizontal = DrawFreePlaceAnywhere(maxDraws);
    At(pieces, horizontal.column, horizontal.row) = KindValveHorizontal;
    CellPos vertical = DrawFreePlaceAnywhere(maxDraws);
    At(pieces, vertical.column, vertical.row) = KindValveVertical;
    if (SourceRowHasFreePlace()) break;
    At(pieces, horizontal.column, horizontal.row) = KindEmpty;
    At(pieces, vertical.column, vertical.row) = KindEmpty;
  }

  sourceCell = DrawFreePlace(kMaxDraws, [] { return CellPos{DrawPlace(), kSourceRow}; },
                             [](int, int row) { return row == kSourceRow; });
  At(pieces, sourceCell.column, sourceCell.row) = KindSourceLeft + rand() % 4;
  destinationCell = DrawFreePlaceAnywhere();
  At(pieces, destinationCell.column, destinationCell.row) = KindDestinationLeft + rand() % 4;

  tunnelOffsetA = {};
  tunnelOffsetB = {};
  PlaceCursorAtSource();
}

}  // namespace conduo
