/*
 * Holds the titles, stories and completion messages as three tables in one mission order: jungle,
 * road, oil field, space. That is also the order of the mission select pictures, so a change of
 * order has to be made in all of them together.
 */
#include "linkpuzzle/mission_texts.h"

namespace conduo {

const std::array<std::string_view, 4> kMissionTitles = {
    "  JUNGLE MISSION",
    "   ROAD MISSION",
    " OIL FIELD MISSION",
    "   SPACE MISSON",
};

// Adjacent literals join with nothing between them, so the break before "Your mission" has to
// stand at the end of the first piece. The space after each '\n' indents the line.
const std::array<std::string_view, 4> kStoryTexts = {
    " In a jungle, severe drought\n has been over for a long\n time.\n\n All of living creatures are\n dying.\n\n\n"
    " Your mission is to raise\n water today well to rescue\n those creatures.",
    " In a canyon, people has to\n cross over.\n\n However,no road is not\n built yet.\n\n So,people can not cross\n"
    " over the canyon.\n\n\n Your mission is to build\n roads over canyon to help\n people cross over canyon.",
    " An Oil field has been\n discovered.\n\n But oil is not being\n transferred due to no\n pipeline.\n\n\n"
    " Your mission is \n to connect oil pipeline.",
    " In a Galaxy, there is\n a planet who needs light\n beam for its residents.\n\n\n Your mission is to transfer\n"
    " light beam through crystal\n to save residents of the\n planet.",
};

// A doubled '\n' leaves an empty line: in a font 8 pixels high it moves the pen down 2 x (8 + 5) =
// 26.
const std::array<std::string_view, 4> kCompletionTexts = {
    " Congratulations,\n\n your mission is successfully\n completed.\n\n All of living creatures come\n back to their life.",
    " Congratulations,\n\n your mission is successfully\n completed.\n\n Now, people can cross over\n"
    " the canyon safely and easily.",
    " Congratulations,\n\n your mission is successfully\n completed.\n\n Due to successful oil pipe\n connection,\n\n"
    " mankind is safe with oil\n at least 20 years.",
    " Congratulations,\n\n your mission is successfully\n completed.\n\n You just saved residents\n of the planet.",
};

}  // namespace conduo
