/*
 * Finds pictures and sounds in the program's resources and draws numbers from digit pictures. The
 * pack directory has to be read first, because the digit strips and the placeholder are looked up
 * in it. Pack pictures and sounds point into resource memory, while the cut digits have their
 * pixels copied into digitPixels_.
 */
#include "golf/engine/golf_display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace teevale2 {

namespace {

[[noreturn]] void ExitProgram(int code) { std::exit(code); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds case for A to Z only. The test inside the loop stops at a shorter b and the last one
// refuses a longer b, so "ab" matches neither "a" nor "abc".
bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || Lower(a[i]) != Lower(b[i])) return false;
  }
  return b[i] == '\0';
}

// The result points into resource memory, which the caller must not free. When the resource is
// missing, size is left untouched, so callers should set it beforehand, as OpenPicturePack does.
const std::uint8_t* LoadTyped(HMODULE module, LPCWSTR type, int id, std::size_t* size) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCE(id), type);
  if (found == nullptr) return nullptr;
  if (size != nullptr) *size = SizeofResource(module, found);
  return static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
}

}  // namespace

ProgramEnd endProgram = ExitProgram;

const std::uint8_t* LoadFileResource(HMODULE module, int id, std::size_t* size) {
  return LoadTyped(module, u"FILE", id, size);
}

const std::uint8_t* LoadSoundResource(int id) { return LoadTyped(nullptr, u"WAVE", id, nullptr); }

const std::uint8_t* LoadPackResource(const char* name, std::size_t* size) {
  int id = std::strcmp(name, "menu") == 0 ? kPackResourceId : kPackResourceId + 1;
  return LoadFileResource(nullptr, id, size);
}

GolfDisplay::GolfDisplay(HWND window, HMODULE module) : GolfRenderer(window, module) {
  OpenPicturePack();
  LoadDigitsAndSounds();
  landscape = 0;
  panelXShift = 0;
  panelYShift = 0;
  placeholderMode = 0;
  soundOn = 1;
}

// An entry whose name runs to the end of its 60 bytes keeps all 60; an entry whose record
// does not fit in the pack (or has unusable sizes) is kept as invalid, so that looking it
// up ends the program as for a missing name.
std::vector<PackEntry> ReadPackDirectory(const std::uint8_t* pack, std::size_t size) {
  std::vector<PackEntry> directory;
  if (pack == nullptr || size < static_cast<std::size_t>(kPackDirectoryBytes)) return directory;
  // Record offsets count from the end of the directory, not from the start of the pack, so they
  // are checked against dataSize.
  const std::uint8_t* data = pack + kPackDirectoryBytes;
  std::size_t dataSize = size - kPackDirectoryBytes;
  directory.resize(kPackEntries);
  for (int i = 0; i < kPackEntries; ++i) {
    const std::uint8_t* entry = pack + i * kPackEntryBytes;
    PackEntry& out = directory[static_cast<std::size_t>(i)];
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kPackNameBytes) && entry[length] != 0) ++length;
    out.name.assign(reinterpret_cast<const char*>(entry), length);
    std::int32_t offset = ReadLe32(entry + kPackNameBytes);
    if (offset < 0 || static_cast<std::size_t>(offset) >= dataSize) continue;
    std::optional<TxrPicture> picture = ReadTxrPicture({data + offset, dataSize - static_cast<std::size_t>(offset)});
    if (!picture) continue;
    out.picture = *picture;
    out.valid = true;
  }
  return directory;
}

void GolfDisplay::OpenPicturePack() {
  std::size_t size = 0;
  const std::uint8_t* pack = LoadPackResource("menu", &size);
  packDirectory = ReadPackDirectory(pack, size);
}

const TxrPicture* GolfDisplay::FindPicture(const char* name) {
  for (const PackEntry& entry : packDirectory) {
    // The first match wins if a name occurs twice. The pointer leads into packDirectory, so
    // reading the pack again would leave it dangling.
    if (entry.valid && SameName(entry.name, name)) return &entry.picture;
  }
  if (std::FILE* log = handheld::crt::fopen("texture.exl", "wt")) {
    std::fprintf(log, "file %s not found\n", name);
    std::fclose(log);
  }
  // The default never comes back; null is returned only if a replacement function returns.
  endProgram(-1);
  return nullptr;
}

