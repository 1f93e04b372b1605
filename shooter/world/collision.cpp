// Who touches whom once a tick: enemies against the player's fire, the super bomb's
// blast, and the craft against enemy fire, items and contact enemies. Each side is told
// by message; what a touch does is each class's own business.
#include <initializer_list>

#include "shooter/shell/play_state.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kBombDamage = 250;
constexpr std::int32_t kBombDamageFrom = 10;  // the bomb hurts on ticks after this one

// Tests `object` against every object of the lists, its own box test deciding, while it
// stays active: a destroyed enemy meets no more shots, a craft just lost no more fire.
void CollideWithLists(GameObject& object, std::initializer_list<GameObject*> lists) {
  for (GameObject* head : lists) {
    for (GameObject* other = head; other != nullptr && object.state == kActive; other = other->next) {
      if (other->state != kActive || !object.Overlaps(*other)) continue;
      object.OnMessage(kMsgHit, other->kind, other->damage);
      other->OnMessage(kMsgWasHit, 0, 0);
    }
  }
}

void CollidePlayer(PlayerShip& craft, GameObject* enemyFire, GameObject* contactEnemies) {
  if (craft.state == kActive) {
    CollideWithLists(craft, {enemyFire, contactEnemies});
  } else if (craft.state == kShipBlinking) {
    // Blinking after re-entry, the craft collects items and passes through the rest.
    for (GameObject* other = enemyFire; other != nullptr; other = other->next) {
      if (!IsItemKind(other->kind) || other->state != kActive || !craft.Overlaps(*other)) continue;
      craft.OnMessage(kMsgHit, other->kind, other->damage);
      other->OnMessage(kMsgWasHit, 0, 0);
    }
  }
}

}  // namespace

void CheckCollisions() {
  if (gPlayView.status != kPlaying) return;
  GameObject* playerFire = GroupList(kGroupPlayerShots);
  for (GameObject* enemy = GroupList(kGroupEnemies); enemy != nullptr; enemy = enemy->next) {
    CollideWithLists(*enemy, {playerFire});
  }
  for (GameObject* enemy = GroupList(kGroupContactEnemies); enemy != nullptr; enemy = enemy->next) {
    CollideWithLists(*enemy, {playerFire});
  }
  if (gPlayerShip.bombTimer > kBombDamageFrom) {
    // The blast hits every enemy whatever its state.
    for (GameObject* enemy = GroupList(kGroupEnemies); enemy != nullptr; enemy = enemy->next) {
      enemy->OnMessage(kMsgHit, 0, kBombDamage);
    }
  }
  // The heads as they are now: an item dropped this tick can be caught at once.
  CollidePlayer(gPlayerShip, GroupList(kGroupEnemyFire), GroupList(kGroupContactEnemies));
}

}  // namespace korvane
