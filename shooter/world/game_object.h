// The root of everything that moves or can be hit during play. Objects made during play
// live on the heap in one of the group lists (object_groups.h); the craft, its thruster
// glows and the scenery are static objects outside them. Objects never delete
// themselves: they deactivate and queue themselves for release, and talk to one another
// only through OnMessage.
#pragma once

#include <cstdint>

namespace korvane {

// The kinds SpawnObject makes.
inline constexpr std::int32_t kFirstKind = 30000;
inline constexpr std::int32_t kLastKind = 30062;

enum ObjectGroup : std::int32_t {
  kGroupNone = 2000,
  kGroupPlayerShots = 2001,   // the player's shots, lasers and missiles
  kGroupEnemies = 2002,       // script-driven enemies and bosses
  kGroupEnemyFire = 2003,     // enemy shots and missiles, harmful explosions, items
  kGroupContactEnemies = 2004,  // enemies that also hurt on contact
  kGroupUnused = 2005,
  kGroupEffects = 2006,       // explosions, sparks, spawned glows
};

enum ObjectMessage : std::int32_t {
  kMsgHit = 1000,          // a = the other's kind, b = its damage
  kMsgWasHit = 1001,
  kMsgActivate = 1002,
  kMsgFlyIn = 1003,
  kMsgRemove = 1004,
  kMsgSetVelocity = 1005,  // a = vx, b = vy
  kMsgJitter = 1012,
  kMsgStopHoming = 1013,
  kMsgTargetGone = 1015,
};

enum ObjectState : std::int32_t { kInactive = 0, kActive = 10 };

// What DrawFrame writes where the source is not the key colour.
enum DrawMode : std::int32_t { kDrawCopy = 0, kDrawBlend = 1, kDrawWhite = 100 };

inline constexpr std::uint16_t kRedSilhouette = 0xE000;

// A picture an object draws from or into: pixels row-major, `width` pixels a row.
struct PictureRef {
  const std::uint16_t* pixels = nullptr;
  std::int32_t x = 0;  // kept, not used for drawing
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Screen position of a point at `depth` through the play view: vanish + focal x
// (p - vanish) / depth, truncating toward zero; a depth of 0 gives 0.
std::int32_t ProjectX(std::int32_t x, std::int32_t depth);
std::int32_t ProjectY(std::int32_t y, std::int32_t depth);

class GameObject {
 public:
  GameObject() = default;
  // Objects are deleted through this class, so the destructor is virtual.
  virtual ~GameObject() = default;

  // The five operations, in the order every class lays them out.
  virtual void Move() {}
  // True when the inclusive boxes of the two objects meet on all three axes.
  virtual bool Overlaps(const GameObject& other) const;
  virtual void Think() { ++age; }
  // 1001 and 1004 deactivate the object and queue it for release, once.
  virtual void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b);
  virtual void Draw() {}

  // The source picture; frame width and height default to the picture's, and one frame.
  void SetImage(const std::uint16_t* pixels, std::int32_t imageX, std::int32_t imageY, std::int32_t w,
                std::int32_t h);
  // The picture drawn into: the back buffer, 240 x 320, in play.
  void SetSurface(std::uint16_t* pixels, std::int32_t surfaceX, std::int32_t surfaceY, std::int32_t w,
                  std::int32_t h);

  // Frame n scaled into the projected box, pixels of the key colour left out.
  void DrawFrame(std::int32_t mode, std::int32_t n) const;
  // As DrawFrame with the whole picture as the source.
  void DrawImage(std::int32_t mode) const;
  // Frame n's shape in red (the boss damage flash).
  void DrawRedSilhouette(std::int32_t n) const;

  GameObject* next = nullptr;
  std::int32_t kind = 0;
  std::int32_t x = 0, y = 0, z = 0;
  std::int32_t width = 0, height = 0, depth = 0;
  std::int32_t ownedFlag = 0;  // non-zero: owned outside the lists, never released
  std::int32_t group = 0;
  std::int32_t vx = 0, vy = 0, vz = 0;
  std::int32_t mirrorX = 0, mirrorY = 0;
  std::int32_t damage = 0;
  std::int32_t hitPoints = 0;
  std::int32_t state = kInactive;
  std::int32_t insetX = 0, insetY = 0, insetZ = 0;
  std::int32_t age = 0;
  std::int32_t dependants = 0;  // non-zero: some object may be tracking this one
  std::int32_t tracking = 0;
  GameObject* target = nullptr;
  std::int32_t released = 0;
  PictureRef image;
  std::uint16_t* surfacePixels = nullptr;
  PictureRef surface;
  std::int32_t frameWidth = 0, frameHeight = 0;
  std::int32_t frame = 0;
  std::int32_t frameCount = 0;
  std::uint16_t keyColour = 0;

 private:
  // The scaled draw of the source rectangle starting at column sourceX, `sourceWidth` wide.
  void DrawScaled(std::int32_t mode, std::int32_t sourceX, std::int32_t sourceWidth, std::int32_t sourceHeight,
                  std::uint16_t colour) const;
};

}  // namespace korvane
