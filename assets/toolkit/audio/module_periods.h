// Pitches as the shooter's module player sees them. The player turns each period it
// loads into an index of its own period table, rounding its logarithm to the nearest
// eighth of a semitone, so every period of its table (and every textbook period) loads
// back to its own note; other players read those periods as the same notes.
#pragma once

namespace toolkit::audio {

// The player's table: 296 periods in eighths of a semitone from 907 (index 0) down to
// 108; index 8 + 8 * n + finetune is note n. Indexes outside 0 .. 295 are clamped.
int PlayerPeriod(int index);

// The note's period at finetune 0 (note 0 .. 35), which the player's loader turns back
// into index 8 + 8 * note.
int NotePeriod(int note);

// The player's loader: the table index for a period read from a module.
int LoadedPeriodIndex(int period);

// Samples per second at which the player steps through a sample for this note.
double PlaybackRate(int note, int finetune = 0);

}  // namespace toolkit::audio
