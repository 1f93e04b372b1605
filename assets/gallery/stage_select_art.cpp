// The stage select's sheet (133): a round board painted as a great target under the
// words "Choose a world", the ten world pictures (each world's own backdrop shrunk into a
// gilt frame), and the small pictures of the stages' objects that decorate the panels,
// taken from the worlds' own sheets (all but the whole hamburger, whose sheet holds only
// its parts).
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_kit.h"
#include "gallery/shell/stage_select_sheet.h"
#include "gallery/stages/world_eight_sheet.h"
#include "gallery/stages/world_five_sheet.h"
#include "gallery/stages/world_four_sheet.h"
#include "gallery/stages/world_nine_sheet.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_seven_sheet.h"
#include "gallery/stages/world_six_sheet.h"
#include "gallery/stages/world_ten_sheet.h"
#include "gallery/stages/world_three_sheet.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace colours;
using namespace tumbalo::stage_select_sheet;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

// The picture is built on its own 240 x 295 canvas and lands in the sheet's top left corner in one
// paste. The disc is centred at (120, 168) with radius 117, so it spans rows 51 to 285 and clears
// the title's box, which ends at row 48.
void Board(RgbaImage& sheet) {
  Canvas canvas(240, 295, Opaque(kNavy));
  canvas.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(Rgb{46, 30, 92}), Opaque(Rgb{18, 14, 46})));
  // Tent stripes behind the board.
  for (int x = 0; x < 240; x += 30) canvas.FillRect(x, 0, 15, 295, Paint(Rgba{90, 40, 110, 70}));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = 120;
  const double cy = 168;
  // The order builds the depth: a shadow shifted 2 right and 3 down, then dark wood, then lighter
  // wood 4 smaller in radius, which leaves the dark disc showing as a rim.
  canvas.FillEllipse(cx + 2, cy + 3, 117, 117, Paint(Rgb{12, 10, 30}));
  canvas.FillEllipse(cx, cy, 117, 117, Paint(kWoodDark));
  canvas.FillEllipse(cx, cy, 113, 113, Paint(kWood));
  // The target's rings, muted so that the icons stand out on them.
  const Rgb rings[] = {{236, 222, 190}, {170, 54, 58}, {236, 222, 190}, {170, 54, 58}, {236, 222, 190}};
  // Each ring is a full disc that covers the middle of the one before it, with radii 108, 87, 66,
  // 45 and 24, so they must be drawn from the largest down. The loop's count has to match the
  // length of rings.
  for (int i = 0; i < 5; ++i) canvas.FillEllipse(cx, cy, 108 - 21 * i, 108 - 21 * i, Paint(rings[i]));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // Brass studs round the rim.
  for (int i = 0; i < 24; ++i) {
    // Steps of pi / 12 set the studs 15 degrees apart, and radius 115 is the middle of the dark
    // rim between 113 and 117. Rounding keeps each stud on whole pixels: stud 0 is centred on
    // (235, 168) and fills columns 234 and 235, rows 167 and 168.
    const double a = i * 3.14159265358979 / 12;
    canvas.FillRect(std::round(cx + 115 * std::cos(a)) - 1, std::round(cy + 115 * std::sin(a)) - 1, 2, 2,
                    Paint(kBrass));
  }
  Paste(sheet, canvas.ToImage(), 0, 0);
  const SheetRect title{10, 8, 220, 40};
  // The title must follow the paste, since the board's opaque canvas would cover it.
  Overlay(sheet, Letters(title, "Choose a world", {kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          title.x, title.y);
}

// The average colour of each cell of `from` in a `w` x `h` grid: the world's backdrop
// shrunk without losing its thin lines to sampling.
RgbaImage Shrink(const RgbaImage& source, const SheetRect& from, int w, int h) {
  RgbaImage out(w, h);
  for (int y = 0; y < h; ++y) {
    // Multiplying before dividing makes each cell end exactly where the next begins, so no source
    // row is skipped or counted twice when shrinking. With 295 rows going into 30, cell 0 takes
    // rows 0 to 8 and cell 1 takes rows 9 to 18.
    const int y0 = from.y + y * from.h / h;
    // At least one row is taken even when the grid is finer than the source. Together with the
    // same rule for columns this keeps n above zero for the division below.
    const int y1 = std::max(y0 + 1, from.y + (y + 1) * from.h / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = from.x + x * from.w / w;
      const int x1 = std::max(x0 + 1, from.x + (x + 1) * from.w / w);
      double r = 0, gr = 0, b = 0;
      int n = 0;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const Rgba& p = source.at(sx, sy);
          r += p.r;
          gr += p.g;
          b += p.b;
          ++n;
        }
      }
      // The mean is cut down to a whole number, so reds of 10, 20 and 21 give 17. Alpha is set to
      // full whatever the source holds, which suits a backdrop but would turn clear areas solid.
      out.at(x, y) = Rgba{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(gr / n),
                          static_cast<std::uint8_t>(b / n), 255};
    }
  }
  return out;
}

