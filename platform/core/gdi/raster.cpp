#include "core/gdi/raster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace handheld::gdi {

IntRect IntRect::Intersect(const IntRect& a, const IntRect& b) {
  IntRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
  if (r.Empty()) return {};
  return r;
}

namespace {

// Which source coordinate each drawn destination coordinate reads, along one axis.
struct AxisMap {
  int destStart = 0;  // first destination surface coordinate drawn
  int count = 0;
  bool forward = false;   // sources run sourceStart, sourceStart + 1, ...
  bool backward = false;  // sources run sourceStart, sourceStart - 1, ... (mirrored)
  int sourceStart = 0;
  std::vector<int> sources;  // otherwise, one per drawn coordinate

  int SourceAt(int i) const {
    return forward ? sourceStart + i : backward ? sourceStart - i : sources[static_cast<std::size_t>(i)];
  }
};

// destPos: surface coordinate of the destination rectangle's start; length: its size;
// [clipLo, clipHi): what may be drawn. sourceBase: surface coordinate of the source
// start; sourceLength: signed source size; [boundLo, boundHi): what may be read.
bool MapAxis(std::int64_t destPos, int length, int clipLo, int clipHi, std::int64_t sourceBase, int sourceLength,
             int boundLo, int boundHi, AxisMap& out) {
  std::int64_t first = std::max<std::int64_t>(0, clipLo - destPos);
  std::int64_t end = std::min<std::int64_t>(length, clipHi - destPos);
  if (first >= end) return false;
  if (sourceLength == length) {
    // Unscaled: the readable range cuts the drawn range directly.
    first = std::max(first, boundLo - sourceBase);
    end = std::min(end, boundHi - sourceBase);
    if (first >= end) return false;
    out.destStart = static_cast<int>(destPos + first);
    out.count = static_cast<int>(end - first);
    out.forward = true;
    out.sourceStart = static_cast<int>(sourceBase + first);
    return true;
  }
  if (sourceLength == -length) {
    // Mirrored, unscaled: the sources run backwards from the frame's last column.
    first = std::max(first, sourceBase - boundHi);
    end = std::min(end, sourceBase - boundLo);
    if (first >= end) return false;
    out.destStart = static_cast<int>(destPos + first);
    out.count = static_cast<int>(end - first);
    out.backward = true;
    out.sourceStart = static_cast<int>(sourceBase - 1 - first);
    return true;
  }
  // Scaled: step i * |sourceLength| / length along without dividing for each coordinate.
  std::int64_t step = sourceLength > 0 ? sourceLength : -static_cast<std::int64_t>(sourceLength);
  std::int64_t whole = step / length;
  std::int64_t part = step % length;
  std::int64_t q = first * step / length;
  std::int64_t r = first * step % length;
  std::vector<std::int64_t> offsets;
  offsets.reserve(static_cast<std::size_t>(end - first));
  for (std::int64_t i = first; i < end; ++i) {
    offsets.push_back(q);
    q += whole;
    r += part;
    if (r >= length) {
      r -= length;
      ++q;
    }
  }
  auto sourceOf = [&](std::int64_t offset) { return sourceLength > 0 ? sourceBase + offset : sourceBase - 1 - offset; };
  // The source moves monotonically, so the readable part is one run; trim the rest.
  std::size_t lo = 0;
  std::size_t hi = offsets.size();
  auto readable = [&](std::size_t k) {
    std::int64_t s = sourceOf(offsets[k]);
    return s >= boundLo && s < boundHi;
  };
  while (lo < hi && !readable(lo)) ++lo;
  while (hi > lo && !readable(hi - 1)) --hi;
  if (lo >= hi) return false;
  out.destStart = static_cast<int>(destPos + first + static_cast<std::int64_t>(lo));
  out.count = static_cast<int>(hi - lo);
  out.forward = false;
  out.sources.resize(hi - lo);
  for (std::size_t k = lo; k < hi; ++k) out.sources[k - lo] = static_cast<int>(sourceOf(offsets[k]));
  return true;
}

struct CopyPlan {
  const Surface* source;
  Surface* dest;
  AxisMap columns;
  AxisMap rows;
};

// --- Pixel conversions, one functor per kind of step --------------------------------

// Rows start 4-byte aligned (surface storage is allocated aligned and strides are
// multiples of 4), so pixels are written as their own type. Typed access also tells the
// compiler a pixel store cannot change the tables and counters of the loop.
template <class T>
void StorePixel(std::uint8_t* row, int x, T v) {
  reinterpret_cast<T*>(row)[x] = v;
}

template <class T>
struct SameConvert {
  T operator()(T p) const { return p; }
};
template <class SrcT, class DstT, DstT (*F)(SrcT)>
struct FunctionConvert {
  DstT operator()(SrcT p) const { return F(p); }
};
// Direct (non-indexed) pixels into an indexed destination: through the colour.
template <class SrcT>
struct ToIndexConvert {
  const Surface* source;
  const Surface* dest;
  std::uint8_t operator()(SrcT p) const { return dest->IndexFor(source->ColourOf(p)); }
};

struct NoKey {
  template <class T>
  bool operator()(T) const { return false; }
};
// The key in the source's own format; `bits` leaves out what the format does not use
// (the top byte of a 32-bit pixel, the top bit of a 555 one).
template <class T>
struct EqualKey {
  T key;
  T bits;
  bool operator()(T p) const { return static_cast<T>(p & bits) == key; }
};

std::uint32_t Xrgb(std::uint32_t p) { return p & 0xFFFFFF; }
std::uint32_t Expand565(std::uint16_t p) { return From565(p); }
std::uint32_t Expand555(std::uint16_t p) { return From555(p); }
std::uint16_t Narrow565(std::uint32_t p) { return To565(p); }
std::uint16_t Narrow555(std::uint32_t p) { return To555(p); }
std::uint16_t Cross565To555(std::uint16_t p) { return To555(From565(p)); }
std::uint16_t Cross555To565(std::uint16_t p) { return To565(From555(p)); }

// Copies one row; `sourceAt(i)` gives the i-th source pixel. Keyed pixels blend through
// a mask rather than a branch: keyed and opaque pixels alternate unpredictably.
template <class DstT, class SourceAt, class Convert, class Key>
inline void CopyRow(std::uint8_t* to, int count, SourceAt sourceAt, Convert convert, Key skip) {
  auto* out = reinterpret_cast<DstT*>(to);
  if constexpr (std::is_same_v<Key, NoKey>) {
    for (int i = 0; i < count; ++i) out[i] = convert(sourceAt(i));
  } else {
    for (int i = 0; i < count; ++i) {
      auto p = sourceAt(i);
      auto keep = static_cast<DstT>(-static_cast<DstT>(skip(p)));
      out[i] = static_cast<DstT>((out[i] & keep) | (convert(p) & static_cast<DstT>(~keep)));
    }
  }
}

// The functors come by value: as locals the compiler keeps them in registers.
template <class SrcT, class DstT, class Convert, class Key>
void RunCopy(const CopyPlan& plan, const Convert convert, const Key skip) {
  const AxisMap& cols = plan.columns;
  const int count = cols.count;
  for (int j = 0; j < plan.rows.count; ++j) {
    const auto* src = reinterpret_cast<const SrcT*>(plan.source->Row(plan.rows.SourceAt(j)));
    std::uint8_t* to = plan.dest->Row(plan.rows.destStart + j) +
                       static_cast<std::ptrdiff_t>(cols.destStart) * static_cast<std::ptrdiff_t>(sizeof(DstT));
    if (cols.forward) {
      const SrcT* from = src + cols.sourceStart;
      CopyRow<DstT>(to, count, [from](int i) { return from[i]; }, convert, skip);
    } else if (cols.backward) {
      const SrcT* from = src + cols.sourceStart;
      CopyRow<DstT>(to, count, [from](int i) { return from[-i]; }, convert, skip);
    } else {
      const int* sources = cols.sources.data();
      CopyRow<DstT>(to, count, [src, sources](int i) { return src[sources[i]]; }, convert, skip);
    }
  }
}

// Runs with or without a key in the source's raw form.
template <class SrcT, class DstT, class Convert>
void RunDirectSource(const CopyPlan& plan, const Convert& convert, const std::optional<Rgb>& key) {
  if (key) {
    PixelFormat f = plan.source->format();
    auto bits = static_cast<SrcT>(f == PixelFormat::Xrgb8888 ? 0xFFFFFF : f == PixelFormat::Rgb555 ? 0x7FFF : 0xFFFF);
    RunCopy<SrcT, DstT>(plan, convert, EqualKey<SrcT>{static_cast<SrcT>(plan.source->PixelFor(*key)), bits});
  } else {
    RunCopy<SrcT, DstT>(plan, convert, NoKey{});
  }
}

// Four 32-bit pixels in one register: writing them four at a time keeps the loop's
// stores few, which is what limits it (and keeps it from stalling behind its own stores
// however the source and destination lie in memory).
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Signed4 = std::int32_t __attribute__((vector_size(16)));

// One row from an indexed source through `lut`, whose entries are destination pixels with
// bit 31 set for keyed entries. Keyed pixels keep the destination through a mask rather
// than a branch, since keyed and opaque pixels alternate unpredictably; a group of four
// that is all keyed or all opaque needs no mask at all.

template <class DstT, bool kKeyed>
inline void IndexedRow(DstT* __restrict out, int count, const std::uint8_t* __restrict indices,
                       const std::uint32_t* __restrict lut) {
  int i = 0;
  if constexpr (sizeof(DstT) == 4) {
    for (; i + 4 <= count; i += 4) {
      Pixels4 v = {lut[indices[i]], lut[indices[i + 1]], lut[indices[i + 2]], lut[indices[i + 3]]};
      if constexpr (kKeyed) {
        // Sprites are runs of keyed and of opaque pixels: four of a kind need no blend.
        std::uint32_t keyed = (v[0] & v[1] & v[2] & v[3]) >> 31;
        std::uint32_t anyKeyed = (v[0] | v[1] | v[2] | v[3]) >> 31;
        if (keyed != 0) continue;
        if (anyKeyed != 0) {
          auto keep = reinterpret_cast<Pixels4>(reinterpret_cast<Signed4>(v) >> 31);
          Pixels4 old;
          std::memcpy(&old, out + i, sizeof old);
          v = (old & keep) | (v & ~keep);
        }
      }
      std::memcpy(out + i, &v, sizeof v);
    }
  }
  for (; i < count; ++i) {
    std::uint32_t v = lut[indices[i]];
    if constexpr (kKeyed) {
      auto keep = static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> 31);
      out[i] = static_cast<DstT>((out[i] & keep) | (v & ~keep));
    } else {
      out[i] = static_cast<DstT>(v);
    }
  }
}

