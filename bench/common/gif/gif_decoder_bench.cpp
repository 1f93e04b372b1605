// Decodes the same set of 240 x 320 pictures with our decoder and with giflib, and
// prints how long ours takes against giflib's. Goal: ratio <= 1.0.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gif/gif_decoder.h"
#include "giflib_reference.h"
#include "sample_pictures.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

// A screen drawn the way the games' pictures are: a gradient sky, shaded shapes and
// lettering, quantised to 256 colours.
std::vector<std::uint8_t> DrawnScreen() {
  toolkit::Canvas canvas(kWidth, kHeight);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // The sky covers the whole canvas with alpha 255, so the picture has no transparent pixels and
  // the quantising below needs no key.
  canvas.FillRect(0, 0, kWidth, kHeight, toolkit::Paint::Vertical(0, kHeight, {20, 40, 120, 255}, {240, 180, 90, 255}));
  for (int i = 0; i < 12; ++i) {
    // % and * group from the left: 8 + i % 5 * 4 runs through 8, 12, 16, 20, 24. The red value
    // wraps in its byte from i = 7 on, where 280 becomes 24.
    canvas.FillShadedEllipse(20 + (i * 53) % 200, 40 + (i * 97) % 260, 8 + i % 5 * 4, 8 + i % 3 * 5,
                             toolkit::Rgb{static_cast<std::uint8_t>(40 * i), 120, static_cast<std::uint8_t>(200 - 10 * i)});
  }
  canvas.FillBeveledRect(30, 250, 180, 40, {90, 90, 160}, 3);
  canvas.DrawText("HALL OF FAME", 120, 258, {.font = toolkit::Font::kSansBold, .pixelSize = 18}, toolkit::Align::kCenter);
  const toolkit::RgbaImage image = canvas.ToImage();
  toolkit::PaletteBuilder builder;
  builder.Add(image);
  const toolkit::Palette palette = builder.Build({});
  return toolkit::EncodeGif(toolkit::Quantize(image, palette, {}, {.dither = true}), palette);
}

const std::vector<std::vector<std::uint8_t>>& Pictures() {
  // Built on the first call and kept, so both benchmarks decode the same seven pictures: three
  // patterns at two colour counts, and the drawn screen.
  static const std::vector<std::vector<std::uint8_t>> pictures = [] {
    std::vector<std::vector<std::uint8_t>> all;
    using gif_samples::Pattern;
    for (Pattern pattern : {Pattern::kNoise, Pattern::kFlat, Pattern::kMixed}) {
      for (int colors : {16, 256}) {
        const auto sample = gif_samples::MakeSample(pattern, kWidth, kHeight, colors);
        all.push_back(toolkit::EncodeGif(sample.image, sample.palette));
      }
    }
    all.push_back(DrawnScreen());
    return all;
  }();
  return pictures;
}

void BM_OurDecoder(benchmark::State& state) {
  // Made once, outside the timed loop, so that its construction is not measured.
  auto decoder = std::make_unique<gif::GifDecoder>();
  std::vector<std::uint8_t> pixels(kWidth * kHeight);
  for (auto _ : state) {
    // One iteration decodes the whole set, here and in the giflib benchmark, so their times per
    // iteration compare directly.
    for (const auto& picture : Pictures()) {
      if (decoder->Decode(picture, pixels) != gif::DecodeStatus::kOk) state.SkipWithError("decode failed");
      // Makes the buffer count as used, so that the compiler does not drop the decoding as dead
      // work.
      benchmark::DoNotOptimize(pixels.data());
    }
  }
}
BENCHMARK(BM_OurDecoder);

void BM_Giflib(benchmark::State& state) {
  std::vector<std::uint8_t> pixels(kWidth * kHeight);
  for (auto _ : state) {
    for (const auto& picture : Pictures()) {
      if (!gif_samples::DecodeIntoWithGiflib(picture, pixels)) state.SkipWithError("giflib failed");
      benchmark::DoNotOptimize(pixels.data());
    }
  }
}
BENCHMARK(BM_Giflib);

// Remembers each benchmark's time per iteration as well as printing it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as mean and median, reported when runs are repeated, are left out; with
      // repetitions the last run's time stands. The accumulated time covers all iterations: 2 s
      // over 400 gives 0.005 s.
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Pictures();  // encode outside the timed runs
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The keys are the registered function names. A benchmark left out by a filter has no entry, so
  // operator[] gives 0 and the ratio is not printed.
  const double ours = reporter.seconds_["BM_OurDecoder"];
  const double giflib = reporter.seconds_["BM_Giflib"];
  if (ours > 0 && giflib > 0) {
    std::printf("GIF decode time, ours / giflib: %.3f (goal <= 1.0) %s\n", ours / giflib, ours <= giflib ? "met" : "NOT MET");
  }
  // A missed goal is only printed; the exit status stays 0.
  return 0;
}
