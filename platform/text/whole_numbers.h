// Whole numbers in readable text (scripts, options, tables kept as resources).
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace handheld {

// The number that `word` spells, all of it: digits in `base` with a leading '-' for a
// signed type; nothing for an empty word, a '+', spaces, anything after the digits or a
// value that does not fit T. Callers check their own ranges.
template <class T>
std::optional<T> ParseWhole(std::string_view word, int base = 10) {
  T value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace handheld