// A world picture: the backdrop in a gilt frame.
void WorldPictureArt(RgbaImage& sheet, int world, const RgbaImage& backdrop) {
  const SheetRect at = WorldPicture(world);
  Canvas frame(at.w, at.h, Opaque(kBrass));
  // A one-pixel line centred half a pixel in covers exactly the outermost pixels. The gold line
  // sits one pixel further in, and the canvas's own brass shows as the third ring.
  frame.StrokeRect(0.5, 0.5, at.w - 1, at.h - 1, Stroke{Opaque(kWoodDark), 1});
  frame.StrokeRect(1.5, 1.5, at.w - 3, at.h - 3, Stroke{Opaque(kGold), 1});
  Paste(sheet, frame.ToImage(), at.x, at.y);
  // The picture leaves the three frame rings uncovered: 3 pixels on each side make it 6 smaller
  // both ways, so a place must be larger than 6 x 6. The whole 240 x 295 backdrop is fitted to
  // that size, whatever its proportions.
  Paste(sheet, Shrink(backdrop, {0, 0, 240, 295}, at.w - 6, at.h - 6), at.x + 3, at.y + 3);
}

// Copies pixels as they are, alpha included, so a cut-out keeps its clear surroundings. The
// rectangle is not clipped here and must lie inside the source.
RgbaImage Crop(const RgbaImage& source, const SheetRect& from) {
  RgbaImage out(from.w, from.h);
  for (int y = 0; y < from.h; ++y) {
    for (int x = 0; x < from.w; ++x) out.at(x, y) = source.at(from.x + x, from.y + y);
  }
  return out;
}

// The worlds' sheets, drawn once.
struct WorldSheets {
  // Each member draws its sheet when a WorldSheets is constructed, so one object costs ten full
  // drawings. Pass it by reference rather than making or copying another.
  RgbaImage one = WorldOneSheet();
  RgbaImage two = WorldTwoSheet();
  RgbaImage three = WorldThreeSheet();
  RgbaImage four = WorldFourSheet();
  RgbaImage five = WorldFiveSheet();
  RgbaImage six = WorldSixSheet();
  RgbaImage seven = WorldSevenSheet();
  RgbaImage eight = WorldEightSheet();
  RgbaImage nine = WorldNineSheet();
  RgbaImage ten = WorldTenSheet();
};

// Takes a world from 1 to 10, unchecked, and returns its entire sheet; WorldPictureArt then uses
// only the 240 x 295 corner. The reference points into `worlds`, which must outlive it.
const RgbaImage& Backdrop(const WorldSheets& worlds, int world) {
  const RgbaImage* sheets[] = {&worlds.one,  &worlds.two,   &worlds.three, &worlds.four,  &worlds.five,
                               &worlds.six,  &worlds.seven, &worlds.eight, &worlds.nine,  &worlds.ten};
  return *sheets[world - 1];
}

