#include "gallery/stages/rules_card_lines.h"

#include "gallery/shell/sheet_drawing.h"

namespace tumbalo {

void DrawReloadAndSixCartridges() {
  using namespace common_sheet;
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
}

}  // namespace tumbalo
