#include "module_writer.h"

#include "byte_writer.h"
#include "module_periods.h"

namespace toolkit::audio {

namespace {

const char* Tag(int channels) {
  switch (channels) {
    case 6:
      return "6CHN";
    case 8:
      return "8CHN";
    default:
      return "M.K.";
  }
}

// Sample data is counted in 16-bit words; an odd length gets one silent byte.
std::size_t Words(const ModuleSample& s) { return (s.data.size() + 1) / 2; }

void WriteSampleHeader(ByteWriter& w, const ModuleSample* s) {
  if (!s) {
    w.Field("", 22);
    w.U16Be(0);
    w.U8(0);
    w.U8(0);
    w.U16Be(0);
    w.U16Be(1);  // the customary "no loop"
    return;
  }
  w.Field(s->name, 22);
  w.U16Be(unsigned(Words(*s)));
  w.U8(unsigned(s->finetune) & 0x0F);
  w.U8(unsigned(s->volume));
  w.U16Be(unsigned(s->loopStart / 2));
  w.U16Be(s->loopLength ? unsigned(s->loopLength / 2) : 1u);
}

void WriteCell(ByteWriter& w, const Cell& c) {
  const unsigned period = c.note >= 0 ? unsigned(NotePeriod(c.note)) : 0u;
  const auto instrument = unsigned(c.instrument);
  w.U8((instrument & 0xF0) | (period >> 8));
  w.U8(period & 0xFF);
  w.U8(((instrument & 0x0F) << 4) | (c.effect & 0x0F));
  w.U8(c.param);
}

}  // namespace

std::vector<std::uint8_t> WriteModule(const Module& module) {
  FollowSong(module);  // checks the layout and every cell, then the song's path

  std::vector<std::uint8_t> out;
  ByteWriter w(out);
  w.Field(module.title, 20);
  for (int i = 0; i < kMaxSamples; ++i) {
    WriteSampleHeader(w, i < int(module.samples.size()) ? &module.samples[std::size_t(i)] : nullptr);
  }
  w.U8(unsigned(module.order.size()));
  w.U8(0x7F);  // the restart byte as ProTracker writes it; the wrap always goes to position 0
  for (int i = 0; i < kMaxOrder; ++i) w.U8(i < int(module.order.size()) ? unsigned(module.order[std::size_t(i)]) : 0u);
  w.Text(Tag(module.channels));
  for (const Pattern& p : module.patterns) {
    for (int row = 0; row < kRowsPerPattern; ++row) {
      for (int ch = 0; ch < module.channels; ++ch) WriteCell(w, p.at(row, ch));
    }
  }
  for (const ModuleSample& s : module.samples) {
    for (std::int8_t b : s.data) w.U8(std::uint8_t(b));
    if (s.data.size() % 2) w.U8(0);
  }
  return out;
}

}  // namespace toolkit::audio
