// The gallery's sounds: each request starts a short-lived thread that plays one WAVE
// image from memory, synchronously, with the handheld's one voice. The id travels in
// `g.pendingSound`; a request made before the previous thread took its id replaces it,
// so only the latest of two quick requests is heard.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

// Finds the 13 WAVE images (numbered type 55, ids 1 to 13); a missing one stays null.
void LoadSounds();
// Plays `soundId` when sound is on; returns at once.
void PlayGameSound(HWND window, int soundId);
DWORD SoundThreadProc(LPVOID parameter);

// Called with every sound that PlayGameSound starts, when set. The sound threads run in
// real time, so under a virtual clock two quick requests may reach the voice as one;
// tests that follow a scene's sounds watch the requests here instead.
extern void (*gSoundRequestWatcher)(int soundId);

}  // namespace tumbalo
