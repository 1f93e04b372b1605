// A look at the panels as a player sees them (built on request, never run by the build):
// holes of the shipped course rendered with the real picture pack, the five panels drawn
// over them as the round screen draws them, in portrait and landscape, with the menus
// and popups open in turn. PNG files, one per scene.
//
//   teevale2_panel_preview OUTPUT_DIR
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/aim_panel.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/panel_links.h"
#include "golf/panels/status_panel.h"
#include "golf/panels/wind_panel.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"
#include "support/bundled_resources.h"
#include "support/headless_device.h"
#include "tests/golf/engine/plain_window.h"
#include "toolkit/image/png_writer.h"

namespace teevale2 {
extern const handheld::ResourceTable kResources;
}  // namespace teevale2

namespace {

using namespace teevale2;

// One row per PNG. The hole is a zero-based index, and lit is -1 when no main button is
// highlighted. Popups 1 and 2 are opened through the menu panel's fields, while popup 3 has no
// panel state here and is painted by main itself. The practice flag comes last with a default so
// that ordinary rows can leave it out.
struct Scene {
  const char* name;
  int hole;
  bool landscape;
  bool onGreen;      // the ball near the pin: putter, grid button and slope grid
  bool map;
  int popup;         // 0 none, 1 the menu's popup, 2 the view menu, 3 the club popup
  int lit;           // highlighted main button
  bool practice = false;  // the driving range: placeholders on the strip
};

const Scene kScenes[] = {
    {"tee_portrait", 0, false, false, true, 0, -1},     {"tee_landscape", 0, true, false, true, 0, -1},
    {"nomap_portrait", 2, false, false, false, 0, 2},    {"nomap_landscape", 2, true, false, false, 0, -1},
    {"popup_portrait", 4, false, false, true, 1, 0},     {"popup_landscape", 4, true, false, true, 1, 0},
    {"view_portrait", 4, false, false, true, 2, 2},      {"view_nomap_portrait", 4, false, false, false, 2, 2},
    {"view_landscape", 4, true, false, false, 2, 2},     {"clubs_portrait", 6, false, false, true, 3, -1},
    {"clubs_landscape", 6, true, false, true, 3, -1},    {"green_portrait", 1, false, true, true, 0, -1},
    {"green_landscape", 1, true, true, false, 0, -1},   {"practice_portrait", 3, false, false, false, 0, -1, true},
};

// Reads the back buffer through PixelIndex at the display's current viewport size, so a landscape
// scene gives a 320-wide image without any turning here.
void WriteView(GolfDisplay& d, const std::filesystem::path& file) {
  const int w = d.viewport[2], h = d.viewport[3];
  toolkit::RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint16_t p = d.backBuffer[d.PixelIndex(x, y)];
      // Copies the top three bits of a 5-bit channel into the low bits, so the full range is
      // reached: 31 becomes 248 + 7 = 255, and 16 becomes 128 + 4 = 132.
      auto widen = [](int v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
      image.at(x, y) = {widen(p >> 10 & 31), widen(p >> 5 & 31), widen(p & 31), 255};
    }
  }
  toolkit::WritePng(file, image);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: teevale2_panel_preview OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  handheld::testing::HeadlessDevice device{handheld::testing::WithResources(kResources)};
  HWND window = teevale2::testing::PlainGolfWindow(u"PanelPreview");
  // The links are cleared and filled before the app is built; the game data and round choices are
  // used further down with no other set-up call here.
  roundLinks = RoundLinks{};
  AddRoundLinks(roundLinks);
  GolfApp app(window, handheld::ProgramInstance());
  app.CreateScreens();
  GolfDisplay& d = *app.display;
  // The course in play, as the course select screen reads it.
  HMODULE module = handheld::ProgramInstance();
  std::size_t size = 0;
  const std::uint8_t* descriptor = LoadFileResource(module, 2301, &size);
  std::int32_t par[18], yards[18];
  // Par is 18 four-byte values, 72 bytes from offset 68, so it ends at 140 exactly where the yards
  // begin.
  std::memcpy(par, descriptor + 68, sizeof par);
  std::memcpy(yards, descriptor + 140, sizeof yards);
  const std::uint8_t* skyBytes = LoadFileResource(module, 2310, &size);
  // The course inputs keep this picture's address, hence the static storage. The size was
  // overwritten by the load just above and belongs to the sky bytes.
  static TxrPicture sky = *ReadTxrPicture({skyBytes, size});
  gInputs.course = {module, par, yards, &sky};
  static TxrPicture thumbnails[18];
  RoundChoices& choices = *TheRoundChoices();
  for (int h = 0; h < 18; ++h) {
    const std::uint8_t* bytes = LoadFileResource(module, 2321 + h, &size);
    // A hole without a thumbnail resource leaves its slot in the choices untouched.
    if (bytes == nullptr) continue;
    thumbnails[h] = *ReadTxrPicture({bytes, size});
    choices.slots[0].holeThumbnails[h] = &thumbnails[h];
  }
  GameData& data = *app.gameData;
  data.seats[0].active = data.seats[0].playing = 1;
  data.currentSeat = 0;
  data.seats[0].strokes[0] = 2;
  data.seats[0].strokes[1] = 3;

