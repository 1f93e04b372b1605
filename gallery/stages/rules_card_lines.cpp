/*
 * Draws the parts that several rules cards have in common, with the requirement read from g when
 * the card is drawn. A stage calls one of the card functions first and then adds its own pictures.
 */
#include "gallery/stages/rules_card_lines.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"

namespace tumbalo {

void DrawReloadAndSixCartridges() {
  using namespace common_sheet;
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
}

void DrawHitBeforeItGetsYouCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawCommon(kAtLeast, 119, 200);
  DrawCardDigit(g.requirementDigits[0], 137, 201);
  DrawCardDigit(g.requirementDigits[1], 149, 201);
  DrawCommon(kWarning, 12, 223);
  DrawCommon(kHitBeforeItGetsYou, 39, 244);
}

void DrawOneShotCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kOnlyOneSlash, 106, 104);
  DrawCommon(kCartridge, 189, 101);
  DrawCommon(kHits, 106, 171);
  DrawCommon(kEquals, 120, 209);
  // One digit is drawn here, against two on the threat card.
  DrawCardDigit(g.requirementDigits[0], 138, 206);
}

}  // namespace tumbalo