// to[i] = from[count - 1 - i], eight bytes at a time.
inline void ReverseBytes(const std::uint8_t* from, int count, std::uint8_t* to) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t v;
    std::memcpy(&v, from + count - 8 - i, 8);
    v = __builtin_bswap64(v);
    std::memcpy(to + i, &v, 8);
  }
  for (; i < count; ++i) to[i] = from[count - 1 - i];
}

// to[i] = from[at[i]], collected eight bytes at a time so that the stores are few.
inline void GatherBytes(const std::uint8_t* from, const int* at, int count, std::uint8_t* to) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | from[at[i + k]];
    std::memcpy(to + i, &v, 8);
  }
  for (; i < count; ++i) to[i] = from[at[i]];
}

template <class DstT, bool kKeyed>
void IndexedRows(const CopyPlan& plan, const std::uint32_t* lut) {
  const AxisMap& cols = plan.columns;
  // Mirrored and scaled rows first gather their indices in drawing order, so that every
  // row runs the same forward loop (reading backwards or through the column map inside
  // the loop was markedly slower).
  std::uint8_t small[512];
  std::vector<std::uint8_t> large(cols.forward || cols.count <= 512 ? 0 : static_cast<std::size_t>(cols.count));
  std::uint8_t* gathered = large.empty() ? small : large.data();
  int gatheredRow = -1;  // an enlarged picture reads some source rows twice: gather once
  for (int j = 0; j < plan.rows.count; ++j) {
    int sourceRow = plan.rows.SourceAt(j);
    const std::uint8_t* src = plan.source->Row(sourceRow);
    DstT* out = reinterpret_cast<DstT*>(plan.dest->Row(plan.rows.destStart + j)) + cols.destStart;
    const std::uint8_t* indices = src + cols.sourceStart;
    if (!cols.forward) {
      if (sourceRow != gatheredRow) {
        if (cols.backward) {
          ReverseBytes(indices - (cols.count - 1), cols.count, gathered);
        } else {
          GatherBytes(src, cols.sources.data(), cols.count, gathered);
        }
        gatheredRow = sourceRow;
      }
      indices = gathered;
    }
    IndexedRow<DstT, kKeyed>(out, cols.count, indices, lut);
  }
}

