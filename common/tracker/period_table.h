// Pitch tables of tracker modules, as the shooter's module player plays them and the asset
// toolkit writes them: periods in eighths of a semitone, the conversion of a module's periods
// to table indexes, and the half sine of vibrato and tremolo.
#pragma once

#include <array>
#include <cstdint>

namespace tracker {

inline constexpr int kPeriodCount = 296;

// Entry i is the period of the pitch (i - 8) eighths of a semitone above period 856, so a
// note n semitones above C-1 with finetune f sits at 8 + 8 n + f: 907 (C-1, finetune -8)
// down to 108 (B-3, finetune +7).
extern const std::array<std::int32_t, kPeriodCount> PeriodTable;

// The table entry for any index, the index limited to the table.
std::int32_t PeriodAt(int index);

// The finetune-0 index of a period read from a module: -1 for 0 (no note). Rounds to the
// nearest eighth of a semitone, so every period of the table, and every classic period,
// gives its own note back; periods below the table's lowest note give index 0.
int NoteFromPeriod(int period);

// The player's clock: a period p plays a sample at kPeriodClock / p bytes a second.
inline constexpr float kPeriodClock = 3579545.25f;

// Sample bytes a second for a period; 0 (silent) for periods below 1, which slides and
// vibrato can reach.
float FrequencyOfPeriod(int period);

// Half a sine period scaled to 255; the second half of the wave is the same with the sign
// flipped.
inline constexpr std::array<std::uint8_t, 32> VibratoWave = {
    0,   24,  49,  74,  97,  120, 141, 161, 180, 197, 212, 224, 235, 244, 250, 253,
    255, 253, 250, 244, 235, 224, 212, 197, 180, 161, 141, 120, 97,  74,  49,  24};

}  // namespace tracker
