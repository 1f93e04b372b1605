// ASCII letters without regard to case. The handheld folded no other letters in resource
// names, registry names, file names or its case-blind string compares, and these never
// depend on the C library's locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace handheld {

namespace text_case_detail {

template <class C>
constexpr C Upper(C c) {
  return (c >= C('a') && c <= C('z')) ? static_cast<C>(c - C('a') + C('A')) : c;
}

template <class C>
constexpr C Lower(C c) {
  return (c >= C('A') && c <= C('Z')) ? static_cast<C>(c - C('A') + C('a')) : c;
}

template <class C>
constexpr bool Same(std::basic_string_view<C> a, std::basic_string_view<C> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

}  // namespace text_case_detail

constexpr char AsciiUpper(char c) { return text_case_detail::Upper(c); }
constexpr char16_t AsciiUpper(char16_t c) { return text_case_detail::Upper(c); }
constexpr char AsciiLower(char c) { return text_case_detail::Lower(c); }
constexpr char16_t AsciiLower(char16_t c) { return text_case_detail::Lower(c); }

constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) { return text_case_detail::Same(a, b); }
constexpr bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return text_case_detail::Same(a, b);
}

}  // namespace handheld