void CopyFromIndexed(const CopyPlan& plan, const std::optional<Rgb>& key) {
  const Surface& src = *plan.source;
  Surface& dst = *plan.dest;
  // The lookup table is copied to the stack: the inner loops measurably run faster on a
  // local table than on the one kept with the surface.
  std::array<std::uint32_t, 256> lut;
  if (dst.format() != PixelFormat::Indexed8) {
    lut = src.DirectTable(dst.format(), key);
  } else {
    // The same indices when the colours are the same, else each colour looked up.
    const auto& colours = src.Table();
    bool same = src.SameTable(dst);
    for (std::size_t i = 0; i < 256; ++i) {
      lut[i] = same ? static_cast<std::uint32_t>(i) : dst.IndexFor(colours[i]);
      if (key && colours[i] == *key) lut[i] |= 0x80000000u;
    }
  }
  auto run = [&](auto dstTag) {
    using DstT = decltype(dstTag);
    if (key) {
      IndexedRows<DstT, true>(plan, lut.data());
    } else {
      IndexedRows<DstT, false>(plan, lut.data());
    }
  };
  switch (BytesPerPixel(dst.format())) {
    case 1: run(std::uint8_t{}); break;
    case 2: run(std::uint16_t{}); break;
    default: run(std::uint32_t{}); break;
  }
}

