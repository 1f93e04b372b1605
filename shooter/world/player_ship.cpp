// The player's craft: its set-up for a new game and a following stage, its weapon table,
// and its states (flying in, blinking, active, dying) with the respawn.
#include <algorithm>
#include <array>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

struct ShotValues {
  std::int32_t damage, speed, size;
};

// Shot damage, speed and size by craft and attack level.
constexpr std::array<std::array<ShotValues, 5>, 3> kWeaponTable = {{
    {{{40, 400, 60}, {45, 400, 90}, {25, 400, 60}, {30, 400, 80}, {25, 400, 60}}},
    {{{25, 300, 30}, {30, 300, 45}, {35, 300, 60}, {20, 400, 45}, {25, 400, 60}}},
    {{{20, 600, 30}, {22, 600, 37}, {24, 600, 45}, {24, 600, 60}, {25, 700, 70}}},
}};
constexpr std::array<std::int32_t, 3> kMissileDamage = {20, 40, 15};

struct GlowPlace {
  std::int32_t size, x, y;
};
struct CraftLayout {
  std::int32_t frameWidth;
  std::int32_t glowCount;
  std::array<GlowPlace, 2> glows;
};
// One row per craft. Craft 0 shows a single glow, but its second entry is filled all the same,
// because PlaceCraft lays out each glow before it removes the surplus one.
constexpr std::array<CraftLayout, 3> kCraftLayouts = {{
    {72, 1, {{{22, 0, -12}, {22, 0, -12}}}},
    {68, 2, {{{16, -18, -27}, {16, 12, -27}}}},
    {68, 2, {{{12, -12, -27}, {12, 12, -27}}}},
}};

constexpr std::int32_t kCraftWidth = 92, kCraftHeight = 110, kCraftDepth = 140;
constexpr std::int32_t kCraftFrames = 9, kCraftStartFrame = 4;
constexpr std::int32_t kFullHitPoints = 100;
constexpr std::int32_t kStartBombs = 3;
constexpr std::int32_t kOwnedGlow = 1111;
constexpr std::int32_t kMaxAttackLevel = 4;

// Keeps a craft number inside the three-row tables. The craft field itself stays as given, so each
// table lookup has to go through here.
std::int32_t ClampCraft(std::int32_t craft) { return std::clamp(craft, 0, 2); }

