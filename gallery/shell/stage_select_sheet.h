// The stage select's picture sheet (133, 240 x 792), shared by the scene and the picture
// generator: the round board in the top-left 240 x 295, the ten world pictures (80 x 98,
// shrunk to 40 x 48 as the icons, full size as the stage panels), and the small pictures
// of the stages' objects that decorate the panels, with where each stage shows them.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::stage_select_sheet {

inline constexpr int kPictureId = 133;
inline constexpr int kWidth = 240;
inline constexpr int kHeight = 792;

inline constexpr SheetRect kBoard{0, 0, 240, 295};

inline constexpr int kWorldW = 80;
inline constexpr int kWorldH = 98;
inline constexpr int kIconW = 40;
inline constexpr int kIconH = 48;
// World w (1 to 10): three a row from (0, 295), world 10 alone on the fourth row.
constexpr SheetRect WorldPicture(int world) {
  return {kWorldW * ((world - 1) % 3), 295 + kWorldH * ((world - 1) / 3), kWorldW, kWorldH};
}

// Panel places (left, top) by the world's stage count; the stage number is the place's
// order.
struct PanelPlace {
  int x;
  int y;
};
inline constexpr std::array<PanelPlace, 2> kTwoPanels{{{32, 119}, {130, 119}}};
inline constexpr std::array<PanelPlace, 3> kThreePanels{{{80, 63}, {32, 175}, {130, 175}}};
inline constexpr std::array<PanelPlace, 4> kFourPanels{{{32, 63}, {130, 63}, {32, 175}, {130, 175}}};

// The small pictures of the stages' objects. Their places on the sheet lie in the free
// area right of world 10 (x 80 to 239, y 589 to 686) and in the strip below it (y 687 to
// 791); the generator draws each into its rectangle.
enum class Ornament {
  kFaceUpTarget, kEdgeOnTarget, kCrossedTarget, kBullseyeBoard, kPoints100,
  kGreenFish, kPuffer, kGull, kFallingGull, kFlyingFish, kApple,
  kClayPigeon, kRobot, kMissile, kBomb,
  kLavaBomb, kVolcanoBird, kMeteor,
  kYellowBird, kHive, kBee, kCatcher,
  kSample, kOtherFace, kBurger,
  kBalloon, kRedBalloon, kVillainFace, kBystanderFace,
  kSmallFish, kOctopus, kJellyfish,
  kAsteroid, kComet, kUfo,
  kRunnerOne, kRunnerTwo, kRunnerThree, kRunnerFour,
  kCount
};

inline constexpr std::array<SheetRect, static_cast<int>(Ornament::kCount)> kOrnaments{{
    {80, 589, 23, 32},   // face-up target
    {103, 589, 3, 32},   // edge-on target
    {106, 589, 23, 32},  // crossed target
    {129, 589, 37, 42},  // bullseye board
    {80, 665, 24, 8},    // "100"
    {80, 631, 31, 31},   // green fish
    {166, 589, 34, 34},  // puffer
    {111, 631, 16, 32},  // gull
    {68, 725, 32, 16},   // falling gull
    {200, 589, 24, 34},  // flying fish
    {224, 598, 13, 13},  // apple
    {198, 725, 20, 15},  // clay pigeon
    {166, 725, 32, 28},  // robot
    {127, 631, 8, 34},   // missile
    {218, 725, 11, 11},  // bomb
    {166, 753, 36, 36},  // lava bomb
    {202, 764, 13, 17},  // volcano bird
    {202, 741, 31, 23},  // meteor
    {186, 665, 16, 15},  // yellow bird
    {0, 687, 41, 38},    // hive
    {224, 589, 10, 9},   // bee
    {41, 687, 36, 34},   // catcher
    {0, 760, 27, 25},    // the sample's face
    {27, 760, 27, 25},   // another face
    {118, 725, 22, 16},  // hamburger
    {145, 631, 19, 23},  // balloon
    {164, 631, 19, 23},  // red balloon
    {183, 631, 21, 26},  // villain's face
    {204, 631, 21, 26},  // bystander's face
    {202, 665, 25, 12},  // small fish
    {188, 687, 21, 30},  // octopus
    {209, 687, 25, 28},  // jellyfish
    {161, 687, 27, 27},  // asteroid
    {77, 687, 52, 21},   // comet
    {129, 687, 32, 28},  // UFO
    {0, 725, 24, 34},    // runner of lane 1
    {24, 725, 13, 17},   // runner of lane 2
    {37, 725, 16, 32},   // runner of lane 3
    {53, 725, 15, 17},   // runner of lane 4
}};

