// Conduo's save file: whatever the file holds, reading it keeps every table row's name
// within its field, never reads past the text, and what was read writes out and reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "linkpuzzle/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text = conduo::DecodeSaveText({data, size});
  conduo::SaveData save;
  conduo::ResetSaveData(save);
  conduo::ParseSaveText(text, save);
  for (const conduo::ScoreEntry& entry : save.missionScores) {
    if (conduo::NameOf(entry.name).size() > conduo::kNameLength) std::abort();
  }
  std::u16string written = conduo::FormatSaveText(save);
  conduo::SaveData again;
  conduo::ResetSaveData(again);
  conduo::ParseSaveText(written, again);
  if (conduo::FormatSaveText(again) != written) std::abort();
  return 0;
}