// Position, box, pictures, glows and frame: what a new game and a following stage share.
void PlaceCraft(PlayerShip& ship, std::int32_t craft) {
  LoadCraftPictures(craft);
  ship.craft = craft;
  ship.x = 81;
  ship.y = 104;
  ship.z = 0;
  ship.width = kCraftWidth;
  ship.height = kCraftHeight;
  ship.depth = kCraftDepth;
  ship.hitPoints = kFullHitPoints;
  ship.bombTimer = 0;
  ship.insetX = 40;
  ship.insetY = 43;
  ship.insetZ = 0;
  const CraftLayout& layout = kCraftLayouts[static_cast<std::size_t>(ClampCraft(craft))];
  const PictureRef sheet = CraftSheet();
  ship.SetImage(sheet.pixels, 0, 0, sheet.width, sheet.height);
  ship.SetSurface(gBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
  ship.frameWidth = layout.frameWidth;
  // The craft is static: a sheet of another craft's height from an earlier game must
  // not keep its frame height.
  ship.frameHeight = sheet.height;
  ship.frameCount = kCraftFrames;
  for (std::size_t g = 0; g < gCraftGlows.size(); ++g) {
    ThrusterGlow& glow = gCraftGlows[g];
    glow = ThrusterGlow{};
    glow.target = &ship;
    glow.tracking = 1;
    glow.glowOffsetX = layout.glows[g].x;
    glow.glowOffsetY = layout.glows[g].y;
    LayOutThrusterGlows(glow, layout.glows[g].size);
    glow.OnMessage(kMsgActivate, 0, 0);
    glow.ownedFlag = kOwnedGlow;
    if (static_cast<std::int32_t>(g) >= layout.glowCount) glow.OnMessage(kMsgRemove, 0, 0);
  }
  ship.dependants = 2;
  ship.keyColour = kKeyColor;
  ship.frame = kCraftStartFrame;
  ship.OnMessage(kMsgFlyIn, 0, 0);
}

// The items a dying craft leaves of its lost attack levels.
void DropLostLevels(PlayerShip& ship) {
  const std::int32_t level = ship.attackLevel;
  // Levels 1 and 2 give back that many items, higher ones one fewer: level 3 drops 2 and level 4
  // drops 3.
  const std::int32_t count = level > 2 ? level - 1 : level;
  for (std::int32_t i = 0; i < count; ++i) {
    GameObject* item = SpawnObject(kFirstItemKind, 0, 0);
    if (item == nullptr) return;
    item->x = Random() % 160 + 40;
    item->y = Random() % 200 + 55;
    item->z = Random() % 8500 + 4000;
    item->vx = Random() % 2 == 0 ? 5 : -5;
    item->vy = Random() % 2 == 0 ? 5 : -5;
    item->vz = -20;
    item->tracking = 1;
    item->target = &ship;
    ship.dependants = 2;
    item->OnMessage(kMsgActivate, 0, 0);
  }
}

// Ends one life: spawns four bursts at the craft's centre, then enters the dying state, with
// stateTime marking where Think starts to count the respawn delay. With no life left Think never
// respawns it, and the craft stays dying and undrawn until it is placed again.
void Explode(PlayerShip& ship) {
  struct Burst {
    std::int32_t vx, vy, vz;
  };
  constexpr Burst kBursts[] = {{0, 0, 0}, {0, 7, -17}, {0, -5, -13}, {2, 0, -24}};
  for (const Burst& burst : kBursts) {
    SpawnCentred(30002, CentreX(ship), CentreY(ship), ship.z, 64, 64, 200, burst.vx, burst.vy, burst.vz);
  }
  PlayEffect(kEffectExplosion);
  PlayEffect(kEffectSecondExplosion);
  if (--ship.lives <= 0) {
    ship.lives = 0;
    gPlayView.status = kGameOver;
  }
  ship.hitFlash = 0;
  ship.state = kShipDying;
  ship.stateTime = ship.age;
}

// Kinds other than these three only play the pick-up sound. The attack level is capped, while
// bombs have no upper limit here.
void TakeItem(PlayerShip& ship, std::int32_t kind) {
  PlayEffect(kEffectPickUp);
  switch (kind) {
    case 30016: SetWeaponLevel(ship, std::min(ship.attackLevel + 1, kMaxAttackLevel)); break;
    case 30019: ship.hitPoints = kFullHitPoints; break;
    case 30020: ++ship.bombs; break;
    default: break;
  }
}

}  // namespace

PlayerShip::PlayerShip() {
  SetWeaponLevel(*this, 0);
  lives = 3;
  bombs = kStartBombs;
  hitPoints = kFullHitPoints;
}

// The craft picks the row and the level the column: craft 1 at level 3 gets damage 20, speed 400
// and size 45. The craft is read from the object, so a caller that changes it must do so first.
// Missile damage depends on the craft alone.
void SetWeaponLevel(PlayerShip& craft, std::int32_t level) {
  level = std::clamp(level, 0, kMaxAttackLevel);
  craft.attackLevel = level;
  const auto c = static_cast<std::size_t>(ClampCraft(craft.craft));
  const ShotValues& shot = kWeaponTable[c][static_cast<std::size_t>(level)];
  craft.shotDamage = shot.damage;
  craft.shotSpeed = shot.speed;
  craft.shotSize = shot.size;
  craft.missileDamage = kMissileDamage[c];
}

void StartNewGame(std::int32_t craft) {
  PlayerShip& ship = gPlayerShip;
  gPlayView.status = kCraftFlyingIn;
  // Without bonus lives, difficulty 0 gives 7 lives and difficulty 2 gives 3.
  ship.lives = gGameProgress.bonusLives + 7 - 2 * CurrentDifficulty();
  ship.bombs = kStartBombs;
  ship.craft = craft;
  SetWeaponLevel(ship, 0);
  PlaceCraft(ship, craft);
}

void SetUpCraft(std::int32_t craft) {
  PlayerShip& ship = gPlayerShip;
  // Only a running game goes back to flying in; a status such as game over is kept. Lives, bombs
  // and attack level carry over, and the level is applied again because its values differ from
  // craft to craft.
  if (gPlayView.status == kPlaying) gPlayView.status = kCraftFlyingIn;
  ship.craft = craft;
  SetWeaponLevel(ship, ship.attackLevel);
  PlaceCraft(ship, craft);
}

