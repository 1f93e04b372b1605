/*
 * Works from the bottom up, moving down each entry the score equals or beats; the result is its
 * place, or -1.
 */
#include "shooter/shell/closing_screens.h"

namespace korvane {

int InsertHighScore(DataFileRecord& record, std::int32_t score) {
  int place = -1;
  for (int i = kHighScoreEntries - 1; i >= 0; --i) {
    HighScoreEntry& entry = record.entries[i];
    if (score < entry.score) continue;
    // The last entry has no row below it and drops out.
    if (i < kHighScoreEntries - 1) record.entries[i + 1] = entry;
    entry = HighScoreEntry{score, {u'A', u'A', u'A'}, 0};
    place = i;
  }
  return place;
}

}  // namespace korvane
