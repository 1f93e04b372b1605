// The second, third and fourth missions: the climb through the atmosphere, the asteroid
// zone, near Jupiter, inside the fortress, and the last boss. Enemies come thicker and
// from more sides, and the guards fire faster.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

// Climbing: interceptors rise from below, bombers dive from above.
Words Atmosphere() {
  StageWriter s;
  // Opening: interceptors rising past the craft from below, in a slanting line.
  s.File(50, 30031, 3, -100, 300, 6600, kPlain, {60, -40, 0}, 10);
  s.File(110, 30031, 3, MirroredX(30031, -100), 300, 6600, kMirrorX, {-60, -40, 0}, 10);
  s.Pincer(200, 30027, 4, -240, -200, 6400, {60, 40, 0}, 8);
  s.File(300, 30029, 5, -400, -200, 6000, kPlain, {}, 12);
  s.Spawn(380, 30032, 100, 0, 6000);
  s.Pincer(440, 30022, 4, -300, 60, 6000, {20, -20, 0}, 10);
  s.File(540, 30025, 8, -220, -60, 6000, kPlain, {60, 0, 0}, 6);
  s.Spawn(640, 30035, 200, -20, 6000, kMirrorX);
  // The bomber in the clouds, twice.
  s.Spawn(720, 30047, 60, -80, 7000);
  s.Pincer(800, 30021, 4, -300, -40, 5800, {}, 8);
  s.Spawn(960, 30047, 60, 40, 7000, kMirrorX);
  s.Pincer(1040, 30031, 2, -240, 80, 6600, {}, 10);
  s.Spawn(1180, 30032, -40, 0, 6000, kMirrorX);
  s.File(1240, 30030, 4, -200, -220, 7000, kPlain, {80, 40, 0}, 8);
  s.Pincer(1340, 30024, 4, -200, -40, 6000, {}, 10);
  s.Spawn(1440, 30028, -120, -60, 7000);
  s.Spawn(1460, 30028, MirroredX(30028, -120), -60, 7000, kMirrorX);
  s.Pincer(1560, 30027, 5, -280, -120, 6400, {50, 30, 0}, 6);
  // The cruiser above the storm front.
  s.Spawn(1700, 30050, 20, -60, 7200);
  s.File(1780, 30031, 3, -300, 200, 6000, kPlain, {40, -30, 0}, 10);
  s.File(1880, 30031, 3, MirroredX(30031, -300), 200, 6000, kMirrorX, {-40, -30, 0}, 10);
  s.Spawn(2060, 30036, 60, -20, 6000);
  s.File(2120, 30029, 6, 400, -200, 6000, kPlain, {}, 10);
  s.Pincer(2220, 30023, 4, -220, -40, 6000, {}, 10);
  s.Spawn(2340, 30047, 60, -60, 7000);
  s.Pincer(2400, 30025, 4, -260, -40, 6000, {40, 0, 0}, 8);
  // A last climb of interceptors from below: a slower player must not find the climb
  // easier than the city before it.
  s.File(2500, 30031, 3, -300, 200, 6000, kPlain, {40, -30, 0}, 10);
  s.File(2560, 30031, 3, MirroredX(30031, -300), 200, 6000, kMirrorX, {-40, -30, 0}, 10);
  s.Spawn(2600, 30035, 60, -20, 6000);
  s.Pincer(2660, 30022, 5, -260, 0, 6000, {30, 0, 0}, 8);
  s.Pincer(2780, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Boss(3062, 30054, -30, -70, 7500);
  return s.Finish();
}

// Rocks of every size, circlers hiding among them, pods and a frigate.
Words AsteroidZone() {
  StageWriter s;
  // Opening: a field of small rocks tumbling in across the whole view.
  s.File(50, 30039, 6, -300, -100, 7000, kPlain, {110, 50, 0}, 8);
  s.Spawn(120, 30037, -200, -160, 8500);
  s.File(160, 30029, 5, -400, -200, 6000, kPlain, {}, 10);
  s.Pincer(250, 30021, 5, -300, -40, 6000, {}, 8);
  s.Spawn(330, 30032, 200, 0, 6000, kMirrorX);
  s.Spawn(380, 30038, 100, 20, 8000);
  s.File(400, 30039, 5, 300, -80, 7200, kMirrorX, {-110, 40, 0}, 8);
  s.Pincer(500, 30031, 4, -240, -40, 6000, {}, 10);
  s.Spawn(620, 30035, -60, 0, 6000);
  // Twin pods behind a rock wall.
  s.File(680, 30039, 4, -200, 60, 7500, kPlain, {130, 0, 0}, 4);
  s.Spawn(720, 30046, -140, -60, 7000);
  s.Spawn(740, 30045, MirroredX(30045, -140), -60, 7000, kMirrorX);
  s.File(860, 30027, 5, -240, -100, 6400, kPlain, {60, 30, 0}, 8);
  s.Pincer(980, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  // The big boulders come in low, one on each side, where they show from far off instead
  // of behind the craft and its glow.
  s.Spawn(1060, 30037, 75, 160, 8500);
  s.Pincer(1120, 30024, 4, -220, -40, 6000, {}, 10);
  // Interceptors in the thick of the field, where single slow shots hit a player as often
  // at Easy as at Normal: their fast pairs from close in make Normal the harder.
  s.Pincer(1160, 30031, 2, -240, -60, 6000, {20, 20, 0}, 10);
  s.Spawn(1220, 30032, 60, -20, 6000);
  s.Pincer(1250, 30031, 3, -240, 60, 6000, {20, -20, 0}, 10);
  s.Pincer(1280, 30031, 3, -240, 40, 6000, {20, -20, 0}, 10);
  s.File(1380, 30039, 6, -300, 100, 7000, kPlain, {110, -50, 0}, 8);
  s.Spawn(1400, 30028, -150, -60, 7000);
  s.Spawn(1420, 30028, MirroredX(30028, -150), -60, 7000, kMirrorX);
  // The frigate in the thick of the field.
  s.Spawn(1480, 30051, 20, -60, 7200);
  s.Spawn(1560, 30038, -200, -60, 8000);
  s.Spawn(1660, 30038, 240, 40, 8000);
  s.Pincer(1700, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Pincer(1760, 30031, 3, -240, 40, 6000, {}, 10);
  s.Pincer(1840, 30024, 3, -220, -40, 6000, {}, 10);
  s.Spawn(1900, 30036, 60, -20, 6000);
  s.Spawn(1920, 30035, 200, -20, 6000, kMirrorX);
  s.File(1980, 30025, 8, -220, -60, 6000, kPlain, {60, 0, 0}, 6);
  s.Pincer(2080, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  s.Spawn(2200, 30037, -120, 160, 8500);
  s.Pincer(2240, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Pincer(2300, 30023, 4, -220, -40, 6000, {}, 8);
  s.File(2420, 30039, 8, -350, -120, 7000, kPlain, {100, 40, 0}, 5);
  s.Pincer(2480, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  s.Pincer(2560, 30031, 4, -240, -40, 6000, {20, 0, 0}, 8);
  s.Boss(2862, 30058, -80, -100, 8000);
  return s.Finish();
}

// Past the gas giant: gunships and wardens, then the capital ship itself.
Words NearJupiter() {
  StageWriter s;
  // Opening: a gunship escort wing sweeping in from the right.
  s.Spawn(50, 30028, 300, -80, 7000, kMirrorX);
  s.File(70, 30027, 5, 420, -120, 6400, kMirrorX, {-70, 30, 0}, 8);
  s.File(180, 30030, 6, -240, -200, 5600, kPlain, {80, 40, 0}, 8);
  s.Pincer(280, 30031, 4, -240, -40, 6000, {}, 8);
  s.Spawn(380, 30032, 60, -20, 6000);
  s.Pincer(440, 30024, 4, -220, -60, 6000, {}, 8);
  // The warden.
  s.Spawn(560, 30053, 20, -130, 7200);
  s.File(620, 30021, 5, -320, -40, 5800, kPlain, {}, 8);
  s.File(700, 30021, 5, MirroredX(30021, -320), -40, 5800, kMirrorX, {}, 8);
  s.Pincer(800, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Spawn(860, 30035, 200, -20, 6000, kMirrorX);
  s.File(920, 30029, 6, -400, -200, 6000, kPlain, {}, 10);
  s.Pincer(1020, 30022, 5, -260, 0, 6000, {30, 0, 0}, 8);
  s.Spawn(1120, 30028, -150, -60, 7000);
  s.Spawn(1140, 30028, MirroredX(30028, -150), -60, 7000, kMirrorX);
  s.Pincer(1240, 30027, 5, -280, -100, 6400, {50, 20, 0}, 6);
  // Two sentries side by side.
  s.Spawn(1380, 30057, -140, -60, 7000);
  s.Spawn(1400, 30057, MirroredX(30057, -140), -60, 7000, kMirrorX);
  // Darts between the sentries and the interceptors, so that the stage is no easier than
  // the asteroid zone before it.
  s.Pincer(1480, 30027, 4, -280, -80, 6400, {50, 20, 0}, 6);
  s.Pincer(1560, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Spawn(1640, 30032, -40, 0, 6000, kMirrorX);
  s.File(1700, 30025, 8, -220, -60, 6000, kPlain, {60, 0, 0}, 6);
  s.Pincer(1800, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Spawn(1920, 30051, 20, -60, 7200);
  s.Pincer(2000, 30023, 4, -220, -40, 6000, {}, 8);
  s.Pincer(2120, 30027, 5, -280, -100, 6400, {50, 20, 0}, 6);
  s.File(2140, 30030, 3, 360, -200, 5900, kMirrorX, {-80, 40, 0}, 8);
  s.Spawn(2240, 30036, 60, -20, 6000);
  s.Spawn(2260, 30035, 200, -20, 6000, kMirrorX);
  s.File(2320, 30029, 6, 400, -200, 6000, kPlain, {}, 10);
  s.Pincer(2420, 30024, 5, -240, -40, 6000, {20, 0, 0}, 8);
  s.Pincer(2540, 30031, 4, -240, -40, 6000, {20, 0, 0}, 8);
  s.Boss(2852, 30062, 16, -80, 9000);
  return s.Finish();
}

// Down the fortress corridor: towers, sentries and everything the enemy has left.
Words InnerFortress() {
  StageWriter s;
  // Opening: sentries guarding the gate before anything else comes.
  s.Spawn(60, 30057, -140, -60, 7000);
  s.Spawn(60, 30057, MirroredX(30057, -140), -60, 7000, kMirrorX);
  s.Pincer(250, 30031, 4, -240, -40, 6000, {}, 8);
  s.File(340, 30025, 8, -220, -60, 6000, kPlain, {60, 0, 0}, 6);
  s.Spawn(420, 30032, 60, -20, 6000);
  s.Pincer(480, 30024, 4, -220, -60, 6000, {}, 8);
  s.Spawn(580, 30028, -150, -60, 7000);
  s.Spawn(600, 30028, MirroredX(30028, -150), -60, 7000, kMirrorX);
  s.Pincer(700, 30027, 5, -280, -100, 6400, {50, 20, 0}, 6);
  // The first tower, then its twin.
  s.Spawn(820, 30055, 40, -100, 7000);
  s.Pincer(900, 30021, 4, -320, -40, 5800, {}, 8);
  // Darts between the towers' waves, four times over, and saucers before the last towers:
  // the fortress must cost a player more than the stage near Jupiter before it.
  s.Pincer(960, 30027, 5, -280, -80, 6400, {50, 20, 0}, 6);
  s.Pincer(1000, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Spawn(1100, 30056, 40, -100, 7000, kMirrorX);
  s.Pincer(1180, 30022, 4, -260, 0, 6000, {30, 0, 0}, 8);
  s.File(1260, 30030, 6, 360, -200, 5650, kMirrorX, {-80, 40, 0}, 8);
  s.Spawn(1360, 30035, 200, -20, 6000, kMirrorX);
  s.File(1420, 30029, 6, -400, -200, 6000, kPlain, {}, 10);
  s.Pincer(1520, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Pincer(1580, 30027, 5, -280, -80, 6400, {50, 20, 0}, 6);
  s.Spawn(1640, 30038, -10, -20, 8000);
  s.Pincer(1700, 30023, 4, -220, -40, 6000, {}, 8);
  // A gauntlet of the guards met before.
  s.Spawn(1820, 30051, 20, -60, 7200);
  s.Spawn(1960, 30045, -140, -50, 7000);
  s.Spawn(1990, 30046, MirroredX(30046, -140), -50, 7000, kMirrorX);
  s.Spawn(2100, 30044, 80, -40, 7000);
  s.Pincer(2160, 30025, 4, -260, -40, 6000, {40, 0, 0}, 8);
  s.Pincer(2200, 30027, 5, -280, -80, 6400, {50, 20, 0}, 6);
  s.Pincer(2250, 30031, 4, -240, 60, 6000, {20, -20, 0}, 8);
  s.Spawn(2340, 30036, 60, -20, 6000);
  s.Spawn(2360, 30032, 200, -20, 6000, kMirrorX);
  s.Spawn(2440, 30050, 20, -40, 7000);
  s.Pincer(2520, 30027, 5, -280, -80, 6400, {50, 20, 0}, 6);
  s.Pincer(2620, 30027, 5, -280, -80, 6400, {50, 20, 0}, 6);
  s.File(2640, 30030, 2, 360, -200, 5650, kMirrorX, {-80, 40, 0}, 8);
  s.Spawn(2700, 30055, -120, -100, 7000);
  s.Spawn(2720, 30056, MirroredX(30056, -120), -100, 7000, kMirrorX);
  s.Spawn(3000, 30035, 60, -20, 6000);
  s.Spawn(3020, 30036, 200, -20, 6000, kMirrorX);
  s.Pincer(3080, 30031, 4, -240, -40, 6000, {20, 0, 0}, 8);
  s.Boss(3300, 30060, -80, -120, 7500);
  return s.Finish();
}

// The last stage: a short run past the final defenders to the enemy's heart.
Words LastBoss() {
  StageWriter s;
  // Opening: both flanks at once, fast.
  s.Pincer(45, 30031, 4, -260, -40, 6000, {30, 0, 0}, 6);
  s.File(120, 30025, 8, -220, -60, 6000, kPlain, {60, 0, 0}, 5);
  s.Pincer(200, 30027, 5, -280, -100, 6400, {50, 20, 0}, 5);
  s.File(230, 30030, 6, -240, -200, 5800, kPlain, {80, 40, 0}, 6);
  s.Spawn(260, 30035, 60, -20, 6000);
  s.Spawn(280, 30036, 200, -20, 6000, kMirrorX);
  s.Pincer(320, 30024, 4, -220, -60, 6000, {}, 8);
  s.Pincer(370, 30031, 4, -240, 60, 6000, {20, -20, 0}, 6);
  s.Pincer(420, 30022, 4, -260, 0, 6000, {30, 0, 0}, 6);
  // Darts in the last waves, so that the last stage stays ahead of the fortress.
  s.Pincer(460, 30027, 5, -280, -80, 6400, {50, 20, 0}, 5);
  s.Spawn(480, 30032, 60, -20, 6000);
  s.Pincer(520, 30031, 4, -240, 60, 6000, {20, -20, 0}, 6);
  s.Pincer(580, 30027, 5, -280, -100, 6400, {50, 20, 0}, 5);
  // Saucers on the boss's heels: their fast shots from close in tell on a slower player,
  // for whom the last stage must not be easier than the fortress.
  s.File(600, 30030, 3, 360, -200, 5650, kMirrorX, {-80, 40, 0}, 8);
  s.Boss(650, 30061, -140, -2130, 9000);
  return s.Finish();
}

}  // namespace korvane::scripts
