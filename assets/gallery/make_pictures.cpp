// Draws the gallery's pictures into the folder given: the GIF picture sheets and the
// window's icon, as the manifest names them.
#include "art_kit.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"
#include "toolkit/io/files.h"

// Draws the pictures one after another, encodes each in memory and writes it under a fixed file
// name in the folder that RunGenerator hands to the lambda. The pictures don't depend on one
// another, so their order here is free. The file names do matter: the manifest refers to them, so
// renaming one here means renaming it there too. RunGenerator's result is the program's exit code.
int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    using namespace gallery_art;
    RgbaImage common = CommonSheet();
    // A GIF pixel is either opaque or fully transparent, so partial alpha is settled before
    // encoding. The call changes the image in place, which is why this sheet needs a named
    // variable.
    toolkit::HardenAlpha(common);
    toolkit::WriteFileIfChanged(out / "common_sheet.gif", SheetGif(common));
    toolkit::WriteFileIfChanged(out / "world_one_sheet.gif", SheetGif(WorldOneSheet()));
    toolkit::WriteFileIfChanged(out / "world_two_sheet.gif", SheetGif(WorldTwoSheet()));
    toolkit::WriteFileIfChanged(out / "world_three_sheet.gif", SheetGif(WorldThreeSheet()));
    toolkit::WriteFileIfChanged(out / "world_four_sheet.gif", SheetGif(WorldFourSheet()));
    toolkit::WriteFileIfChanged(out / "high_score_sheet.gif", SheetGif(HighScoreSheet()));
    toolkit::WriteFileIfChanged(out / "about.gif", SheetGif(AboutPicture()));
    toolkit::WriteFileIfChanged(out / "game_over.gif", SheetGif(GameOverPicture()));
    toolkit::WriteFileIfChanged(out / "all_cleared.gif", SheetGif(AllClearedPicture()));
    toolkit::WriteFileIfChanged(out / "world_five_sheet.gif", SheetGif(WorldFiveSheet()));
    toolkit::WriteFileIfChanged(out / "world_six_sheet.gif", SheetGif(WorldSixSheet()));
    toolkit::WriteFileIfChanged(out / "world_seven_sheet.gif", SheetGif(WorldSevenSheet()));
    toolkit::WriteFileIfChanged(out / "world_eight_sheet.gif", SheetGif(WorldEightSheet()));
    toolkit::WriteFileIfChanged(out / "world_nine_sheet.gif", SheetGif(WorldNineSheet()));
    toolkit::WriteFileIfChanged(out / "world_ten_sheet.gif", SheetGif(WorldTenSheet()));
    toolkit::WriteFileIfChanged(out / "title_menu_sheet.gif", SheetGif(TitleMenuSheet()));
    toolkit::WriteFileIfChanged(out / "options_sheet.gif", SheetGif(OptionsSheet()));
    toolkit::WriteFileIfChanged(out / "intro.gif", SheetGif(IntroPicture()));
    toolkit::WriteFileIfChanged(out / "stage_select_sheet.gif", SheetGif(StageSelectSheet()));
    // The icon takes its own route, through KeyedDib into a .bmp, not through SheetGif.
    toolkit::WriteFileIfChanged(out / "window_icon.bmp", KeyedDib(WindowIcon()));
  });
}
