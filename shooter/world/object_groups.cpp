/*
 * Keeps play objects in singly linked lists threaded through their own next pointers, one list per
 * group, and runs the passes over them. Adding and removing both find the list from the object's
 * group field, so that field must not change while the object is linked. Deletion during a tick
 * goes through a fixed-size queue, and removal tells the trackers to drop their target before the
 * memory goes.
 */
#include "shooter/world/object_groups.h"

#include <algorithm>

namespace korvane {

std::array<GameObject*, kGroupCount> gGroupHeads{};

namespace {

struct ReleaseEntry {
  GameObject* object;
  std::int32_t a, b;  // kept with the request; nothing reads them
};

std::array<ReleaseEntry, kReleaseListSize> releaseList{};
int releaseCount = 0;

std::array<GameObject*, kDrawListSize> drawList{};
int drawCount = 0;

// Groups 2000 and 2005 are in none of these tables, so their objects are neither moved nor drawn,
// though DestroyAllObjects still deletes them.
constexpr std::int32_t kPassOrder[] = {kGroupEnemies, kGroupContactEnemies, kGroupPlayerShots, kGroupEnemyFire,
                                       kGroupEffects};
constexpr std::int32_t kSortedGroups[] = {kGroupEnemies, kGroupContactEnemies, kGroupPlayerShots};
constexpr std::int32_t kOverlayGroups[] = {kGroupEffects, kGroupEnemyFire};

// Where the trackers of an object of each group may be found.
constexpr std::int32_t kTrackersOfPlayerSide[] = {kGroupEnemies, kGroupEnemyFire, kGroupEffects};
constexpr std::int32_t kTrackersOfEnemySide[] = {kGroupPlayerShots, kGroupEffects};

// The next pointer is read after the action returns, so an action must not unlink or delete its
// object. An object pushed on the head of the same list meanwhile is first visited in a later
// pass.
template <typename Action>
void ForEachIn(std::int32_t group, Action action) {
  for (GameObject* object = GroupList(group); object != nullptr; object = object->next) action(*object);
}

void SendTargetGone(std::int32_t group, GameObject* removed) {
  ForEachIn(group, [removed](GameObject& object) {
    if (object.target != removed) return;
    object.OnMessage(kMsgTargetGone, 0, 0);
    // The removed object is about to be deleted: nothing may keep pointing at it.
    if (object.target == removed) object.target = nullptr;
  });
}

}  // namespace

GameObject*& GroupList(std::int32_t group) {
  if (group < kGroupNone || group > kGroupEffects) return gGroupHeads[kGroupEffects - kGroupNone];
  return gGroupHeads[static_cast<std::size_t>(group - kGroupNone)];
}

GameObject* AddToGroup(GameObject* object) {
  GameObject*& head = GroupList(object->group);
  object->next = head;
  head = object;
  return object;
}

void RemoveFromGroup(GameObject* object, bool destroy) {
  // link points at the pointer that leads to the current node, first the head and then each next,
  // so unlinking the first object needs no special case.
  GameObject** link = &GroupList(object->group);
  while (*link != nullptr && *link != object) link = &(*link)->next;
  if (*link == nullptr) return;
  *link = object->next;
  object->next = nullptr;
  if (object->dependants != 0) NotifyDependants(object);
  if (destroy) delete object;
}

void NotifyDependants(GameObject* removed) {
  switch (removed->group) {
    case kGroupNone:
    case kGroupPlayerShots:
      for (std::int32_t group : kTrackersOfPlayerSide) SendTargetGone(group, removed);
      break;
    case kGroupEnemies:
    case kGroupEnemyFire:
    case kGroupContactEnemies:
      for (std::int32_t group : kTrackersOfEnemySide) SendTargetGone(group, removed);
      break;
    default:
      break;
  }
}

void QueueRelease(GameObject* object, std::int32_t a, std::int32_t b) {
  if (releaseCount >= kReleaseListSize) return;
  releaseList[static_cast<std::size_t>(releaseCount++)] = {object, a, b};
}

void FlushReleaseList() {
  // The count is read again on every step: removing an object can release its trackers
  // (a glow told that its enemy is gone), and they go in this same flush.
  for (int i = 0; i < releaseCount; ++i) {
    ReleaseEntry& entry = releaseList[static_cast<std::size_t>(i)];
    GameObject* object = entry.object;
    // The pointer was copied out first because entry refers to the slot itself.
    entry = {};
    RemoveFromGroup(object, true);
  }
  // Reset only now, so requests made during the flush take fresh slots and count toward the same
  // limit of 50.
  releaseCount = 0;
}

int ReleaseCount() { return releaseCount; }

void DestroyAllObjects() {
  for (GameObject*& head : gGroupHeads) {
    GameObject* object = head;
    while (object != nullptr) {
      // Read before the delete, which frees the node that holds it.
      GameObject* next = object->next;
      delete object;
      object = next;
    }
  }
  ClearGroups();
  releaseList.fill({});
  releaseCount = 0;
}

void ClearGroups() { gGroupHeads.fill(nullptr); }

void MoveAllObjects() {
  for (std::int32_t group : kPassOrder) ForEachIn(group, [](GameObject& object) { object.Move(); });
}

void ThinkAllObjects() {
  for (std::int32_t group : kPassOrder) ForEachIn(group, [](GameObject& object) { object.Think(); });
}

void DrawObjects() {
  drawCount = 0;
  for (std::int32_t group : kSortedGroups) {
    ForEachIn(group, [](GameObject& object) {
      // More than the list holds are left undrawn this tick; play never comes near it.
      if (drawCount < kDrawListSize) drawList[static_cast<std::size_t>(drawCount++)] = &object;
    });
  }
  // Depths 300, 900 and 600 are drawn as 900, 600, 300, so nearer objects cover farther ones. The
  // sort is not stable: objects at equal depth have no fixed order.
  std::sort(drawList.begin(), drawList.begin() + drawCount,
            [](const GameObject* a, const GameObject* b) { return a->z > b->z; });
  for (int i = 0; i < drawCount; ++i) drawList[static_cast<std::size_t>(i)]->Draw();
  for (std::int32_t group : kOverlayGroups) ForEachIn(group, [](GameObject& object) { object.Draw(); });
}

}  // namespace korvane
