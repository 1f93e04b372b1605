// The game's sounds: WAVE resources played on the one voice of PlaySoundW.
#pragma once

namespace conduo {

// Sounds of the screens around play (the rules name theirs in play_painter.h).
enum FrontEndSound : int {
  SoundTitle = 105,
  SoundBestScores = 114,
  SoundMissionComplete = 125,
  SoundIntro = 155,
  SoundSelectionMoved = 230,
  SoundChoiceMade = 231,
};

// Asynchronous; a new sound cuts the one playing, unless `noStop` asks to leave a
// playing sound alone (the menus and the result lines).
void PlayWave(int waveId, bool noStop = false);

}  // namespace conduo
