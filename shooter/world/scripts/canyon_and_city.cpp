// Stages 2 and 3 of the first mission, "The Battle Canyon" and "The City of Hope".
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

// Low and fast between the canyon walls: darts, falling rocks and a walker.
Words BattleCanyon() {
  StageWriter s;
  // Opening: a V of darts diving in from both rims.
  s.Pincer(55, 30027, 3, -240, -100, 6500, {80, 30, 0}, 8);
  s.File(140, 30022, 5, -100, 40, 6000, kPlain, {40, 0, 0});
  s.File(220, 30029, 4, -400, -200, 6000, kPlain, {}, 15);
  s.Spawn(300, 30032, 150, 40, 6000);
  // Rocks down the canyon, then a boulder rolling in along its floor: below the craft's
  // line, where it shows from far off instead of behind the craft and its glow, and still
  // in the way of a craft that flies low or never steers (a touch costs the whole bar).
  s.File(360, 30039, 4, -200, 80, 7000, kPlain, {120, 0, 0}, 15);
  s.Spawn(440, 30037, -75, 160, 8500);
  // Interceptors from both rims: their fast pairs from close in are where Hard's faster
  // fire tells, so that the canyon is harder at Hard than at Normal.
  s.Pincer(540, 30031, 3, -240, -40, 6000, {}, 12);
  s.File(640, 30027, 5, 300, -100, 6400, kMirrorX, {-60, 20, 0}, 8);
  s.Spawn(720, 30035, -100, 0, 6000, kMirrorX);
  // The walker holds the narrows with fighters at its sides.
  s.Spawn(800, 30041, 45, -60, 7200);
  s.File(860, 30021, 4, -350, -40, 5800);
  s.File(960, 30021, 4, MirroredX(30021, -350), -40, 5800, kMirrorX);
  s.Pincer(1100, 30031, 2, -240, 40, 6000, {20, -20, 0}, 15);
  s.Spawn(1200, 30032, -40, 0, 6000, kMirrorX);
  s.File(1260, 30029, 4, 400, -200, 6000, kPlain, {}, 15);
  s.Pincer(1340, 30031, 2, -220, -60, 6000, {}, 15);
  s.Spawn(1420, 30038, -10, -20, 8000);
  s.File(1440, 30039, 3, -260, 60, 7200, kPlain, {200, 0, 0}, 12);
  s.File(1520, 30024, 5, -150, -40, 6000, kPlain, {60, 0, 0});
  s.Spawn(1600, 30028, 20, -60, 7000);
  s.Pincer(1620, 30022, 3, -300, -20, 6000, {}, 15);
  s.Pincer(1760, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  s.Spawn(1860, 30036, 60, -20, 6000);
  s.Spawn(1880, 30035, 200, -20, 6000, kMirrorX);
  s.File(1950, 30025, 6, -150, -80, 6000, kPlain, {60, 0, 0}, 8);
  s.File(2030, 30025, 6, MirroredX(30025, -150), -20, 6000, kMirrorX, {-60, 0, 0}, 8);
  s.Pincer(2120, 30023, 3, -180, 0, 6000);
  s.Pincer(2200, 30031, 3, -240, -40, 6000, {}, 12);
  s.Boss(2430, 30048, 45, 10, 6800);
  return s.Finish();
}

// Over the rooftops at dusk: saucers over the towers, a turret, twin pods and a cruiser.
Words CityOfHope() {
  StageWriter s;
  // Opening: saucers dropping down the sky in a diagonal line.
  s.File(50, 30030, 5, -60, -200, 6000, kPlain, {60, 40, 0}, 12);
  s.Pincer(150, 30021, 4, -300, 0, 6000);
  s.File(240, 30025, 6, -150, -80, 6000, kPlain, {60, 0, 0}, 8);
  s.Spawn(320, 30032, 200, -40, 6000, kMirrorX);
  s.File(380, 30022, 5, 40, 80, 6000, kPlain, {0, -30, 0});
  s.File(470, 30026, 6, -480, -340, 6000);
  s.Pincer(600, 30024, 3, -160, -40, 6000);
  // The turret over the square.
  s.Spawn(700, 30044, 80, -40, 7000);
  s.File(760, 30030, 4, 300, -160, 6000, kMirrorX, {-60, 40, 0}, 12);
  s.Pincer(880, 30021, 3, -260, 40, 5800);
  s.Pincer(980, 30031, 2, -240, 80, 6000, {}, 10);
  // Twin pods, one each side.
  s.Spawn(1100, 30045, -140, -50, 7000);
  s.Spawn(1130, 30046, MirroredX(30046, -140), -50, 7000, kMirrorX);
  s.Pincer(1300, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  s.Spawn(1480, 30035, 60, -20, 6000);
  s.File(1540, 30027, 5, -240, -80, 6400, kPlain, {60, 20, 0}, 8);
  s.Spawn(1640, 30028, -150, -60, 7000);
  s.Spawn(1680, 30028, MirroredX(30028, -150), -60, 7000, kMirrorX);
  s.Pincer(1800, 30031, 3, -220, -40, 6000, {}, 12);
  s.File(1900, 30029, 5, -400, -200, 6000, kPlain, {}, 12);
  s.Spawn(2000, 30032, -40, 0, 6000);
  s.Pincer(2080, 30023, 4, -200, -40, 6000, {}, 10);
  // The cruiser over the harbour, then supplies.
  s.Spawn(2200, 30050, 20, -40, 7000);
  s.Pincer(2440, 30031, 3, -240, -40, 6000, {}, 10);
  s.Spawn(2550, 30036, 60, -20, 6000);
  s.Spawn(2560, 30035, 200, -20, 6000, kMirrorX);
  s.Pincer(2640, 30022, 4, -260, 0, 6000, {30, 0, 0}, 12);
  s.File(2740, 30025, 8, -200, -60, 6000, kPlain, {60, 0, 0}, 6);
  s.Boss(3022, 30052, 45, 10, 7000);
  return s.Finish();
}

}  // namespace korvane::scripts