void CopyFrom16(const CopyPlan& plan, const std::optional<Rgb>& key) {
  using S = std::uint16_t;
  PixelFormat from = plan.source->format();
  PixelFormat to = plan.dest->format();
  if (to == PixelFormat::Indexed8) {
    RunDirectSource<S, std::uint8_t>(plan, ToIndexConvert<S>{plan.source, plan.dest}, key);
  } else if (to == PixelFormat::Xrgb8888) {
    if (from == PixelFormat::Rgb565) {
      RunDirectSource<S, std::uint32_t>(plan, FunctionConvert<S, std::uint32_t, Expand565>{}, key);
    } else {
      RunDirectSource<S, std::uint32_t>(plan, FunctionConvert<S, std::uint32_t, Expand555>{}, key);
    }
  } else if (to == from) {
    RunDirectSource<S, S>(plan, SameConvert<S>{}, key);
  } else if (from == PixelFormat::Rgb565) {
    RunDirectSource<S, S>(plan, FunctionConvert<S, S, Cross565To555>{}, key);
  } else {
    RunDirectSource<S, S>(plan, FunctionConvert<S, S, Cross555To565>{}, key);
  }
}

void CopyFrom32(const CopyPlan& plan, const std::optional<Rgb>& key) {
  using S = std::uint32_t;
  switch (plan.dest->format()) {
    case PixelFormat::Indexed8:
      RunDirectSource<S, std::uint8_t>(plan, ToIndexConvert<S>{plan.source, plan.dest}, key);
      break;
    case PixelFormat::Rgb565:
      RunDirectSource<S, std::uint16_t>(plan, FunctionConvert<S, std::uint16_t, Narrow565>{}, key);
      break;
    case PixelFormat::Rgb555:
      RunDirectSource<S, std::uint16_t>(plan, FunctionConvert<S, std::uint16_t, Narrow555>{}, key);
      break;
    case PixelFormat::Xrgb8888:
      RunDirectSource<S, S>(plan, FunctionConvert<S, S, Xrgb>{}, key);
      break;
  }
}