constexpr const SheetRect& OrnamentRect(Ornament ornament) { return kOrnaments[static_cast<int>(ornament)]; }

// One picture on a stage's panel: the ornament, its place inside the 80 x 98 panel, and
// whether it is drawn mirrored left to right.
struct Decoration {
  int stage;  // the stage code
  Ornament ornament;
  int dx;
  int dy;
  bool mirrored = false;
};

// Every panel's pictures, in stage-code order. World 1's places are the booth's own (a
// face-up and an edge-on target on stage 1, two targets and a "100" on stage 2, a round
// and a crossed target on stage 3, the bullseye board on stage 4); the other worlds show
// one to three of their stage's objects.
inline constexpr std::array<Decoration, 56> kDecorations{{
    {1, Ornament::kFaceUpTarget, 23, 37},
    {1, Ornament::kEdgeOnTarget, 54, 37},
    {2, Ornament::kFaceUpTarget, 7, 37},
    {2, Ornament::kEdgeOnTarget, 68, 37},
    {2, Ornament::kPoints100, 34, 40},
    {3, Ornament::kFaceUpTarget, 12, 37},
    {3, Ornament::kCrossedTarget, 44, 37},
    {4, Ornament::kBullseyeBoard, 21, 26},
    {11, Ornament::kGreenFish, 8, 18},
    {11, Ornament::kPuffer, 40, 42, true},
    {12, Ornament::kGull, 14, 12},
    {12, Ornament::kFlyingFish, 44, 36, true},
    {13, Ornament::kApple, 20, 40},
    {13, Ornament::kApple, 46, 30},
    {14, Ornament::kGull, 12, 12},
    {14, Ornament::kFallingGull, 36, 50, true},
    {21, Ornament::kClayPigeon, 10, 24},
    {21, Ornament::kClayPigeon, 46, 38, true},
    {21, Ornament::kClayPigeon, 22, 56},
    {22, Ornament::kRobot, 10, 38},
    {22, Ornament::kMissile, 50, 14},
    {22, Ornament::kMissile, 64, 30},
    {23, Ornament::kRobot, 40, 40, true},
    {23, Ornament::kBomb, 16, 22},
    {23, Ornament::kBomb, 24, 50},
    {31, Ornament::kLavaBomb, 22, 24},
    {32, Ornament::kVolcanoBird, 10, 20},
    {32, Ornament::kVolcanoBird, 46, 46, true},
    {33, Ornament::kMeteor, 24, 34},
    {41, Ornament::kYellowBird, 14, 22},
    {41, Ornament::kYellowBird, 48, 42, true},
    {42, Ornament::kHive, 20, 26},
    {42, Ornament::kBee, 8, 14},
    {42, Ornament::kBee, 62, 58, true},
    {43, Ornament::kApple, 34, 14},
    {43, Ornament::kCatcher, 22, 44},
    {51, Ornament::kSample, 8, 28},
    {51, Ornament::kOtherFace, 44, 28},
    {52, Ornament::kBurger, 29, 36},
    {61, Ornament::kBalloon, 16, 22},
    {61, Ornament::kRedBalloon, 44, 36},
    {62, Ornament::kVillainFace, 14, 30},
    {62, Ornament::kBystanderFace, 44, 30},
    {71, Ornament::kSmallFish, 10, 24},
    {71, Ornament::kSmallFish, 44, 48, true},
    {72, Ornament::kOctopus, 14, 26},
    {72, Ornament::kJellyfish, 42, 36},
    {81, Ornament::kAsteroid, 27, 32},
    {81, Ornament::kAsteroid, 6, 12},
    {82, Ornament::kComet, 14, 36},
    {83, Ornament::kUfo, 8, 18},
    {83, Ornament::kUfo, 40, 44, true},
    {91, Ornament::kRunnerOne, 28, 28},
    {92, Ornament::kRunnerTwo, 8, 40},
    {92, Ornament::kRunnerThree, 32, 28},
    {92, Ornament::kRunnerFour, 56, 40},
}};

}  // namespace tumbalo::stage_select_sheet
