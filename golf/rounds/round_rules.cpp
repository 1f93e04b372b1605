// The rules applied when a ball rests or drops, and the order of holes.
#include "golf/rounds/round_rules.h"

#include <cmath>

#include "golf/engine/golf_display.h"
#include "golf/engine/hole_model.h"

namespace teevale2 {

namespace {

// Holed-out names by strokes against par, from three under to three over.
const char16_t* const kHoledNames[] = {u"albatros", u"eagle", u"birdie", u"par", u"bogey", u"double bogey",
                                       u"triple bogey"};
constexpr int kLongShotFeet = 813;

std::u16string Counted(int value, const char16_t* one, const char16_t* many) {
  // Anything below 2 takes the singular, so zero inches reads "0 inch".
  return NumberText(value) + (value < 2 ? one : many);
}

}  // namespace

std::u16string NumberText(long long value) {
  // Negating in unsigned arithmetic keeps the most negative value valid, where a plain minus would
  // overflow.
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
  std::u16string digits;
  // The body runs at least once, so zero gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? u"-" + digits : digits;
}

ShotLength MeasureShot(float distance, float yardScale) {
  ShotLength length;
  // Written as a negated test so that a NaN scale is caught as well; the lengths then stay zero.
  if (!(yardScale > 0) || !std::isfinite(distance)) return length;
  // Converting a double too large for an int is undefined, so long lengths stop at 2000000000.
  auto whole = [](double value) { return value < 2e9 ? static_cast<int>(value) : 2000000000; };
  length.yards = whole(distance / yardScale);
  // Each field holds the full length in its own unit, not a remainder: distance 10 at scale 4
  // gives 2 yards, 7 feet and 90 inches.
  length.feet = whole(static_cast<double>(distance) * 3 / yardScale);
  length.inches = whole(static_cast<double>(distance) * 3 * 12 / yardScale);
  return length;
}

RestVerdict JudgeRest(const RestFacts& facts) {
  RestVerdict verdict;
  verdict.nextAimPoint = facts.cpu && (facts.terrain == kFairway || facts.terrain == kGreen);
  // The order of these tests is the priority: an out-of-bounds ball over water costs its penalty
  // once, and a tree hit outranks a bunker.
  if (facts.outOfBounds) {
    verdict.outcome = kRestOutOfBounds;
    verdict.penalty = 1;
    verdict.backToShotStart = true;
    verdict.text = u"O B ";
  } else if (facts.terrain == kWater) {
    verdict.outcome = kRestWater;
    verdict.penalty = 1;
    verdict.toDropPoint = true;
    verdict.cue = kCueWater;
    verdict.text = u"Water hazard";
  } else if (facts.hitTree) {
    verdict.outcome = kRestTree;
    verdict.text = u"Tree";
  } else if (facts.terrain == kBunker) {
    verdict.outcome = kRestBunker;
    verdict.cue = kCueBunker;
    verdict.text = u"Bunker";
  } else {
    const ShotLength& l = facts.length;
    verdict.text = u"Ball travelled ";
    if (l.yards >= 1) {
      verdict.text += Counted(l.yards, u" yard", u" yards");
    } else if (l.feet >= 1) {
      verdict.text += Counted(l.feet, u" foot", u" feet");
    } else {
      verdict.text += Counted(l.inches, u" inch", u" inches");
    }
    verdict.recordDrive = true;
    if (l.feet > kLongShotFeet) verdict.cue = kCueLongShot;
  }
  // On the driving range every shot starts from the same place and costs nothing.
  if (facts.practiceDriving) {
    // These overrides must come last: a practice ball in water keeps its text and cue but loses
    // the penalty and the drop.
    verdict.penalty = 0;
    verdict.backToShotStart = true;
    verdict.toDropPoint = false;
  }
  return verdict;
}

HoledVerdict JudgeHoled(int strokes, int par, bool practicePutting) {
  HoledVerdict verdict;
  int against = practicePutting ? 4 : strokes - par;
  if (strokes == 1) {
    verdict.text = u"hall in one";
  } else if (against >= -3 && against <= 3) {
    // Shifting by 3 turns -3 into index 0 and level par into index 3.
    verdict.text = kHoledNames[against + 3];
  } else {
    verdict.text = NumberText(strokes) + u" shots in";
  }
  // A hole in one needs its own case, since on a par 3 the formula would give 1 - 3 + 4 = 2. Four
  // over par gives 8, which becomes -1.
  int category = strokes == 1 ? 0 : against + 4;
  verdict.category = category >= 0 && category < kScoreCategories ? category : -1;
  return verdict;
}

bool EndsFullRound(int holeIndex, const std::int32_t (&holeSkip)[kHoleCount], int gameMode) {
  if (holeIndex != kHoleCount - 1 || gameMode == kModePractice) return false;
  for (std::int32_t skip : holeSkip) {
    if (skip != 0) return false;
  }
  return true;
}

int NextHole(int holeIndex, const std::int32_t (&holeSkip)[kHoleCount]) {
  // A negative index starts at hole 0, which keeps the skip lookup inside the array.
  int next = holeIndex < 0 ? 0 : holeIndex + 1;
  while (next < kHoleCount && holeSkip[next] == 1) ++next;
  return next < kHoleCount ? next : kHoleCount;
}

}  // namespace teevale2
