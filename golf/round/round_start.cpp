#include "golf/round/round_start.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "golf/engine/txr_picture.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/panel_links.h"
#include "golf/round/round_screen.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"
#include "handheld/resources.h"

namespace teevale2 {

namespace {

constexpr int kCourseDescriptor = 2301;
constexpr int kCourseSky = 2310;
constexpr std::size_t kDescriptorSize = 852;

// The sky picture the slot points at, read once from the module.
std::optional<TxrPicture> programSky;

}  // namespace

bool PutProgramCourseInPlay(RoundChoices& choices) {
  HMODULE module = handheld::ProgramInstance();
  std::size_t size = 0;
  const std::uint8_t* descriptor = LoadFileResource(module, kCourseDescriptor, &size);
  if (descriptor == nullptr || size < kDescriptorSize) return false;
  CourseSlot& slot = choices.slots[0];
  slot.used = 1;
  std::memcpy(slot.name, descriptor, sizeof slot.name);
  TerminateName(slot.name, kLongNameRoom);
  std::memcpy(slot.par, descriptor + 68, sizeof slot.par);
  std::memcpy(slot.yards, descriptor + 140, sizeof slot.yards);
  slot.module = module;
  std::size_t skySize = 0;
  const std::uint8_t* sky = LoadFileResource(module, kCourseSky, &skySize);
  programSky = sky != nullptr ? ReadTxrPicture({sky, skySize}) : std::nullopt;
  slot.sky = programSky ? &*programSky : nullptr;
  choices.currentSlot = 0;
  gInputs.course = {slot.module, slot.par, slot.yards, slot.sky};
  return true;
}

bool StartRound(GolfApp& app, const RoundStart& start) {
  RoundChoices* choices = TheRoundChoices();
  if (choices == nullptr || app.gameData == nullptr || app.roundScreen == nullptr ||
      !PutProgramCourseInPlay(*choices)) {
    return false;
  }
  GameData& data = *app.gameData;
  data.ClearRoundPlayers();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    RoundPlayer& player = data.seats[seat];
    player.active = seat < start.humans + start.computers ? 1 : 0;
    player.cpu = seat >= start.humans ? 1 : 0;
  }
  choices->gameMode = gInputs.gameMode = start.mode;
  choices->practiceKind = gInputs.practiceKind = start.practiceKind;
  for (int hole = 0; hole < kHoleCount; ++hole) {
    const bool played = hole >= start.firstHole && hole < start.firstHole + start.holes;
    choices->holeSkip[hole] = played ? 0 : 1;
  }
  app.holeIndex = std::clamp(start.firstHole, 0, kHoleCount - 1);
  return BeginRound(app);
}

bool BeginRound(GolfApp& app) {
  if (app.roundScreen == nullptr || app.menuPanel == nullptr) return false;
  static_cast<MenuPanel*>(app.menuPanel)->mapShown = PracticePutting() ? 0 : 1;
  if (!static_cast<RoundScreen*>(app.roundScreen)->StartHole()) return false;
  app.ShowScreen(kRoundScreen);
  return true;
}

}  // namespace teevale2
