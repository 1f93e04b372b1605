// The texts of the missions: their titles, their stories and what their completion says,
// and the end screen's credits. Line breaks are '\n'; the fonts draw letters (and the
// small font digits); other characters leave a blank.
#pragma once

#include <array>
#include <string_view>

namespace conduo {

extern const std::array<std::string_view, 4> kMissionTitles;
extern const std::array<std::string_view, 4> kStoryTexts;
extern const std::array<std::string_view, 4> kCompletionTexts;
inline constexpr std::string_view kCompletionTitle = " MISSION COMPLETE";

// The end screen: a heading with the maker's address, four credits, the closing lines.
inline constexpr std::string_view kEndHeading = "KETTLEWICK.EXAMPLE";
inline constexpr std::string_view kEndCredits =
    "Program\n      THE PIPE FITTERS\n\n"
    "Graphic design\n      THE DRAUGHTSMEN\n\n"
    "Music\n      THE BELL RINGERS\n\n"
    "Specail Thanks to\n      EVERY PLAYER";
inline constexpr std::string_view kEndPresentedBy = " PRESENTED BY ";
inline constexpr std::string_view kEndCompany = "KETTLEWICK GAMES";
inline constexpr std::string_view kEndLastLine = "  THANK YOU FOR PLAYING";

}  // namespace conduo
