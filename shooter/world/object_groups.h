// The group lists that own every object made during play, the passes the play screen
// runs over them, the release list that deletes objects after the frame is drawn, and
// the depth-sorted drawing.
#pragma once

#include <array>
#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

inline constexpr int kGroupCount = 7;  // 2000 to 2006
inline constexpr int kReleaseListSize = 50;
inline constexpr int kDrawListSize = 1000;

// The head of each group's singly linked list, 2000 first.
extern std::array<GameObject*, kGroupCount> gGroupHeads;

// The list an object of `group` lives in: its own, or 2006 for a group outside 2000 to
// 2006. Adding and removing both go through it, so that no object is ever filed where
// its removal cannot find it.
GameObject*& GroupList(std::int32_t group);

// Pushes the object on the head of its group's list; returns it.
GameObject* AddToGroup(GameObject* object);
// Unlinks the object from its group's list (an object not there is left alone), tells
// its trackers when it has any, and deletes it when `destroy` is set.
void RemoveFromGroup(GameObject* object, bool destroy);
// Sends 1015 to every object that has `removed` as its target, in the lists that may hold
// its trackers.
void NotifyDependants(GameObject* removed);

// Queues the object for deletion at the end of the tick; a full list drops the request.
void QueueRelease(GameObject* object, std::int32_t a, std::int32_t b);
// Unlinks and deletes every queued object, including those queued while it runs.
void FlushReleaseList();
int ReleaseCount();

// Deletes every object of every list and forgets what was queued.
void DestroyAllObjects();
void ClearGroups();

// Move and think over 2002, 2004, 2001, 2003 and 2006, each list from its head.
void MoveAllObjects();
void ThinkAllObjects();
// 2002, 2004 and 2001 sorted far to near, then 2006 and 2003 on top in list order.
void DrawObjects();

}  // namespace korvane
