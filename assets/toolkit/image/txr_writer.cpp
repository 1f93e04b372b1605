/*
 * Turns drawings into palette records and bundles records into a named pack, with readers for
 * both. A drawing is quantised with index 0 set aside for transparency when it has any, its
 * palette is narrowed to RGB555, and the result is encoded plain or run-length. Transparency is
 * carried by the palette value, which the run-length encoder tests to find its skips. The pack
 * code treats records as plain bytes and does not look inside them.
 */
#include "toolkit/image/txr_writer.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "toolkit/image/palette.h"

namespace toolkit {

namespace {

constexpr Rgb kKey{255, 0, 255};

void PutLe32(std::vector<std::uint8_t>& out, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

std::int32_t GetLe32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

void PutHeader(std::vector<std::uint8_t>& out, const TxrImage& picture) {
  PutLe32(out, picture.x);
  PutLe32(out, picture.y);
  PutLe32(out, picture.image.width);
  PutLe32(out, picture.image.height);
  // The width again, this time as the stride: the encoders write rows without padding. With the
  // 512 palette bytes the header comes to 20 + 512 = 532.
  PutLe32(out, picture.image.width);
  for (std::uint16_t c : picture.palette) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
}

std::string Lowered(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

TxrImage MakeTxr(const RgbaImage& drawing, int x, int y, const TxrOptions& options) {
  bool transparent = std::any_of(drawing.pixels.begin(), drawing.pixels.end(),
                                 [&](const Rgba& p) { return p.a < options.alphaThreshold; });
  PaletteBuilder builder;
  builder.Add(drawing, options.alphaThreshold);
  PaletteRules rules;
  // The key is reserved only when needed, so an opaque drawing has the whole table for its
  // colours.
  if (transparent) rules.key = KeyColor::SameRgb565(kKey);
  rules.keyIndex = 0;
  // 255 entries use indices 0 to 254, which leaves byte 255 free as the skip code.
  rules.maxColors = options.runLength ? 255 : 256;
  Palette palette = builder.Build(rules);
  TxrImage out;
  out.x = x;
  out.y = y;
  out.image = Quantize(drawing, palette, rules, QuantizeOptions{options.alphaThreshold, options.dither});
  for (std::size_t i = 0; i < palette.size() && i < out.palette.size(); ++i) {
    // Narrowing can turn an opaque colour into the key: (255, 4, 255) differs from it in RGB565,
    // where its green is 1, but in RGB555 its green is 0 and it gives 0x7C1F, so it is stored as
    // 0x7C3F.
    std::uint16_t c = ToRgb555(palette[i]);
    // Only the key entry may read as transparent: a colour that narrows to it moves
    // one green step away.
    if (c == kTxrTransparent) c = static_cast<std::uint16_t>(c | 0x20);
    out.palette[i] = c;
  }
  // Has to follow the loop, which moves the key entry off 0x7C1F like any other colour.
  if (transparent) out.palette[0] = kTxrTransparent;
  return out;
}

std::vector<std::uint8_t> EncodeTxr(const TxrImage& picture) {
  std::vector<std::uint8_t> out;
  PutHeader(out, picture);
  out.insert(out.end(), picture.image.pixels.begin(), picture.image.pixels.end());
  return out;
}

std::vector<std::uint8_t> EncodeTxrRle(const TxrImage& picture) {
  std::vector<std::uint8_t> out;
  PutHeader(out, picture);
  const IndexedImage& image = picture.image;
  for (int row = 0; row < image.height; ++row) {
    int column = 0;
    while (column < image.width) {
      std::uint8_t index = image.at(column, row);
      if (picture.palette[index] == kTxrTransparent) {
        // The first pixel already matched, so run reaches at least 1 and column moves on. The cap
        // splits long gaps: 300 transparent pixels become 255 254 255 46. Runs stop at the row's
        // end.
        int run = 0;
        while (column + run < image.width && run < 254 &&
               picture.palette[image.at(column + run, row)] == kTxrTransparent) {
          ++run;
        }
        out.push_back(255);
        out.push_back(static_cast<std::uint8_t>(run));
        column += run;
        continue;
      }
      if (index == 255) throw std::runtime_error("a run-length picture uses palette index 255");
      out.push_back(index);
      ++column;
    }
  }
  return out;
}

std::optional<TxrImage> DecodeTxr(std::span<const std::uint8_t> bytes, bool runLength) {
  if (bytes.size() < static_cast<std::size_t>(kTxrHeaderBytes)) return std::nullopt;
  TxrImage out;
  out.x = GetLe32(bytes.data());
  out.y = GetLe32(bytes.data() + 4);
  int width = GetLe32(bytes.data() + 8);
  int height = GetLe32(bytes.data() + 12);
  int stride = GetLe32(bytes.data() + 16);
  // A stride below the width would make rows overlap; the upper limits keep row * width within an
  // int and bound the allocation.
  if (width <= 0 || height <= 0 || stride < width || width > 4096 || height > 4096 || stride > 4096) {
    return std::nullopt;
  }
  for (int i = 0; i < 256; ++i) {
    out.palette[static_cast<std::size_t>(i)] =
        static_cast<std::uint16_t>(bytes[static_cast<std::size_t>(20 + 2 * i)] | bytes[static_cast<std::size_t>(21 + 2 * i)] << 8);
  }
  // Skips write nothing, so skipped pixels keep this 0, the index MakeTxr gives to transparent
  // pixels.
  out.image = IndexedImage(width, height, 0);
  std::size_t at = kTxrHeaderBytes;
  for (int row = 0; row < height; ++row) {
    if (!runLength) {
      // Only width bytes are required, so the last row's padding may be absent.
      if (at + static_cast<std::size_t>(width) > bytes.size()) return std::nullopt;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), width, out.image.pixels.begin() + row * width);
      at += static_cast<std::size_t>(stride);
      continue;
    }
    int column = 0;
    while (column < width) {
      if (at >= bytes.size()) return std::nullopt;
      std::uint8_t code = bytes[at++];
      if (code == 255) {
        if (at >= bytes.size()) return std::nullopt;
        column += bytes[at++];
        continue;
      }
      out.image.at(column++, row) = code;
    }
    at += static_cast<std::size_t>(stride - width);
  }
  // Bytes left over are accepted: a record read from a pack may end in padding zeros.
  return out;
}

std::vector<std::uint8_t> BuildPicturePack(const std::vector<PackItem>& items) {
  if (items.size() > static_cast<std::size_t>(kPackEntries)) throw std::runtime_error("more than 610 pictures in the pack");
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kPackDirectoryBytes), 0xCD);
  std::set<std::string> seen;
  std::size_t offset = 0;
  std::vector<std::uint8_t> data;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PackItem& item = items[i];
    std::string lower = Lowered(item.name);
    // The name must leave room for a closing NUL; the length test keeps size() - 4 from wrapping
    // below zero.
    if (item.name.empty() || item.name.size() >= static_cast<std::size_t>(kPackNameBytes) ||
        lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".txr") != 0) {
      throw std::runtime_error("unusable picture name \"" + item.name + "\"");
    }
    if (!seen.insert(lower).second) throw std::runtime_error("picture \"" + item.name + "\" given twice");
    std::uint8_t* entry = out.data() + i * 64;
    std::fill_n(entry, 64, 0);
    std::copy(item.name.begin(), item.name.end(), entry);
    // Earlier records were padded, so this is a multiple of 4: after a first record of 533 bytes
    // the next starts at 536.
    offset = data.size();
    std::vector<std::uint8_t> field;
    PutLe32(field, static_cast<std::int32_t>(offset));
    std::copy(field.begin(), field.end(), entry + kPackNameBytes);
    data.insert(data.end(), item.record.begin(), item.record.end());
    while (data.size() % 4 != 0) data.push_back(0);
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::optional<std::vector<PackItem>> ReadPicturePack(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < static_cast<std::size_t>(kPackDirectoryBytes)) return std::nullopt;
  std::size_t dataSize = bytes.size() - kPackDirectoryBytes;
  std::vector<PackItem> items;
  std::vector<std::size_t> offsets;
  for (int i = 0; i < kPackEntries; ++i) {
    const std::uint8_t* entry = bytes.data() + i * 64;
    if (entry[0] == 0xCD) continue;
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kPackNameBytes) && entry[length] != 0) ++length;
    std::int32_t offset = GetLe32(entry + kPackNameBytes);
    if (offset < 0 || static_cast<std::size_t>(offset) > dataSize) return std::nullopt;
    items.push_back(PackItem{std::string(reinterpret_cast<const char*>(entry), length), {}});
    offsets.push_back(static_cast<std::size_t>(offset));
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::size_t end = dataSize;
    // Records need not lie in directory order, so the nearest larger offset among all entries
    // marks the end. With offsets 0 and 536 in 1072 bytes of data, each record gets 536 bytes.
    for (std::size_t other : offsets) {
      if (other > offsets[i]) end = std::min(end, other);
    }
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(kPackDirectoryBytes + offsets[i]);
    items[i].record.assign(first, first + static_cast<std::ptrdiff_t>(end - offsets[i]));
  }
  return items;
}

}  // namespace toolkit
