/*
 * Chooses a palette from weighted colour counts and maps pictures onto it. Add and AddColor fill a
 * histogram; Build places the fixed colours first, then takes the remaining colours as they are if
 * they fit, or reduces them by median cut and refinement, and last puts the key colour at its
 * index. Quantize sends transparent pixels to the key index and the others to the nearest
 * remaining entry. It must get the key rules the palette was built with, because it checks that
 * the key colour stands where they say.
 */
#include "toolkit/image/palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace toolkit {
namespace {

struct WeightedColor {
  Rgb color;
  std::uint64_t weight;
};

int Channel(Rgb c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// A box of the median cut: a range of the colour list.
struct Box {
  // Half-open, end excluded. The boxes together cover the whole list without overlapping.
  std::size_t begin;
  std::size_t end;
};

// Returns the channel with the largest spread and puts that spread in `range`, which MedianCut
// uses to compare boxes.
int WidestChannel(const std::vector<WeightedColor>& colors, Box box, int& range) {
  std::array<int, 3> low{255, 255, 255};
  std::array<int, 3> high{0, 0, 0};
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int ch = 0; ch < 3; ++ch) {
      low[ch] = std::min(low[ch], Channel(colors[i].color, ch));
      high[ch] = std::max(high[ch], Channel(colors[i].color, ch));
    }
  }
  int widest = 1;  // green first on ties: the eye sees it best
  for (int ch : {0, 2}) {
    if (high[ch] - low[ch] > high[widest] - low[widest]) widest = ch;
  }
  range = high[widest] - low[widest];
  return widest;
}

Rgb Mean(const std::vector<WeightedColor>& colors, Box box) {
  std::array<double, 3> sum{};
  double total = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double w = static_cast<double>(colors[i].weight);
    for (int ch = 0; ch < 3; ++ch) sum[ch] += w * Channel(colors[i].color, ch);
    total += w;
  }
  // Adding 0.5 before the cast rounds to nearest: a mean of 99.6 becomes 100.
  auto channel = [&](int ch) { return static_cast<std::uint8_t>(std::clamp(sum[ch] / total + 0.5, 0.0, 255.0)); };
  return Rgb{channel(0), channel(1), channel(2)};
}

// Splits the colours into `count` boxes, always the box with the widest spread of a
// channel next, at its weighted median.
std::vector<Rgb> MedianCut(std::vector<WeightedColor> colors, std::size_t count) {
  std::vector<Box> boxes{{0, colors.size()}};
  while (boxes.size() < count) {
    int bestRange = 0;
    int bestChannel = 0;
    std::size_t best = boxes.size();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      // A box with a single colour cannot be split.
      if (boxes[b].end - boxes[b].begin < 2) continue;
      int range = 0;
      const int channel = WidestChannel(colors, boxes[b], range);
      if (range > bestRange) {
        bestRange = range;
        bestChannel = channel;
        best = b;
      }
    }
    // No box has any spread left, so the result may hold fewer than `count` colours.
    if (best == boxes.size()) break;
    Box box = boxes[best];
    const auto first = colors.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colors.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Reorders only this box's own range, so the bounds of the other boxes stay valid. Being
    // stable, it leaves equal channel values in a fixed order and the palette repeatable.
    std::stable_sort(first, last, [bestChannel](const WeightedColor& a, const WeightedColor& b) {
      return Channel(a.color, bestChannel) < Channel(b.color, bestChannel);
    });
    std::uint64_t total = 0;
    for (auto it = first; it != last; ++it) total += it->weight;
    std::uint64_t running = 0;
    std::size_t split = box.begin + 1;
    // Stops before the last colour, so both halves get at least one. Weights 5, 1, 2 split after
    // the first, as 2 * 5 >= 8; weights 1, 1, 6 never reach half within the loop and split before
    // the last.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      running += colors[i].weight;
      split = i + 1;
      if (2 * running >= total) break;
    }
    boxes[best] = Box{box.begin, split};
    boxes.push_back(Box{split, box.end});
  }
  std::vector<Rgb> means;
  for (const Box& box : boxes) means.push_back(Mean(colors, box));
  return means;
}

// On a tie the lowest index wins. The list must not be empty, as the 0 returned then would point
// at nothing; both callers see to that.
std::size_t Nearest(Rgb color, const std::vector<Rgb>& entries) {
  std::size_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int d = ColorDistance(color, entries[i]);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Moves each free entry to the mean of the colours nearest to it; the fixed entries
// (the first `fixedCount`) stay.
void RefineMeans(const std::vector<WeightedColor>& colors, std::vector<Rgb>& entries, std::size_t fixedCount) {
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::array<double, 4>> sums(entries.size(), std::array<double, 4>{});
    for (const WeightedColor& wc : colors) {
      // Fixed entries compete here too, so colours close to them do not pull on the free entries.
      // The entries change only after all colours are assigned, so a round works from one
      // consistent set.
      auto& sum = sums[Nearest(wc.color, entries)];
      const double w = static_cast<double>(wc.weight);
      sum[0] += w * wc.color.r;
      sum[1] += w * wc.color.g;
      sum[2] += w * wc.color.b;
      sum[3] += w;
    }
    for (std::size_t i = fixedCount; i < entries.size(); ++i) {
      // An entry that attracted no colour keeps its value, which also avoids dividing by zero.
      if (sums[i][3] == 0) continue;
      auto channel = [&](int ch) { return static_cast<std::uint8_t>(std::clamp(sums[i][ch] / sums[i][3] + 0.5, 0.0, 255.0)); };
      entries[i] = Rgb{channel(0), channel(1), channel(2)};
    }
  }
}

