// The three settings in the registry (key "Software\Marnix\Tumbalo" of the current user:
// "Level" 1 to 3, "Sound" 0 on / 1 off, "RPosition" reload corner 1 to 4).
#pragma once

namespace tumbalo {

// Registry -> g.level, g.soundOn, g.reloadCorner and the options' working copy. Each value
// is read on its own; one that is missing, not a 4-byte number or out of its range takes
// its default (2, 0, 2), and then the three are written back.
// (Declared for the shell in front_end_links.h.)
void ReadSettings();
// The options' working copy -> registry; then g.level and g.soundOn from it.
void WriteSettings();

}  // namespace tumbalo
