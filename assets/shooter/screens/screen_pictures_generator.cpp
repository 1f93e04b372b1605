// Draws the pictures of the shooter's screens around play and writes each as the GIF the
// game decodes, with a PNG beside it to look at.
#include <functional>
#include <string>

#include "art_kit.h"
#include "toolkit/io/files.h"

namespace {

using korvane_assets::RgbaImage;

struct Picture {
  const char* name;
  std::function<RgbaImage()> draw;
  bool keyed;   // the game leaves out its pure red
  bool dither;  // smooth pictures; lettering and sprites stay crisp
};

}  // namespace

int main(int argc, char** argv) {
  using namespace korvane_assets;
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    const Picture pictures[] = {
        {"logo_screen", DrawLogoScreen, false, true},
        {"story_colonies", [] { return DrawStoryPicture(0); }, true, true},
        {"story_war", [] { return DrawStoryPicture(1); }, true, true},
        {"story_pilot", [] { return DrawStoryPicture(2); }, true, true},
        {"title_background", DrawTitleBackground, false, true},
        {"logotype", DrawLogotype, true, false},
        {"menu_strip", DrawMenuStrip, true, false},
        {"craft_select_background", DrawCraftSelectBackground, false, true},
        {"craft_select_sheet", DrawCraftSelectSheet, true, false},
        {"craft_sheet", DrawCraftSheet, true, false},
        {"mission_earth", [] { return DrawMissionPicture(0); }, true, true},
        {"mission_space", [] { return DrawMissionPicture(1); }, true, true},
        {"mission_jupiter", [] { return DrawMissionPicture(2); }, true, true},
        {"mission_fortress", [] { return DrawMissionPicture(3); }, true, true},
        {"backdrop", DrawBackdrop, false, true},
        {"score_headings", DrawScoreHeadings, true, false},
        {"ending_victory", [] { return DrawEndingPicture(0); }, true, true},
        {"ending_award", [] { return DrawEndingPicture(1); }, true, true},
    };
    for (const Picture& picture : pictures) WritePicture(out, picture.name, picture.draw(), picture.keyed, picture.dither);
  });
}
