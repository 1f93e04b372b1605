/*
 * Looks up the WAVE images into `g.sounds`, then turns each request into a thread that takes its
 * id from `g.pendingSound` and plays the image at index id - 1. LoadSounds needs `g.instance` and
 * has to run before the first request, or the thread finds a null image and stays silent.
 */
#include "gallery/shell/game_sound.h"

#include "gallery/shell/gallery_state.h"
#include "handheld/handles.h"
#include "handheld/mmsystem.h"
#include "handheld/resources.h"
#include "handheld/threads.h"

namespace tumbalo {
namespace {
constexpr int kWaveType = 55;
}  // namespace

void (*gSoundRequestWatcher)(int soundId) = nullptr;

void LoadSounds() {
  for (int id = 1; id <= kSoundCount; ++id) {
    const void* image = nullptr;
    if (HRSRC found = FindResourceW(g.instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kWaveType))) {
      if (HGLOBAL loaded = LoadResource(g.instance, found)) image = LockResource(loaded);
    }
    g.sounds[static_cast<std::size_t>(id - 1)] = image;
  }
}

void PlayGameSound(HWND, int soundId) {
  if (g.soundOn == 0) return;
  if (gSoundRequestWatcher != nullptr) gSoundRequestWatcher(soundId);
  // Stored before the thread is created: the thread gets no parameter and learns its id only from
  // here.
  g.pendingSound.Store(soundId);
  HANDLE thread = CreateThread(nullptr, 0, SoundThreadProc, nullptr, 0, nullptr);
  // Closing the handle does not stop the thread; it only gives up a reference nobody waits on.
  if (thread != nullptr) CloseHandle(thread);
}

DWORD SoundThreadProc(LPVOID) {
  // Take leaves 0 behind, so when two quick requests share one slot the second thread gets 0 and
  // returns.
  const int id = g.pendingSound.Take();
  if (id < 1 || id > kSoundCount) return 0;
  const void* image = g.sounds[static_cast<std::size_t>(id - 1)];
  if (image != nullptr) PlaySoundW(static_cast<LPCWSTR>(image), nullptr, SND_MEMORY);
  return 0;
}

}  // namespace tumbalo
