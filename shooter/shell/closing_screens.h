// The screens after play and beside the title menu: the hall of fame with its name
// entry, the ending and the staff roll, and the options, credits and help screens.
#pragma once

#include <cstdint>

#include "shooter/shell/data_file.h"

namespace korvane {

void HallOfFameScreen();
void EndingScreen();
void StaffRollScreen();
void OptionsScreen();
void CreditsScreen();
void HelpScreen();

// Enters the score in the table at the highest place it reaches (an equal score goes
// above the old one), with the name AAA, and drops the old seventh; the place 0-6, or -1
// when the score is below the whole table.
int InsertHighScore(DataFileRecord& record, std::int32_t score);

// Hall of fame: the place of the score just entered (-1: none), the letter being chosen
// (0-2, 3 once all three are set), the alphabet's cursor (0-35) and the tick at which the
// name was confirmed (0: not yet).
extern std::int32_t gNewPlace;
extern std::int32_t gLetterIndex;
extern std::int32_t gAlphabetCursor;
extern std::int32_t gNameDone;
inline constexpr char16_t kNameAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr int kNameAlphabetLength = 36;

// Staff roll: the size of the repeated picture corner; it keeps counting across visits.
extern std::int32_t gTileSize;

// Options: the row under the cursor (0 Difficulty, 1 Sound Quality, 2 Graphic Effect,
// 3 exit).
extern std::int32_t gOptionCursor;
// The label and the value of one row for the current settings.
void DrawOptionRow(int row);

}  // namespace korvane
