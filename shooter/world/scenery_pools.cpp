// The scenery pools of every stage, their pictures and their start positions, and the
// passes that move, recycle and draw the current stage's.
#include <array>
#include <memory>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/particles.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/scenery.h"
#include "shooter/world/stage_background.h"

namespace korvane {
namespace {

using handheld::crt::rand;

enum class SceneryClass { kPlain, kLooping, kDrifting, kFullImage };

struct PoolPicture {
  PictureSpec picture;
  std::int32_t boxWidth, boxHeight;
};

// Places object k of pool `pool` of a row at the stage's start, drawing its random
// numbers in the order x, y, z, then the box and the velocity.
using PlaceFn = void (*)(SceneryObject& object, std::size_t pool, std::int32_t k);

// One row: pools of one class and size, set up alike and interleaved by object number.
struct SceneryRow {
  std::int32_t stage;
  SceneryClass kind;
  std::int32_t count;
  std::vector<PoolPicture> pools;
  PlaceFn place;
};

void SetVelocity(SceneryObject& o, std::int32_t vx, std::int32_t vy, std::int32_t vz) {
  o.vx = vx;
  o.vy = vy;
  o.vz = vz;
}

void PlaceCloud(SceneryObject& o, std::size_t /*pool*/, std::int32_t /*k*/) {
  o.x = rand() % 1200 - 500;
  o.y = rand() % 320 - 200;
  o.z = rand() % 13800 + 200;
  o.width = rand() % 110 + 120;
  o.height = rand() % 40 + 76;
  SetVelocity(o, 0, 0, -500);
}

void PlaceRock(SceneryObject& o, std::size_t /*pool*/, std::int32_t /*k*/) {
  o.x = rand() % 1600 - 700;
  o.y = 200;
  o.z = rand() % 13800 + 200;
  SetVelocity(o, 0, 2, -400);
}

void PlaceTower(SceneryObject& o, std::size_t /*pool*/, std::int32_t /*k*/) {
  o.x = rand() % 1600 - 700;
  o.y = 220;
  o.z = rand() % 13800 + 280;
  SetVelocity(o, 0, 1, -300);
}

void PlaceAsteroid(SceneryObject& o, std::size_t /*pool*/, std::int32_t /*k*/) {
  o.x = rand() % 1200 - 500;
  o.y = rand() % 620 - 200;
  o.z = rand() % 13800 + 200;
  SetVelocity(o, 0, 0, -(rand() % 400) - 150);
}

void PlaceCapitalShip(SceneryObject& o, std::size_t /*pool*/, std::int32_t /*k*/) {
  o.x = 4200;
  o.y = 350;
  o.z = 7000;
  SetVelocity(o, -7, 0, 0);
}

// The far shapes by the giant drift slowly left, each pool in its own stretch of sky.
void PlaceFarShape(SceneryObject& o, std::size_t pool, std::int32_t /*k*/) {
  switch (pool) {
    case 0: o.x = rand() % 3200 + 1100; break;
    case 1: o.x = rand() % 2500; break;
    case 2: o.x = rand() % 3200 + 1100; break;
    default: o.x = rand() % 2200 - 800; break;
  }
  o.y = rand() % 3620 - 1700;
  constexpr std::array<std::int32_t, 4> kNearest = {6200, 4200, 5200, 3200};
  o.z = rand() % 4600 + kNearest[pool % 4];
  SetVelocity(o, -1 - rand() % (pool % 2 == 0 ? 4 : 3), 0, 0);
}

// The corridor's four sides keep their screen place, frame behind frame.
void PlaceCorridorFrame(SceneryObject& o, std::size_t pool, std::int32_t k) {
  constexpr std::array<std::array<std::int32_t, 2>, 4> kCorners = {{{-25, -2}, {171, 17}, {51, 222}, {-44, 107}}};
  o.x = kCorners[pool % 4][0];
  o.y = kCorners[pool % 4][1];
  o.z = 1200 + 1700 * k;
  SetVelocity(o, 0, 0, -300);
}

constexpr PoolPicture Same(std::int32_t id, std::int32_t w, std::int32_t h, std::int32_t scale) {
  return {{id, w, h}, w * scale, h * scale};
}

const std::vector<SceneryRow>& Rows() {
  static const std::vector<SceneryRow> rows = {
      {0, SceneryClass::kFullImage, 20, {{{529, 80, 76}, 0, 0}}, PlaceCloud},
      {1,
       SceneryClass::kPlain,
       10,
       {Same(488, 60, 36, 2), Same(489, 88, 62, 2), Same(490, 64, 44, 2), Same(487, 100, 60, 2)},
       PlaceRock},
      {2,
       SceneryClass::kPlain,
       10,
       {{{497, 36, 79}, 132, 158}, {{493, 40, 80}, 160, 200}, {{494, 36, 80}, 152, 160}},
       PlaceTower},
      {4,
       SceneryClass::kDrifting,
       10,
       {Same(495, 44, 39, 2), Same(496, 44, 28, 2), Same(492, 44, 33, 2), Same(503, 40, 40, 2)},
       PlaceAsteroid},
      {5,
       SceneryClass::kDrifting,
       5,
       {Same(509, 52, 54, 2), Same(505, 52, 54, 2), Same(506, 52, 54, 2), Same(507, 52, 54, 2)},
       PlaceAsteroid},
      {5, SceneryClass::kDrifting, 1, {Same(499, 252, 117, 4)}, PlaceCapitalShip},
      {5,
       SceneryClass::kPlain,
       3,
       {Same(500, 88, 34, 8), Same(501, 56, 19, 8), Same(502, 84, 18, 8), Same(498, 20, 8, 8)},
       PlaceFarShape},
      {6,
       SceneryClass::kLooping,
       6,
       {Same(508, 196, 109, 1), Same(504, 116, 205, 1), Same(516, 216, 100, 1), Same(512, 96, 196, 1)},
       PlaceCorridorFrame},
  };
  return rows;
}

// The stage by Jupiter draws its big ship, then the far shapes, then the moons.
constexpr std::int32_t kJupiterStage = 5;
constexpr std::array<std::size_t, 3> kJupiterDrawRows = {1, 2, 0};

std::unique_ptr<SceneryObject> Make(SceneryClass kind) {
  switch (kind) {
    case SceneryClass::kLooping: return std::make_unique<LoopingScenery>();
    case SceneryClass::kDrifting: return std::make_unique<DriftingScenery>();
    case SceneryClass::kFullImage: return std::make_unique<FullImageScenery>();
    default: return std::make_unique<SceneryObject>();
  }
}

// The objects of every pool, made once: objects[row][pool][k].
using RowObjects = std::vector<std::vector<std::unique_ptr<SceneryObject>>>;
std::vector<RowObjects>& Objects() {
  static std::vector<RowObjects> objects = [] {
    std::vector<RowObjects> made;
    for (const SceneryRow& row : Rows()) {
      RowObjects pools(row.pools.size());
      for (auto& pool : pools) {
        for (std::int32_t k = 0; k < row.count; ++k) pool.push_back(Make(row.kind));
      }
      made.push_back(std::move(pools));
    }
    return made;
  }();
  return objects;
}

// The stage's rows, by index into Rows(), in table order.
std::vector<std::size_t> RowsOf(std::int32_t stage) {
  std::vector<std::size_t> found;
  for (std::size_t r = 0; r < Rows().size(); ++r) {
    if (Rows()[r].stage == stage) found.push_back(r);
  }
  return found;
}

void Interleave(std::size_t r, std::vector<SceneryObject*>& out) {
  const RowObjects& pools = Objects()[r];
  for (std::int32_t k = 0; k < Rows()[r].count; ++k) {
    for (const auto& pool : pools) out.push_back(pool[static_cast<std::size_t>(k)].get());
  }
}

}  // namespace

namespace {

// The two orders of a stage, built once (the pools never change).
std::vector<SceneryObject*> BuildOrder(std::int32_t stageIndex, bool forDrawing) {
  const std::vector<std::size_t> rows = RowsOf(stageIndex);
  std::vector<SceneryObject*> objects;
  if (forDrawing && stageIndex == kJupiterStage) {
    for (std::size_t i : kJupiterDrawRows) {
      if (i < rows.size()) Interleave(rows[i], objects);
    }
  } else {
    for (std::size_t r : rows) Interleave(r, objects);
  }
  return objects;
}

constexpr std::int32_t kStages = 8;

const std::vector<SceneryObject*>& Order(std::int32_t stageIndex, bool forDrawing) {
  static const auto orders = [] {
    std::array<std::array<std::vector<SceneryObject*>, 2>, kStages> built;
    for (std::int32_t s = 0; s < kStages; ++s) {
      built[static_cast<std::size_t>(s)] = {BuildOrder(s, false), BuildOrder(s, true)};
    }
    return built;
  }();
  static const std::vector<SceneryObject*> kNone;
  if (stageIndex < 0 || stageIndex >= kStages) return kNone;
  return orders[static_cast<std::size_t>(stageIndex)][forDrawing ? 1 : 0];
}

}  // namespace

const std::vector<SceneryObject*>& StageScenery(std::int32_t stageIndex) { return Order(stageIndex, false); }

const std::vector<SceneryObject*>& StageSceneryDrawOrder(std::int32_t stageIndex) { return Order(stageIndex, true); }

// Every pool forgets its picture (the screen's pool has just been freed); the stage's own
// pools get theirs decoded into new buffers. A picture that cannot be loaded leaves its
// pool without pixels, so it draws nothing rather than black boxes.
void LoadSceneryPictures(std::int32_t stageIndex) {
  for (std::size_t r = 0; r < Rows().size(); ++r) {
    const SceneryRow& row = Rows()[r];
    for (std::size_t p = 0; p < row.pools.size(); ++p) {
      const PictureSpec& spec = row.pools[p].picture;
      std::uint16_t* pixels = nullptr;
      if (row.stage == stageIndex) {
        pixels = AllocPictureBuffer(static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(spec.height));
        if (pixels != nullptr && !LoadPictureResource(gInstance, spec.id, pixels, spec.width, spec.height)) {
          pixels = nullptr;
        }
      }
      for (auto& object : Objects()[r][p]) {
        object->frameWidth = 0;
        object->frameHeight = 0;
        object->frameCount = 0;
        if (pixels != nullptr) {
          object->SetImage(pixels, 0, 0, spec.width, spec.height);
        } else {
          object->image = {};
        }
        object->SetSurface(gBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
      }
    }
  }
}

void SetUpScenery() {
  const std::int32_t stage = gGameProgress.stageIndex;
  SetUpParticles();
  ResetShaftScroll();
  for (std::size_t r : RowsOf(stage)) {
    const SceneryRow& row = Rows()[r];
    for (std::size_t p = 0; p < row.pools.size(); ++p) {
      for (auto& object : Objects()[r][p]) {
        const std::int32_t k = static_cast<std::int32_t>(&object - Objects()[r][p].data());
        object->width = row.pools[p].boxWidth;
        object->height = row.pools[p].boxHeight;
        row.place(*object, p, k);
        object->depth = kSceneryNearest;
        object->OnMessage(kMsgActivate, 0, 0);
      }
    }
  }
}

void MoveScenery() {
  for (SceneryObject* object : StageScenery(gGameProgress.stageIndex)) object->Move();
}

void ThinkScenery() {
  for (SceneryObject* object : StageScenery(gGameProgress.stageIndex)) object->Think();
}

void DrawScenery() {
  for (SceneryObject* object : StageSceneryDrawOrder(gGameProgress.stageIndex)) object->Draw();
}

}  // namespace korvane