// The hamburger of stage 52, whole (its sheet holds only the parts it is built from).
RgbaImage Burger() {
  constexpr Rgb kBun{222, 150, 66};
  // The canvas takes the size of the ornament's place, which the size check in StageSelectSheet
  // demands, but the shapes have fixed coordinates (columns 1 to 20, rows 0 to 14) and do not
  // scale with it.
  Canvas c(OrnamentRect(Ornament::kBurger).w, OrnamentRect(Ornament::kBurger).h);
  // The top bun is a whole ellipse down to row 10. Its lower part is hidden by the lettuce on rows
  // 7 and 8 and the patty on rows 9 to 11, so those must be drawn later.
  c.FillEllipse(11, 5, 10, 5, Paint(kBun));
  c.FillRect(1, 5, 20, 1, Paint(kBun));
  c.FillRect(2, 3, 2, 1, Paint(kCream));
  c.FillRect(9, 2, 2, 1, Paint(kCream));
  c.FillRect(1, 7, 20, 2, Paint(Rgb{90, 190, 70}));
  c.FillRect(1, 9, 20, 3, Paint(Rgb{110, 54, 34}));
  c.FillRect(2, 12, 18, 3, Paint(kBun));
  return c.ToImage();
}

// Where each ornament comes from: a rectangle of a world's sheet, or a drawing of its own.
RgbaImage OrnamentArt(const WorldSheets& worlds, Ornament ornament) {
  namespace w1 = tumbalo::world_one_sheet;
  namespace w2 = tumbalo::world_two_sheet;
  namespace w3 = tumbalo::world_three_sheet;
  namespace w4 = tumbalo::world_four_sheet;
  namespace w5 = tumbalo::world_five_sheet;
  namespace w6 = tumbalo::world_six_sheet;
  namespace w7 = tumbalo::world_seven_sheet;
  namespace w8 = tumbalo::world_eight_sheet;
  namespace w9 = tumbalo::world_nine_sheet;
  namespace w10 = tumbalo::world_ten_sheet;
  const SheetRect& yellow = w5::kYellowBird;
  // A new ornament needs a case here and a place of the same size in the sheet's header. Without a
  // case the default throws as soon as StageSelectSheet's loop reaches it.
  switch (ornament) {
    case Ornament::kFaceUpTarget: return Crop(worlds.one, w1::kTargetFaceUp);
    case Ornament::kEdgeOnTarget: return Crop(worlds.one, w1::kTargetEdgeOn);
    case Ornament::kCrossedTarget: return Crop(worlds.one, w1::kCrossedTarget);
    case Ornament::kBullseyeBoard: return Crop(worlds.one, w1::kBoard);
    case Ornament::kPoints100: return Crop(worlds.one, w1::kPoints100);
    case Ornament::kGreenFish: return Crop(worlds.two, w2::kGreenFishPictures.leap);
    case Ornament::kPuffer: return Crop(worlds.two, w2::kPufferPictures.leap);
    case Ornament::kGull: return Crop(worlds.two, w2::kGull);
    case Ornament::kFallingGull: return Crop(worlds.two, w2::kGullFalling);
    case Ornament::kFlyingFish: return Crop(worlds.two, w2::kFlyingFish);
    case Ornament::kClayPigeon: return Crop(worlds.three, w3::kDisc);
    case Ornament::kRobot: return Crop(worlds.three, w3::kRobotWalk);
    case Ornament::kBomb: return Crop(worlds.three, w3::kBomb);
    case Ornament::kMissile:
      return Crop(worlds.three, {w3::kMissileX[0], w3::kMissileY, w3::kMissileW[0], w3::kMissileH[0]});
    case Ornament::kLavaBomb: return Crop(worlds.four, w4::kLavaBomb);
    case Ornament::kVolcanoBird: return Crop(worlds.four, w4::kBird);
    case Ornament::kMeteor: return Crop(worlds.four, w4::kMeteor);
    case Ornament::kApple: return Crop(worlds.five, w5::kHangingApple);
    // Four cell widths along is the fifth and last picture of the bird rising, as BirdStrips lays
    // them out in world five's sheet.
    case Ornament::kYellowBird: return Crop(worlds.five, {yellow.x + 4 * yellow.w, yellow.y, yellow.w, yellow.h});
    case Ornament::kHive: return Crop(worlds.five, w5::kHive);
    case Ornament::kBee: return Crop(worlds.five, w5::kBee);
    case Ornament::kCatcher: return Crop(worlds.five, w5::kCatcher);
    case Ornament::kSample: return Crop(worlds.six, w6::kFaces);
    case Ornament::kOtherFace:
      return Crop(worlds.six, {3 * w6::kFaces.w, w6::kFaces.y, w6::kFaces.w, w6::kFaces.h});
    case Ornament::kBurger: return Burger();
    case Ornament::kBalloon: return Crop(worlds.seven, w7::kBalloon);
    case Ornament::kRedBalloon: return Crop(worlds.seven, w7::kRedBalloon);
    case Ornament::kVillainFace: return Crop(worlds.seven, {0, w7::kFaceUpY, w7::kFaceW, w7::kFaceH});
    case Ornament::kBystanderFace: return Crop(worlds.seven, {6 * w7::kFaceW, w7::kFaceUpY, w7::kFaceW, w7::kFaceH});
    case Ornament::kSmallFish: return Crop(worlds.eight, w8::kSmallFish);
    case Ornament::kOctopus: return Crop(worlds.eight, w8::kOctopus);
    case Ornament::kJellyfish: return Crop(worlds.eight, w8::kJellyfish);
    case Ornament::kAsteroid: return Crop(worlds.nine, w9::kAsteroidSizes[10]);
    case Ornament::kComet: return Crop(worlds.nine, w9::kComet);
    case Ornament::kUfo: return Crop(worlds.nine, w9::kUfo);
    case Ornament::kRunnerOne: return Crop(worlds.ten, w10::kKinds[0].picture);
    case Ornament::kRunnerTwo: return Crop(worlds.ten, w10::kKinds[1].picture);
    case Ornament::kRunnerThree: return Crop(worlds.ten, w10::kKinds[2].picture);
    case Ornament::kRunnerFour: return Crop(worlds.ten, w10::kKinds[3].picture);
    default: throw std::runtime_error("stage select ornament " + std::to_string(static_cast<int>(ornament)) + " has no picture");
  }
}

}  // namespace

RgbaImage StageSelectSheet() {
  RgbaImage sheet(kWidth, kHeight);
  Board(sheet);
  // Built once, before both loops, because the world pictures and the ornaments cut from the same
  // ten sheets.
  const WorldSheets worlds;
  for (int world = 1; world <= 10; ++world) WorldPictureArt(sheet, world, Backdrop(worlds, world));
  // Walks the enum by number, so the ornaments must run from 0 without gaps and kCount must stay
  // last.
  for (int i = 0; i < static_cast<int>(Ornament::kCount); ++i) {
    const auto ornament = static_cast<Ornament>(i);
    const SheetRect& at = OrnamentRect(ornament);
    const RgbaImage art = OrnamentArt(worlds, ornament);
    // Paste is given only a corner, so art of another size would spill over its neighbours or
    // leave part of its place bare. Stopping here catches a source rectangle that no longer agrees
    // with the layout.
    if (art.width != at.w || art.height != at.h) {
      throw std::runtime_error("stage select ornament " + std::to_string(i) + " is not the size of its place");
    }
    Paste(sheet, art, at.x, at.y);
  }
  return sheet;
}

}  // namespace gallery_art