void PlayerShip::Move() {
  // Steering is discarded while flying in. The craft gains 50 in depth per move, so from 0 it
  // reaches 650 on the thirteenth, the first depth past the 600 that Think waits for.
  if (state == kShipFlyingIn) {
    vx = vy = 0;
    vz = 50;
    z += vz;
    return;
  }
  x += vx;
  y += vy;
  z += vz;
  // A velocity lasts for one move, so the craft stops unless it is set again.
  vx = vy = vz = 0;
  // A non-zero timer counts moves until Think clears it at 13, so a timer set to 1 runs for twelve
  // moves.
  if (bombTimer != 0) ++bombTimer;
}

bool PlayerShip::Overlaps(const GameObject& other) const { return InsetOverlaps(*this, other); }

void PlayerShip::Think() {
  x = std::max(x, -40);
  if (x + width > 280) x = 280 - width;
  y = std::max(y, -40);
  if (y + height > 360) y = 360 - height;
  // The position picks a frame from a 3 by 3 grid: the start place 81, 104 is column 1, row 1,
  // which gives 1 + 3 * 1 = 4, the start frame.
  const std::int32_t column = x < 50 ? 0 : x < 130 ? 1 : 2;
  const std::int32_t row = y < 50 ? 0 : y < 150 ? 1 : 2;
  frame = column + 3 * row;
  if (bombTimer == 13) bombTimer = 0;
  switch (state) {
    case kShipFlyingIn:
      if (z > 600) {
        z = 650;
        state = kShipBlinking;
        stateTime = age;
        // Losing a life leaves the status at kPlaying, so this switch matters for a new game or
        // stage and not for a respawn.
        if (gPlayView.status == kCraftFlyingIn) gPlayView.status = kPlaying;
      }
      break;
    case kShipBlinking:
      if (age - stateTime > 30) OnMessage(kMsgActivate, 0, 0);
      break;
    case kShipDying:
      if (lives > 0 && age - stateTime > 10) {
        hitPoints = kFullHitPoints;
        bombs = kStartBombs;
        state = kShipFlyingIn;
        x = 66;
        y = 93;
        z = 0;
        frame = 1;
        // The items must be dropped before the next line clears the attack level they are counted
        // from.
        DropLostLevels(*this);
        SetWeaponLevel(*this, 0);
      }
      break;
    default:
      break;
  }
  ++age;
}

void PlayerShip::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgHit:
      // Items arrive as hits too. They are taken before the shield and the damage are looked at,
      // so b is never subtracted for an item.
      if (IsItemKind(a)) {
        TakeItem(*this, a);
        return;
      }
      if (testShield.on) {
        ++testShield.hits;
        testShield.damage += b;
        testShield.lastKind = a;
        return;
      }
      hitPoints -= b;
      if (hitPoints > 0) {
        PlayEffect(kEffectCraftDamaged);
        hitFlash = 1;
        return;
      }
      hitPoints = 0;
      Explode(*this);
      return;
    case kMsgActivate: state = kActive; return;
    case kMsgFlyIn: state = kShipFlyingIn; return;
    case kMsgRemove: state = kInactive; return;
    case kMsgSetVelocity:
      vx = a;
      vy = b;
      return;
    case kMsgJitter: {
      // Remainders 0 to 3 become -3, -1, 1 and 3, so there is no zero step on either axis.
      x += 2 * (Random() % 4) - 3;
      y += 2 * (Random() % 4) - 3;
      return;
    }
    default: return;
  }
}

void PlayerShip::Draw() {
  if (state == kActive || state == kShipFlyingIn) {
    // The flash counts from 1 to 11, one step per draw: six white frames and five normal ones,
    // white first and last.
    if (hitFlash != 0) {
      DrawFrame(hitFlash % 2 == 1 ? kDrawWhite : kDrawCopy, frame);
      if (++hitFlash > 11) hitFlash = 0;
      return;
    }
    DrawFrame(kDrawCopy, frame);
  } else if (state == kShipBlinking) {
    DrawFrame(age % 2 == 0 ? kDrawBlend : kDrawCopy, frame);
  }
}

}  // namespace korvane
