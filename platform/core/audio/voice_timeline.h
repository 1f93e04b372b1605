// The one voice in real time, placed on the output's timeline (see OutputClock): each sound
// or stop asked for is an entry that starts at its place and cuts whatever plays there. The
// game sees the voice as it does in virtual time: a sound plays for its length from the
// moment it was asked for, on the game's clock. The output hears the same, a fixed latency
// later, with one exception that keeps back-to-back sounds seamless: a sound asked for once
// the one before has ended on the game's clock, while that one's last frames are not yet out
// (the game's tick came late), starts exactly where that one ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/audio/cut_tail.h"
#include "core/audio/output_clock.h"
#include "core/audio/voice.h"

namespace handheld {

class VoiceTimeline {
 public:
  // Whether the last sound asked for still plays on the game's clock at `nowNs`, and its name.
  bool Busy(std::int64_t nowNs) const { return lastSound_ != nullptr && nowNs < gameEndNs_; }
  std::string Label() const { return lastSound_ == nullptr ? std::string() : lastSound_->label; }

  // A sound asked for at game time `nowNs`; returns what names it for Holds.
  std::uint64_t Play(std::shared_ptr<const VoiceSound> sound, std::int64_t nowNs, const OutputClock& clock);
  // A stop asked for at game time `nowNs`.
  void Stop(std::int64_t nowNs, const OutputClock& clock);
  // Stops everything at once (the output is going away).
  void CutNow(CutTails& fading);

  // Whether the sound `id` is still the voice's: not yet over in the output, and no later
  // sound or stop asked for since.
  bool Holds(std::uint64_t id) const;
  // Nothing plays and nothing is due.
  bool Idle() const { return !playing_ && due_.empty(); }

  // Mixes the pull in progress on `clock` (`frames` frames) into `acc`. A sound cut here
  // eases out from the frame of the cut; its tail goes on in `fading` afterwards. Returns
  // true when a sound ended or was cut.
  bool MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t rate, int channels, const OutputClock& clock,
               CutTails& fading);

 private:
  enum class Placing {
    AtItsTime,        // its request's place on the timeline
    NoLaterThanEnd,   // the same, but never after the end of the sound before (which it cuts)
    AtEnd,            // right where the sound before ends (it follows on)
  };
  struct Entry {
    std::uint64_t id = 0;
    std::shared_ptr<const VoiceSound> sound;  // null: a stop
    std::int64_t requestNs = 0;               // on the game's clock
    Placing placing = Placing::AtItsTime;
    std::int64_t lengthNs = 0;                // the sound's own length
    std::int64_t startNs = 0;                 // on the output's timeline (see Place)
    bool placed = false;
    std::int64_t EndNs() const { return startNs + lengthNs; }
  };

  // The last entry still to be heard (due, or playing), if any.
  const Entry* Last() const;
  // Places the entries not yet placed on the timeline, as the link between the clocks now
  // stands.
  void Place(const OutputClock& clock);
  // Adds an entry asked for at `nowNs`; entries due at or after its start are dropped unheard.
  void Add(Entry entry, const OutputClock& clock);

  std::deque<Entry> due_;        // in order of start
  std::optional<Entry> playing_;
  Voice voice_;
  std::uint64_t nextId_ = 1;
  std::uint64_t lastId_ = 0;                      // the last entry asked for
  std::shared_ptr<const VoiceSound> lastSound_;   // its sound (null for a stop)
  std::int64_t gameEndNs_ = 0;                    // when that sound ends on the game's clock
};

}  // namespace handheld
