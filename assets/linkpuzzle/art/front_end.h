// The pictures of the screens around play.
#pragma once

#include "raster.h"

namespace conduo_art {

RgbaImage FrontEndBackground();  // 172: 240 x 294, behind the title, mission select and stories
// 195: the title logo, 230 x 160. The game copies it over the background at (0, 24) (story
// screens: both 21 pixels lower), so it carries that part of the background under it.
RgbaImage TitleLogo();
// 177: the five title rows on the background's band at (0, 212); 201: the same rows lit,
// 140 x 75, from the background at (51, 216).
RgbaImage TitleMenu();
RgbaImage TitleMenuLit();
RgbaImage Banner();   // 205: 240 x 45, the header strip; stacks seamlessly
RgbaImage Intro();    // 148: 240 x 294, the maker's picture
RgbaImage Icon();     // 101: 32 x 32 on index 0
RgbaImage MissionPicture(int mission);  // 196-199, by mission 0-3

}  // namespace conduo_art
