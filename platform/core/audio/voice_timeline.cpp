#include "core/audio/voice_timeline.h"

#include <algorithm>

namespace handheld {

namespace {

std::int64_t LengthNs(const VoiceSound& sound) {
  const PcmFormat& format = sound.image.format;
  return format.rate == 0 ? 0 : static_cast<std::int64_t>(std::uint64_t{sound.image.frames} * 1'000'000'000u / format.rate);
}

}  // namespace

const VoiceTimeline::Entry* VoiceTimeline::Last() const {
  if (!due_.empty()) return &due_.back();
  return playing_ ? &*playing_ : nullptr;
}

void VoiceTimeline::Place(const OutputClock& clock) {
  const Entry* before = playing_ ? &*playing_ : nullptr;
  for (Entry& entry : due_) {
    if (entry.placed) {
      before = &entry;
      continue;
    }
    const bool afterSound = before != nullptr && before->sound != nullptr;
    if (entry.placing == Placing::AtEnd && afterSound) {
      entry.startNs = before->EndNs();
    } else {
      entry.startNs = clock.PositionFor(entry.requestNs);
      // The link may have moved since the sound before was placed: a cut still never
      // leaves a gap after the sound it cuts.
      if (entry.placing == Placing::NoLaterThanEnd && afterSound) entry.startNs = std::min(entry.startNs, before->EndNs());
      entry.startNs = std::max(entry.startNs, clock.Position());
    }
    if (before != nullptr) entry.startNs = std::max(entry.startNs, before->startNs);
    entry.placed = true;
    before = &entry;
  }
}

std::uint64_t VoiceTimeline::Play(std::shared_ptr<const VoiceSound> sound, std::int64_t nowNs, const OutputClock& clock) {
  Entry entry;
  entry.id = nextId_++;
  entry.requestNs = nowNs;
  entry.lengthNs = LengthNs(*sound);
  entry.sound = std::move(sound);
  // The sound before is still to be heard (its last frames are not yet out).
  const Entry* last = Last();
  const bool soundAhead = last != nullptr && last->sound != nullptr && last->EndNs() >= clock.Position();
  if (soundAhead && last->id == lastId_ && nowNs >= gameEndNs_) {
    // It has ended on the game's clock: this one follows on, however late the request.
    entry.placing = Placing::AtEnd;
    gameEndNs_ += entry.lengthNs;
  } else {
    entry.placing = soundAhead ? Placing::NoLaterThanEnd : Placing::AtItsTime;
    gameEndNs_ = nowNs + entry.lengthNs;
  }
  lastSound_ = entry.sound;
  const std::uint64_t id = entry.id;
  Add(std::move(entry), clock);
  return id;
}

void VoiceTimeline::Stop(std::int64_t nowNs, const OutputClock& clock) {
  lastSound_.reset();
  lastId_ = nextId_++;
  const Entry* last = Last();
  if (last == nullptr) return;  // nothing to stop
  Entry entry;
  entry.id = lastId_;
  entry.requestNs = nowNs;
  entry.placing = last->sound != nullptr && last->EndNs() >= clock.Position() ? Placing::NoLaterThanEnd : Placing::AtItsTime;
  Add(std::move(entry), clock);
}

void VoiceTimeline::Add(Entry entry, const OutputClock& clock) {
  lastId_ = entry.id;
  due_.push_back(std::move(entry));
  // Entries due at or after it never play.
  for (;;) {
    due_.back().placed = false;
    Place(clock);
    if (due_.size() < 2 || due_[due_.size() - 2].startNs < due_.back().startNs) return;
    due_.erase(due_.end() - 2);
  }
}

void VoiceTimeline::CutNow(CutTails& fading) {
  voice_.Cut(fading);
  playing_.reset();
  due_.clear();
  lastSound_.reset();
  lastId_ = nextId_++;
}

bool VoiceTimeline::Holds(std::uint64_t id) const {
  if (id != lastId_) return false;
  if (playing_ && playing_->id == id) return true;
  return std::any_of(due_.begin(), due_.end(), [id](const Entry& e) { return e.id == id; });
}

bool VoiceTimeline::MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t rate, int channels,
                            const OutputClock& clock, CutTails& fading) {
  const auto width = static_cast<std::size_t>(channels);
  bool changed = false;
  std::size_t at = 0;
  for (;;) {
    // Every entry due by this frame starts now, cutting what played.
    while (!due_.empty() && at < frames && clock.FrameOf(due_.front().startNs) <= at) {
      Entry next = std::move(due_.front());
      due_.pop_front();
      if (playing_) {
        CutTails cut;
        voice_.Cut(cut);
        cut.MixInto(acc + at * width, frames - at, rate, channels);
        fading.TakeFrom(cut);
        playing_.reset();
        changed = true;
      }
      if (next.sound != nullptr) {
        voice_.Start(next.sound, 0);
        playing_ = std::move(next);
      }
    }
    if (at >= frames) return changed;
    const std::size_t until = due_.empty() ? frames : std::min(frames, clock.FrameOf(due_.front().startNs));
    if (playing_ && voice_.MixInto(acc + at * width, until - at, rate, channels) < until - at) {
      // Played to its end, closing silence and all.
      playing_.reset();
      changed = true;
    }
    at = until;
  }
}

}  // namespace handheld
