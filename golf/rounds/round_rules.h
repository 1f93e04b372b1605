// The rules of a round as plain decisions, apart from the screen that applies them: what
// a ball at rest or in the hole means for the seat (penalty, where the ball goes, the
// message, the cue, the records), and which hole comes next.
#pragma once

#include <cstdint>
#include <string>

#include "golf/rounds/game_records.h"

namespace teevale2 {

enum RestOutcome : int { kRestOutOfBounds, kRestWater, kRestTree, kRestBunker, kRestTravelled };

// What happens when the ball comes to rest.
struct RestVerdict {
  RestOutcome outcome = kRestTravelled;
  int penalty = 0;              // strokes added to the seat's hole
  bool backToShotStart = false;  // the ball goes back where the shot began
  bool toDropPoint = false;     // the ball goes to the drop point nearest to it
  int cue = -1;                 // the cue played, -1 none
  bool recordDrive = false;     // the shot's yards go to the drive records
  bool nextAimPoint = false;    // a computer seat aims at its next point
  std::u16string text;          // the information message (shown 70 ticks)
};

// The shot measured in the ground plane from where it began to where the ball lies.
struct ShotLength {
  int yards = 0;
  int feet = 0;
  int inches = 0;
};
ShotLength MeasureShot(float distance, float yardScale);

struct RestFacts {
  int terrain = 1;         // TerrainKind under the ball
  bool outOfBounds = false;
  bool hitTree = false;
  bool cpu = false;
  ShotLength length;
  bool practiceDriving = false;
};
RestVerdict JudgeRest(const RestFacts& facts);

// What happens when the ball drops: the message (shown 110 ticks) and the score category
// counted in pro rounds (-1 none).
struct HoledVerdict {
  std::u16string text;
  int category = -1;
};
HoledVerdict JudgeHoled(int strokes, int par, bool practicePutting);

// Whether holing out on this hole ends a full round whose scores are kept: the last hole,
// no hole skipped, and a normal or pro round.
bool EndsFullRound(int holeIndex, const std::int32_t (&holeSkip)[kHoleCount], int gameMode);

// The hole after `holeIndex`, passing skipped ones; kHoleCount when the round is over.
int NextHole(int holeIndex, const std::int32_t (&holeSkip)[kHoleCount]);

// A whole number as text, every digit of it.
std::u16string NumberText(long long value);

}  // namespace teevale2
