/*
 * Plays a WAVE resource of the game's module through PlaySoundW without making the caller wait.
 */
#include "linkpuzzle/sound.h"

#include "handheld/mmsystem.h"
#include "linkpuzzle/shell_handles.h"

namespace conduo {

void PlayWave(int waveId, bool noStop) {
  DWORD flags = SND_RESOURCE | SND_ASYNC | (noStop ? SND_NOSTOP : 0u);
  PlaySoundW(MAKEINTRESOURCEW(waveId), gameInstance, flags);
}

}  // namespace conduo