// A copy of a whole surface, for copies whose source and destination are the same
// surface (the source must be read as it was before the copy began).
std::shared_ptr<Surface> Snapshot(const Surface& s) {
  auto copy = Surface::Create(s.format(), s.width(), s.height());
  copy->SetTable(s.Table().data(), 256);
  std::size_t rowBytes = static_cast<std::size_t>(s.width()) * static_cast<std::size_t>(BytesPerPixel(s.format()));
  for (int y = 0; y < s.height(); ++y) std::memcpy(copy->Row(y), s.Row(y), rowBytes);
  return copy;
}

}  // namespace

void CopyPixels(const DrawTarget& dest, const ReadSource& source, const CopyRequest& r) {
  if (dest.surface == nullptr || source.surface == nullptr) return;
  if (r.width <= 0 || r.height <= 0 || r.sourceWidth == 0 || r.sourceHeight == 0) return;
  IntRect clip = IntRect::Intersect(dest.clip, IntRect::Of(*dest.surface));
  IntRect bounds = IntRect::Intersect(source.bounds, IntRect::Of(*source.surface));
  if (clip.Empty() || bounds.Empty()) return;

  CopyPlan plan{source.surface, dest.surface, {}, {}};
  if (!MapAxis(static_cast<std::int64_t>(dest.originX) + r.x, r.width, clip.left, clip.right,
               static_cast<std::int64_t>(source.originX) + r.sourceX, r.sourceWidth, bounds.left, bounds.right,
               plan.columns)) {
    return;
  }
  if (!MapAxis(static_cast<std::int64_t>(dest.originY) + r.y, r.height, clip.top, clip.bottom,
               static_cast<std::int64_t>(source.originY) + r.sourceY, r.sourceHeight, bounds.top, bounds.bottom,
               plan.rows)) {
    return;
  }
  std::shared_ptr<Surface> snapshot;
  if (source.surface == dest.surface) {
    snapshot = Snapshot(*source.surface);
    plan.source = snapshot.get();
  }
  switch (plan.source->format()) {
    case PixelFormat::Indexed8: CopyFromIndexed(plan, r.key); break;
    case PixelFormat::Rgb555:
    case PixelFormat::Rgb565: CopyFrom16(plan, r.key); break;
    case PixelFormat::Xrgb8888: CopyFrom32(plan, r.key); break;
  }
  dest.surface->Touch();
}

void FillSurfaceRect(const DrawTarget& target, IntRect rect, std::uint32_t pixel) {
  if (target.surface == nullptr) return;
  Surface& s = *target.surface;
  IntRect r = IntRect::Intersect(IntRect::Intersect(rect, target.clip), IntRect::Of(s));
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint8_t* row = s.Row(y);
    switch (s.format()) {
      case PixelFormat::Indexed8:
        std::memset(row + r.left, static_cast<int>(pixel & 0xFF), static_cast<std::size_t>(r.right - r.left));
        break;
      case PixelFormat::Rgb555:
      case PixelFormat::Rgb565:
        for (int x = r.left; x < r.right; ++x) StorePixel<std::uint16_t>(row, x, static_cast<std::uint16_t>(pixel));
        break;
      case PixelFormat::Xrgb8888:
        for (int x = r.left; x < r.right; ++x) StorePixel<std::uint32_t>(row, x, pixel);
        break;
    }
  }
  s.Touch();
}

void FillLogicalRect(const DrawTarget& target, IntRect logical, Rgb colour) {
  if (target.surface == nullptr) return;
  // Clamp before offsetting so that extreme coordinates cannot overflow.
  auto shift = [](int v, int origin) {
    std::int64_t s = static_cast<std::int64_t>(v) + origin;
    return static_cast<int>(std::clamp<std::int64_t>(s, -1, 1 << 24));
  };
  IntRect r{shift(logical.left, target.originX), shift(logical.top, target.originY),
            shift(logical.right, target.originX), shift(logical.bottom, target.originY)};
  FillSurfaceRect(target, r, target.surface->PixelFor(colour));
}

}  // namespace handheld::gdi
