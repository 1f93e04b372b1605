// Stage 1, "The Sea of Enemies": the first mission's opening stage. Light fighters in
// single files teach the player to aim; saucers circle; the first item carriers arrive
// early; a mid-stage gunship-boss guards the middle; the sea battleship waits at the end.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

Words SeaOfEnemies() {
  StageWriter s;
  // First contact: one file from the left, answered by one from the right.
  s.File(60, 30021, 5, -260, -40, 6000);
  s.File(100, 30021, 5, MirroredX(30021, -260), -40, 6000, kMirrorX);
  // Saucers circling the centre.
  s.File(132, 30026, 6, -480, -340, 6000);
  // A breather, then both sides at once and the first weapon power-up.
  s.Pincer(280, 30021, 4, -200, 60, 6200);
  s.Spawn(350, 30032, 60, -20, 6000);
  s.File(420, 30023, 4, -100, -60, 6000, kPlain, {60, 0, 0});
  s.File(480, 30024, 4, MirroredX(30024, -100), -60, 6000, kMirrorX, {-60, 0, 0});
  // Rocks skimming the sea: shoot or dodge.
  s.File(600, 30039, 3, 140, 120, 7000, kPlain, {-90, 0, 0}, 20);
  s.Pincer(680, 30022, 3, -300, -20, 6000, {}, 15);
  s.Spawn(750, 30035, 220, 20, 6000, kMirrorX);
  s.File(820, 30026, 6, 420, -300, 6000);
  // The mid-stage guard with fighters around it.
  s.Spawn(920, 30040, 45, -80, 7000);
  s.File(1010, 30021, 4, -300, -60, 5600);
  s.File(1110, 30021, 4, MirroredX(30021, -300), -60, 5600, kMirrorX);
  s.Spawn(1200, 30032, -60, 0, 6000, kMirrorX);
  // After the guard: quick drones weaving in pairs.
  s.File(1400, 30025, 6, -150, -80, 6000, kPlain, {60, 0, 0}, 8);
  s.File(1480, 30025, 6, MirroredX(30025, -150), -20, 6000, kMirrorX, {-60, 0, 0}, 8);
  s.Spawn(1560, 30033, 40, -40, 6000);
  s.Pincer(1620, 30023, 3, -180, 0, 6000);
  // A gunship with cover on both flanks.
  s.Spawn(1720, 30028, 20, -40, 7000);
  s.File(1760, 30021, 3, -420, 40, 6000);
  s.File(1780, 30021, 3, MirroredX(30021, -420), 40, 6000, kMirrorX);
  s.Spawn(1860, 30038, -40, -30, 8000);
  s.File(1920, 30026, 6, -480, -340, 6000);
  s.File(1940, 30026, 6, 420, -300, 6000);
  s.Pincer(2020, 30024, 3, -140, -40, 6000);
  // Supplies before the boss: repair and a bomb.
  s.Spawn(2120, 30035, -40, -20, 6000);
  s.Spawn(2150, 30036, 220, -20, 6000, kMirrorX);
  s.Pincer(2220, 30022, 4, -260, 0, 6000, {30, 0, 0}, 12);
  s.Pincer(2300, 30021, 5, -220, -80, 6000, {}, 8);
  // Quiet over the sea, then the battleship.
  s.Boss(2512, 30043, -50, -120, 6300);
  return s.Finish();
}

}  // namespace korvane::scripts