  AimPanel aim(app);
  StatusPanel status(app);
  ClubPanel club(app);
  MenuPanel menu(app);
  WindPanel wind(app);
  // Drawing order: a later panel paints over an earlier one where they overlap.
  GolfScreen* panels[] = {&aim, &status, &club, &menu, &wind};

  for (const Scene& s : kScenes) {
    app.holeIndex = s.hole;
    gInputs.gameMode = s.practice ? kModePractice : kModeNormal;
    data.seats[0].lastYards = 231;
    // A hole that fails to load is skipped and leaves no PNG.
    if (!app.scene->LoadHole(s.hole)) continue;
    Ball& ball = *app.ball;
    const Vec3 pin = app.scene->pin.position;
    // Clears the motion left by the previous scene, since the same ball serves them all.
    ball.motion = MotionState{};
    if (s.onGreen) {
      // About 32 units from the pin, the root of 12 squared plus 30 squared. The height is filled
      // in below from the ground at that point.
      ball.motion.position = {pin.x + 12, 0, pin.z - 30};
    } else {
      ball.motion.position = app.scene->tee.position;
    }
    ball.motion.position.y = app.scene->hole.HeightAt(ball.motion.position.x, ball.motion.position.z);
    ball.state = kBallReady;
    ball.AimAt(pin.x, 0, pin.z);
    const Vec3& p = ball.motion.position;
    // The lie is read from the terrain under the ball, so the green flag follows the hole's data
    // and not the scene's onGreen field.
    status.lie = app.scene->hole.TerrainAt(TruncateToInt(p.x), TruncateToInt(p.z));
    app.onGreen = status.lie == kGreen ? 1 : 0;
    const float dx = pin.x - p.x, dz = pin.z - p.z;
    club.ChooseClub(std::sqrt(dx * dx + dz * dz));
    // Overrides the group that the distance alone picked; this has to follow ChooseClub.
    if (app.onGreen) club.group = kPutterGroup;
    // Varies the wind by hole: hole 4 gets direction 180 and strength 4/6 + 0.05, about 0.72. The
    // added 0.05 keeps holes 0 and 6 from having no wind.
    wind.direction = 45 * s.hole % 360;
    wind.strength = static_cast<float>(s.hole % 6) / 6 + 0.05f;
    aim.aimOffset = s.onGreen ? 0 : 3;
    menu.mapShown = s.map ? 1 : 0;
    menu.popupOpen = s.popup == 1;
    menu.viewMenuOpen = s.popup == 2;
    menu.litMain = s.lit;
    menu.litPopup = s.popup == 1 ? 3 : -1;
    menu.litView = s.popup == 2 ? 5 : -1;
    // The layout is chosen first and the normal view second, both before the camera builds its
    // view from the display.
    menu.SetView(s.landscape ? kItemLandscape : kItemPortrait);
    menu.SetView(kViewNormal);
    // Set once more after the two SetView calls, so the picture shows the scene's own popup and
    // highlights whatever those calls did to them.
    menu.popupOpen = s.popup == 1;
    menu.viewMenuOpen = s.popup == 2;
    menu.litMain = s.lit;
    menu.litPopup = s.popup == 1 ? 3 : -1;
    menu.litView = s.popup == 2 ? 5 : -1;
    app.camera->BuildView(d);
    app.scene->Render(d, ball, *app.camera);
    ball.Draw(d);
    // The shift is on only while the panels draw. It is off again before the club popup, which is
    // given its landscape offset of 80 explicitly and would otherwise risk being moved twice.
    d.panelXShift = 1;
    for (GolfScreen* panel : panels) panel->DrawBackground(d);
    d.panelXShift = 0;
    if (s.popup == 3) d.DrawPicture(s.landscape ? 80 : 0, 0, club.clubMenu);
    WriteView(d, out / (std::string(s.name) + ".png"));
  }
  return 0;
}