// Many distinct colours (antialiased drawings) are merged into cells of 4 levels a
// channel, at their weighted mean, so that refining stays quick.
std::vector<WeightedColor> Condensed(const std::map<Rgb, std::uint64_t>& histogram) {
  constexpr std::size_t kMaxDistinct = 16384;
  std::vector<WeightedColor> colors;
  if (histogram.size() <= kMaxDistinct) {
    for (const auto& [color, weight] : histogram) colors.push_back({color, weight});
    return colors;
  }
  std::map<Rgb, std::array<double, 4>> cells;
  for (const auto& [color, weight] : histogram) {
    // Clearing the low two bits names the cell: (13, 6, 255) goes to (12, 4, 252).
    auto& cell = cells[Rgb{static_cast<std::uint8_t>(color.r & 0xFC), static_cast<std::uint8_t>(color.g & 0xFC),
                           static_cast<std::uint8_t>(color.b & 0xFC)}];
    const double w = static_cast<double>(weight);
    cell[0] += w * color.r;
    cell[1] += w * color.g;
    cell[2] += w * color.b;
    cell[3] += w;
  }
  for (const auto& entry : cells) {
    const std::array<double, 4>& sum = entry.second;
    // Needs no clamp: a mean is at most 255, and 255.5 is cut back to 255.
    auto channel = [&sum](int ch) { return static_cast<std::uint8_t>(sum[ch] / sum[3] + 0.5); };
    colors.push_back({Rgb{channel(0), channel(1), channel(2)}, static_cast<std::uint64_t>(sum[3])});
  }
  return colors;
}

}  // namespace

