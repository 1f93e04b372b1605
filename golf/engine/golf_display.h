// GolfDisplay: the golf program's one display and render context. On top of the screen
// side (display_surface.h) and the 3-D renderer (golf_renderer.h) it holds the picture
// pack and its lookups, the 2-D picture drawers, the digit pictures, the text output and
// the nine sound cues.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "golf/engine/golf_renderer.h"
#include "golf/engine/txr_picture.h"

namespace teevale2 {

// Ends the program (a picture missing from the pack). std::exit by default; tests put a
// function here that throws, so that they can watch it happen.
using ProgramEnd = void (*)(int code);
extern ProgramEnd endProgram;

inline constexpr int kPackResourceId = 110;   // FILE "menu"
inline constexpr int kFirstCueWave = 210;
inline constexpr int kCueCount = 9;

// Sound cues by what happens.
enum SoundCue : int {
  kCueBunker = 0,
  kCueWaterShot = 1,
  kCueHoled = 2,
  kCuePutt = 3,
  kCueLongShot = 4,
  kCueTree = 5,
  kCueWater = 6,
  kCueWood = 7,
  kCueIron = 8,
};

// The data of a "FILE" resource (`size` set to its length); null when there is none.
const std::uint8_t* LoadFileResource(HMODULE module, int id, std::size_t* size);
// The data of a "WAVE" resource of the program; null when there is none.
const std::uint8_t* LoadSoundResource(int id);
// The picture pack: "menu" is FILE 110 ("terrain" would be 111, which is not shipped).
const std::uint8_t* LoadPackResource(const char* name, std::size_t* size);

// Widens an 8-bit string to UTF-16, terminator included.
void AsciiToWide(WCHAR* destination, const char* text);
// A '-' for negative values, then the digits without leading zeros, then the terminator.
// The buffer needs room for 12 characters (any int32).
void IntToText(WCHAR* buffer, int value);
inline constexpr int kIntTextRoom = 12;

// An entry of the picture pack's directory.
struct PackEntry {
  std::string name;    // up to its NUL, at most 60 characters
  bool valid = false;  // the record lies inside the pack and its sizes are usable
  TxrPicture picture;
};

// Reads a pack's directory (610 entries, or none when the pack is shorter than the
// directory); the pictures point into `pack`.
std::vector<PackEntry> ReadPackDirectory(const std::uint8_t* pack, std::size_t size);

class GolfDisplay : public GolfRenderer {
 public:
  GolfDisplay(HWND window, HMODULE module);

  // --- The picture pack ---
  void OpenPicturePack();
  // The picture of that name (compared without regard to case). A missing name writes
  // "file <name> not found" to "texture.exl" and ends the program with code -1.
  const TxrPicture* FindPicture(const char* name);

  // --- 2-D drawers: (dx, dy) plus the picture's own position, panel-mapped ---
  void DrawPicture(int dx, int dy, const TxrPicture* picture);
  void DrawPictureRle(int dx, int dy, const TxrPicture* picture);
  void DrawPictureBlend(int dx, int dy, const TxrPicture* picture);
  // Scaled by `scale` with a depth test against the z-buffer; 1 when a pixel was written
  // or the picture lies wholly outside the viewport, else 0.
  int DrawSprite(int x, int y, const TxrPicture* picture, float scale, float inverseDepth);
  int HitPicture(int x, int y, const TxrPicture* picture) const;
  int HitPictureAt(int x, int y, int dx, int dy, const TxrPicture* picture) const;
  void PutPixel(int x, int y, std::uint16_t colour);
  void DrawLine2D(int x0, int y0, int x1, int y1, std::uint16_t colour);
  // The line between two model points, transformed with the float path; nothing when
  // either lies nearer than the near plane.
  void DrawLine3D(const Vec3& a, const Vec3& b, std::uint16_t colour);

  // --- Digits ---
  void CutDigitStrip(TxrPicture* table, const TxrPicture* strip, int count);
  // The last `digits` decimal digits of `value`, leading zeros blank; placeholders
  // ("lettnum.txr") instead while the placeholder mode is on.
  void DrawNumber(int x, int y, int value, int digits, int font);

  // --- Text ---
  void SetTextBox(int x, int y, int width, int height);
  void WriteText(int x, int y, const WCHAR* text);
  void SetTextInk(COLORREF colour);

  // --- Sounds ---
  void LoadDigitsAndSounds();
  void PlayCue(int cue);

  std::vector<PackEntry> packDirectory;

  TxrPicture digits[30];
  const TxrPicture* placeholder = nullptr;  // "lettnum.txr"
  const std::uint8_t* sounds[kCueCount] = {};
  std::int32_t soundOn = 1;

 private:
  std::vector<std::uint8_t> digitPixels_[30];
};

}  // namespace teevale2
