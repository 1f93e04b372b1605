// The gallery's pictures, drawn in true colour; make_pictures.cpp turns them into the
// resources the manifest names.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Each function draws one picture from nothing and returns it by value, so the caller owns the
// image and may alter it before encoding it. The number beside a declaration is the picture's
// resource number.
toolkit::RgbaImage CommonSheet();    // 129
toolkit::RgbaImage WorldOneSheet();  // 134
toolkit::RgbaImage WorldTwoSheet();  // 135
toolkit::RgbaImage WorldThreeSheet();  // 137
toolkit::RgbaImage WorldFourSheet();  // 139
// The numbers don't follow the worlds' order: world five is 138 but world four 139, so never work
// one out from the other.
toolkit::RgbaImage WorldFiveSheet();  // 138
toolkit::RgbaImage WorldSixSheet();  // 140
toolkit::RgbaImage HighScoreSheet();  // 132
toolkit::RgbaImage AboutPicture();       // 145, 240 x 305
toolkit::RgbaImage GameOverPicture();    // 146
toolkit::RgbaImage AllClearedPicture();  // 154
toolkit::RgbaImage WorldSevenSheet();  // 141
toolkit::RgbaImage WorldEightSheet();  // 142
toolkit::RgbaImage WorldNineSheet();  // 143
toolkit::RgbaImage WorldTenSheet();  // 144
toolkit::RgbaImage TitleMenuSheet();  // 130
toolkit::RgbaImage OptionsSheet();  // 131
toolkit::RgbaImage IntroPicture();  // 122
toolkit::RgbaImage StageSelectSheet();  // 133
toolkit::RgbaImage WindowIcon();     // 148, 16 x 16

}  // namespace gallery_art
