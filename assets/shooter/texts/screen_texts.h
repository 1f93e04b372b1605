// The words of the shooter's screens around play: the story, the mission orders, the
// ending, the staff roll and the credits, and the title screen's hidden code. Written for
// the small font: capitals and lower case alike, digits, space and . , ! " ? - : / only,
// at most 40 characters a line ('\n' between lines), a word broken across lines carrying
// a hyphen at the end of one line and at the start of the next.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr int kStoryParagraphs = 9;
inline constexpr int kMissions = 4;

// Each at most 344 characters in 9 lines.
extern const char16_t* const kStoryTexts[kStoryParagraphs];
// Each at most 242 characters in 7 lines; titles in the large font.
extern const char16_t* const kMissionTexts[kMissions];
extern const char16_t* const kMissionTitles[kMissions];
// The war won (at most 240 characters, 8 lines), then the award and the peace (at most
// 161 characters, 7 lines).
extern const char16_t* const kEndingTexts[2];

// The staff roll's lines in the order they slide in: a section title, then its name.
struct StaffCredit {
  const char16_t* title;  // large font
  const char16_t* name;   // normal font
};
inline constexpr int kStaffCredits = 7;
extern const StaffCredit kStaffRoll[kStaffCredits];
// Under "Presented by": the company and the year, two lines further down.
extern const char16_t* const kStaffRollCompany;

// The credits screen: a two-line notice (small font), the developer and graphics lines
// (normal font), the maker's web address with blanks where its full stops go (normal
// font, dots drawn in character cells 3 and 11) and the graphics studio's address.
extern const char16_t* const kCreditsNotice;
extern const char16_t* const kCreditsLines;
extern const char16_t* const kCreditsWebAddress;
extern const char16_t* const kCreditsStudioAddress;

// The title screen's hidden sequence: 16 directions (1 left, 2 up, 3 right, 4 down),
// two bits each from the low end, stored as code - 1. It reads up, up, down, down,
// left, right, left, right, down, up, right, left, right, down, up, left.
inline constexpr int kTitleCodeLength = 16;
inline constexpr std::uint32_t kPackedTitleCode = 0x1E27'88F5u;

}  // namespace korvane
