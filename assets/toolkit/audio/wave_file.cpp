/*
 * Writes the header fields in file order and then the quantised samples, all through one
 * ByteWriter; the sizes are worked out first because the header precedes the data.
 */
#include "wave_file.h"

#include <stdexcept>

#include "byte_writer.h"

namespace toolkit::audio {

std::vector<std::uint8_t> WaveFile(const Signal& signal, SampleBits bits, Dither dither) {
  if (signal.rate <= 0) throw std::invalid_argument("WaveFile: rate must be positive");
  const unsigned bytesPerSample = bits == SampleBits::Eight ? 1 : 2;
  const auto dataSize = std::uint32_t(signal.samples.size() * bytesPerSample);
  const std::uint32_t pad = dataSize & 1;

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize + pad);
  ByteWriter w(out);
  w.Text("RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // header make 36. Three 8-bit samples give 36 + 3 + 1 = 40 in a 48-byte file.
  w.U32Le(36 + dataSize + pad);
  w.Text("WAVE");
  w.Text("fmt ");
  w.U32Le(16);
  w.U16Le(1);  // PCM
  w.U16Le(1);  // mono
  w.U32Le(std::uint32_t(signal.rate));
  w.U32Le(std::uint32_t(signal.rate) * bytesPerSample);  // bytes per second
  w.U16Le(bytesPerSample);                                // block align
  w.U16Le(unsigned(bits));
  w.Text("data");
  w.U32Le(dataSize);
  if (bits == SampleBits::Eight) {
    for (std::uint8_t b : ToUnsigned8(signal, dither)) w.U8(b);
  } else {
    for (std::int16_t s : ToSigned16(signal, dither)) w.U16Le(std::uint16_t(s));
  }
  if (pad) w.U8(0);
  return out;
}

std::vector<std::uint8_t> EffectWaveFile(Signal signal, SampleBits bits, Dither dither) {
  // The signal was taken by value, so the fade leaves the caller's samples alone.
  FadeEdges(signal, kEffectEdgeSeconds);
  return WaveFile(signal, bits, dither);
}

}  // namespace toolkit::audio
