// The BITMAP resources the game draws, by what they show. All share one colour table;
// index 0 is transparent wherever a picture is drawn as a sprite or glyph.
#pragma once

namespace conduo {

enum PictureId : int {
  PictureDigitFont = 146,        // 100 x 16: digits 0 to 9, 10 x 16
  PictureIntro = 148,            // 240 x 294
  PictureFrontEnd = 172,         // 240 x 294; its colours are the front-end palette
  PictureTitleRows = 177,        // 240 x 82: the five menu rows
  PictureReady = 180,            // 120 x 38
  PictureStage = 181,            // 92 x 34
  PictureResult = 182,           // 96 x 24
  PictureTotalLink = 183,        // 72 x 14
  PictureTotalScore = 184,       // 84 x 14
  PictureCrossPipe = 185,        // 76 x 17
  PictureClearBonus = 186,       // 88 x 14
  PictureStartLabel = 188,       // 44 x 32
  PictureEndLabel = 189,         // 32 x 33
  PictureGameOverLetters = 190,  // 192 x 24: eight 24 x 24 letters
  PictureBigDigits = 192,        // 240 x 24: digits 0 to 9, 24 x 24
  PictureFastForward = 193,      // 24 x 24: the button pressed
  PictureCapitalFont = 194,      // 312 x 14: A to Z, 12 x 14
  PictureTitleLogo = 195,        // 230 x 160
  PictureMissionJungle = 196,    // 80 x 101
  PictureMissionHighway = 197,   // 84 x 101
  PictureMissionOilField = 198,  // 80 x 98
  PictureMissionSpace = 199,     // 80 x 100
  PictureStageSelect = 200,      // 116 x 19
  PictureTitleRowsLit = 201,     // 140 x 75: the five rows highlighted, 15 each
  PictureBanner = 205,           // 240 x 45
  PictureBestScore = 210,        // 112 x 18
  PictureMarkerStrip = 220,      // 504 x 24: 21 frames of 24 x 24
  PictureSmallFont = 228,        // 288 x 8: A to Z then 0 to 9, 8 x 8
};

}  // namespace conduo
