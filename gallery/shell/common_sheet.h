// Where each picture lies on the common sheet (picture 129, 480 x 430), which every scene
// loads beside its own sheet. The code draws from these rectangles and the asset
// generator draws the sheet from the same table, so the two cannot drift apart.
#pragma once

#include <array>

namespace tumbalo {

struct SheetRect {
  int x;
  int y;
  int w;
  int h;
};

namespace common_sheet {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 430;

// The frame's pictures.
inline constexpr SheetRect kCard{0, 0, 240, 295};       // see-through card over the stage
inline constexpr SheetRect kRedCard{240, 0, 240, 295};  // the same mask, red
inline constexpr SheetRect kStageRules{0, 295, 194, 33};
inline constexpr SheetRect kStageResult{194, 295, 210, 34};
inline constexpr SheetRect kTimeLabel{404, 295, 53, 16};
inline constexpr SheetRect kHeart{457, 295, 16, 11};
inline constexpr SheetRect kCartridge{474, 295, 6, 19};
inline constexpr SheetRect kSecLabel{404, 311, 36, 12};
inline constexpr SheetRect kHitLabel{440, 311, 30, 16};
inline constexpr int kHoleFramesX = 404;  // frame f at (404 + 5 f, 323), 5 x 5
inline constexpr int kHoleFramesY = 323;
inline constexpr int kHoleSize = 5;
inline constexpr int kHoleFrames = 5;
inline constexpr SheetRect kPercent{455, 327, 18, 17};
inline constexpr SheetRect kAmmoLabel{0, 328, 63, 16};
inline constexpr SheetRect kRequirementLabel{138, 329, 114, 19};
inline constexpr SheetRect kTotalShotLabel{252, 329, 88, 16};
inline constexpr SheetRect kMissLabel{340, 329, 43, 16};
inline constexpr SheetRect kHitRateLabel{383, 329, 72, 15};
inline constexpr int kLargeDigitsY = 346;  // digit d at (12 d, 346), 12 x 15
inline constexpr int kLargeDigitW = 12;
inline constexpr int kLargeDigitH = 15;
inline constexpr SheetRect kScoreLabel{120, 348, 41, 9};
inline constexpr int kSmallDigitsX = 161;  // digit d at (161 + 9 d, 348), 9 x 9
inline constexpr int kSmallDigitsY = 348;
inline constexpr int kSmallDigitSize = 9;
inline constexpr SheetRect kStartButton{251, 345, 54, 15};
inline constexpr SheetRect kNextButton{305, 345, 59, 15};
inline constexpr SheetRect kLifeLostNote{383, 379, 77, 18};
inline constexpr SheetRect kStagePass{0, 394, 144, 23};
inline constexpr SheetRect kStageFail{144, 394, 131, 23};
inline constexpr SheetRect kLoadOnLabel{370, 397, 68, 15};
inline constexpr SheetRect kTotalPointLabel{275, 408, 89, 15};
inline constexpr SheetRect kHamburgerLabel{364, 412, 93, 18};
// The card made solid behind one large figure (a 12 x 15 digit and a pixel round it), so
// that figures on the see-through cards read over any stage; one for each card colour.
inline constexpr SheetRect kFigurePlate{420, 345, 14, 17};
inline constexpr SheetRect kRedFigurePlate{434, 345, 14, 17};

// The stages' rules-card pieces.
inline constexpr SheetRect kEquals{63, 328, 13, 10};
inline constexpr SheetRect kInfinity{93, 328, 28, 16};
inline constexpr SheetRect kReloadSlash{0, 361, 65, 16};      // "Reload /"
inline constexpr SheetRect kLoadOnSmall{65, 361, 52, 13};     // "Load on"
inline constexpr SheetRect kOnlyOneSlash{120, 357, 82, 18};   // "Only One /"
inline constexpr SheetRect kWarning{202, 360, 73, 18};        // "warning !"
inline constexpr SheetRect kHitBeforeItGetsYou{275, 364, 147, 15};
inline constexpr SheetRect kAtLeast{364, 345, 15, 16};        // greater-or-equal sign
inline constexpr SheetRect kHits{379, 345, 41, 19};
inline constexpr SheetRect kNoHits{90, 375, 72, 19};
inline constexpr SheetRect kInOrders{0, 377, 90, 17};         // "- in orders"
inline constexpr SheetRect kTotalPointSmall{162, 378, 78, 14};
inline constexpr SheetRect kHitBeforeCountOut{240, 379, 143, 14};
inline constexpr SheetRect kAutoReload{275, 393, 95, 15};     // "Auto Reload/"

// The lettered pieces, with the words the generator writes on them.
struct Lettering {
  SheetRect rect;
  const char* text;
};
inline constexpr std::array<Lettering, 33> kLetterings{{
    {kStageRules, "Stage Rules"},
    {kStageResult, "Stage Result"},
    {kTimeLabel, "Time :"},
    {kSecLabel, "sec."},
    {kHitLabel, "Hit:"},
    {kAmmoLabel, "Ammo :"},
    {kRequirementLabel, "Requirement :"},
    {kTotalShotLabel, "Total Shot:"},
    {kMissLabel, "Miss:"},
    {kHitRateLabel, "Hit Rate:"},
    {kScoreLabel, "SCORE"},
    {kStartButton, "Start !!"},
    {kNextButton, "NEXT >"},
    {kStagePass, "Stage Pass !!"},
    {kStageFail, "Stage Fail !!"},
    {kLoadOnLabel, "Load on:"},
    {kTotalPointLabel, "Total Point:"},
    {kHamburgerLabel, "Hamburger:"},
    {kEquals, "="},
    {kReloadSlash, "Reload /"},
    {kLoadOnSmall, "Load on"},
    {kOnlyOneSlash, "Only One /"},
    {kWarning, "warning !"},
    {kHitBeforeItGetsYou, ": hit before it gets you"},
    {kHits, "hits"},
    {kNoHits, "no hits"},
    {kInOrders, "- in orders"},
    {kTotalPointSmall, "total Point"},
    {kHitBeforeCountOut, "hit before count goes out"},
    {kAutoReload, "Auto Reload/"},
    {kPercent, "%"},
    {kAtLeast, "\xe2\x89\xa5"},  // greater-or-equal
    {kInfinity, "\xe2\x88\x9e"},  // infinity
}};

}  // namespace common_sheet
}  // namespace tumbalo
