// Lines that many stages' rules cards share.
#pragma once

namespace tumbalo {

// The ammunition line of a stage with a reload zone: "Reload /" and six cartridges.
void DrawReloadAndSixCartridges();
// The card of the stages with a threat to shoot down (22, 23, 31), all but its two
// pictures: the base card, the reload line, "hits" with the requirement beside the
// target's place, "warning !" and ": hit before it gets you".
void DrawHitBeforeItGetsYouCard();
// The card of the stages with one bullet (13, 33, 82), all but the target's picture:
// "Only One /" and a cartridge, "hits", and "=" with the requirement.
void DrawOneShotCard();

}  // namespace tumbalo