// Digit d of a strip of `count` equal digits takes columns d x w to d x w + w - 1. The
// pictures keep their pixels in the display (the table is the display's digit table).
void GolfDisplay::CutDigitStrip(TxrPicture* table, const TxrPicture* strip, int count) {
  // Whole division drops spare columns at the right: a strip 83 wide with 10 digits gives a width
  // of 8, and digit 3 starts at column 24.
  int width = strip->width / count;
  bool readable = strip->HasPlainPixels();
  for (int d = 0; d < count; ++d) {
    // The distance from the start of digits picks the pixel store, so table must point into that
    // array: digit 4 of the second font uses slot 14.
    std::size_t slot = static_cast<std::size_t>(table - digits) + static_cast<std::size_t>(d);
    std::vector<std::uint8_t>& store = digitPixels_[slot];
    // Sets the final size before data() is taken below; resizing the store later would break the
    // digit's pixel pointer. The zeros remain if the strip's pixels cannot be read.
    store.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(strip->height), 0);
    for (int row = 0; readable && row < strip->height; ++row) {
      for (int column = 0; column < width; ++column) {
        store[static_cast<std::size_t>(row * width + column)] = strip->pixels[row * strip->stride + d * width + column];
      }
    }
    TxrPicture& digit = table[d];
    digit.x = 0;
    digit.y = 0;
    digit.width = width;
    digit.height = strip->height;
    digit.stride = width;
    digit.palette = strip->palette;
    digit.pixels = store.data();
    digit.pixelBytes = store.size();
  }
}

void GolfDisplay::LoadDigitsAndSounds() {
  const char* strips[3] = {"num_w.txr", "num_y.txr", "num_small.txr"};
  // Font f takes slots f x 10 to f x 10 + 9, the layout DrawNumber relies on.
  for (int font = 0; font < 3; ++font) CutDigitStrip(&digits[font * 10], FindPicture(strips[font]), 10);
  placeholder = FindPicture("lettnum.txr");
  for (int i = 0; i < kCueCount; ++i) sounds[i] = LoadSoundResource(kFirstCueWave + i);
}

void GolfDisplay::PlayCue(int cue) {
  if (soundOn != 1 || cue < 0 || cue >= kCueCount) return;
  // SND_MEMORY makes the first argument the sound data itself, hence the cast. SND_ASYNC returns
  // at once, so the data has to stay in memory while it plays.
  sndPlaySoundW(reinterpret_cast<LPCWSTR>(sounds[cue]), SND_MEMORY | SND_ASYNC);
}

void GolfDisplay::DrawNumber(int x, int y, int value, int digitCount, int font) {
  if (placeholderMode) {
    for (int j = 0; j < digitCount; ++j) DrawPicture(x + j * placeholder->width, y, placeholder);
    return;
  }
  if (font < 0 || font > 2 || digitCount <= 0) return;
  if (value < 0) value = 0;  // negative values have no digits to show
  // Keeps the last digitCount digits: 12345 in 3 digits gives 12345 % 1000 = 345. The loop stops
  // at 10^10, beyond any 32-bit value, so a large digitCount cannot overflow.
  long long power = 1;
  for (int i = 0; i < digitCount && power <= 1000000000LL; ++i) power *= 10;
  long long rest = value % power;
  bool drawn = false;
  for (int j = 0; j < digitCount; ++j) {
    long long place = 1;
    for (int k = 0; k < digitCount - 1 - j && place <= 1000000000LL; ++k) place *= 10;
    int digit = static_cast<int>((rest / place) % 10);
    // Leading zeros are not drawn but keep their columns: 7 in 3 digits appears in the third
    // place. The last digit is always drawn, so 0 shows as a single 0.
    if (digit != 0 || drawn || j == digitCount - 1) {
      drawn = true;
      const TxrPicture& picture = digits[font * 10 + digit];
      int advance = picture.width + (font == 2 ? 1 : 0);
      DrawPicture(x + j * advance, y, &picture);
    }
  }
}

}  // namespace teevale2