int ColorDistance(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  // A weighted squared distance, good for comparing but not a length: a step of 10 costs 200 in
  // red, 400 in green and 300 in blue. The largest value, 585225, fits an int easily.
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

KeyColor KeyColor::Exact(Rgb color) { return KeyColor(color, false); }
KeyColor KeyColor::SameRgb565(Rgb color) { return KeyColor(color, true); }

// Tries growing steps, up before down, and returns the first candidate that no longer matches. If
// the key matches black alone, black becomes (0, 1, 0).
Rgb KeyColor::AvoidKey(Rgb c) const {
  if (!Matches(c)) return c;
  // The smallest change of one channel, green first (its steps are the finest in RGB565).
  for (int step = 1; step < 256; ++step) {
    for (int channel : {1, 0, 2}) {
      for (int sign : {1, -1}) {
        Rgb candidate = c;
        std::uint8_t& value = channel == 0 ? candidate.r : channel == 1 ? candidate.g : candidate.b;
        const int moved = value + sign * step;
        // Skips moves out of range, which would wrap in the cast: a channel at 255 can only go
        // down.
        if (moved < 0 || moved > 255) continue;
        value = static_cast<std::uint8_t>(moved);
        if (!Matches(candidate)) return candidate;
      }
    }
  }
  throw std::logic_error("no colour avoids the key");
}

void PaletteBuilder::Add(const RgbaImage& image, std::uint8_t alphaThreshold) {
  for (const Rgba& pixel : image.pixels) {
    // The test for 0 matters when the threshold is 0, which would otherwise let fully transparent
    // pixels count. Quantize uses the same condition, so with equal thresholds both agree on which
    // pixels are opaque.
    if (pixel.a >= alphaThreshold && pixel.a != 0) ++histogram_[pixel.rgb()];
  }
}

void PaletteBuilder::AddColor(Rgb color, std::uint64_t weight) { histogram_[color] += weight; }

Palette PaletteBuilder::Build(const PaletteRules& rules) const {
  if (rules.maxColors < 1 || rules.maxColors > 256) throw std::runtime_error("palette: maxColors outside 1..256");
  const std::size_t keySlots = rules.key ? 1 : 0;
  if (rules.key && rules.keyIndex >= rules.maxColors) throw std::runtime_error("palette: key index past the table");
  auto avoid = [&](Rgb c) { return rules.key ? rules.key->AvoidKey(c) : c; };

  std::vector<Rgb> entries;
  for (Rgb fixed : rules.fixedColors) {
    const Rgb c = avoid(fixed);
    // Compared after moving off the key, since two fixed colours may become equal by that move.
    if (std::find(entries.begin(), entries.end(), c) == entries.end()) entries.push_back(c);
  }
  const std::size_t fixedCount = entries.size();
  if (fixedCount + keySlots > static_cast<std::size_t>(rules.maxColors)) {
    throw std::runtime_error("palette: more fixed colours than the table holds");
  }
  const std::size_t freeSlots = static_cast<std::size_t>(rules.maxColors) - keySlots - fixedCount;

  std::map<Rgb, std::uint64_t> opaque;
  // Colours that land on the same value after avoiding the key add up their weights.
  for (const auto& [color, weight] : histogram_) opaque[avoid(color)] += weight;
  // The fixed colours already have their slots and must not use up free ones.
  for (const Rgb& c : entries) opaque.erase(c);
  std::vector<WeightedColor> colors = Condensed(opaque);

  // With 256 colours, a key and 10 fixed entries, up to 245 others are kept exactly. With no free
  // slot at all, the remaining colours are left out and Quantize falls back on the fixed ones.
  if (colors.size() <= freeSlots) {
    for (const WeightedColor& wc : colors) entries.push_back(wc.color);
  } else if (freeSlots > 0) {
    for (Rgb mean : MedianCut(colors, freeSlots)) entries.push_back(mean);
    RefineMeans(colors, entries, fixedCount);
    // Averaging can produce a colour that matches the key even though none of its sources did.
    for (std::size_t i = fixedCount; i < entries.size(); ++i) entries[i] = avoid(entries[i]);
    // Two boxes can end on one colour; keep the first.
    std::vector<Rgb> unique(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(fixedCount));
    for (std::size_t i = fixedCount; i < entries.size(); ++i) {
      if (std::find(unique.begin(), unique.end(), entries[i]) == unique.end()) unique.push_back(entries[i]);
    }
    entries = std::move(unique);
  }

  if (!rules.key) return entries;
  Palette palette;
  std::size_t next = 0;
  // The table must reach the key index even when there are few colours: 2 entries with key index 5
  // give size 6, with the entries at 0 and 1, filler at 2 to 4 and the key at 5.
  const std::size_t size = std::max(entries.size() + 1, std::size_t{rules.keyIndex} + 1);
  for (std::size_t i = 0; i < size; ++i) {
    if (i == rules.keyIndex) {
      palette.push_back(rules.key->color());
    } else {
      palette.push_back(next < entries.size() ? entries[next++] : avoid(Rgb{}));
    }
  }
  return palette;
}

IndexedImage Quantize(const RgbaImage& image, const Palette& palette, const PaletteRules& rules,
                      const QuantizeOptions& options) {
  std::vector<Rgb> opaqueEntries;
  std::vector<std::uint8_t> opaqueIndex;
  for (std::size_t i = 0; i < palette.size() && i < 256; ++i) {
    // Leaves out every entry that matches the key, not just the one at its index, so an opaque
    // pixel cannot end up on a colour taken for the key.
    const bool isKey = rules.key && (i == rules.keyIndex || rules.key->Matches(palette[i]));
    if (isKey) continue;
    opaqueEntries.push_back(palette[i]);
    // Leaving entries out shifts positions, so this maps a place in opaqueEntries back to its
    // palette index.
    opaqueIndex.push_back(static_cast<std::uint8_t>(i));
  }
  if (rules.key && (rules.keyIndex >= palette.size() || palette[rules.keyIndex] != rules.key->color())) {
    throw std::runtime_error("quantise: the palette does not hold the key colour at the key index");
  }

  // 4 x 4 ordered-dither thresholds, centred on zero.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Remembers the answer for each colour after dithering, so the search through the palette runs
  // once per distinct colour.
  std::unordered_map<std::uint32_t, std::uint8_t> cache;
  IndexedImage out(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba pixel = image.at(x, y);
      if (pixel.a < options.alphaThreshold || pixel.a == 0) {
        if (!rules.key) throw std::runtime_error("quantise: a transparent pixel, but the rules have no key colour");
        out.at(x, y) = rules.keyIndex;
        continue;
      }
      // Tested per pixel, so a fully transparent picture still works with a palette that holds
      // only the key.
      if (opaqueEntries.empty()) throw std::runtime_error("quantise: the palette has no colour for opaque pixels");
      Rgb c = pixel.rgb();
      if (options.dither) {
        // Threshold 0 gives -15, 8 gives 1 and 15 gives 15. All three channels get the same
        // offset, and the clamp below keeps the sums within a byte.
        const int offset = (2 * kBayer[y & 3][x & 3] - 15);  // -15..15
        auto dithered = [offset](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v + offset, 0, 255)); };
        c = Rgb{dithered(c.r), dithered(c.g), dithered(c.b)};
      }
      const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
      auto [it, inserted] = cache.try_emplace(key, 0);
      if (inserted) it->second = opaqueIndex[Nearest(c, opaqueEntries)];
      out.at(x, y) = it->second;
    }
  }
  return out;
}

}  // namespace toolkit
