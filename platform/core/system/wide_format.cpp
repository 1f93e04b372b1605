// wsprintfW and swprintf: the handheld's formatting subset, always within the buffer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "handheld/strings.h"

namespace {

// The handheld's formatter never wrote more than this, NUL included.
constexpr std::size_t kWsprintfLimit = 1024;

// Collects output up to a capacity that keeps room for the NUL.
class Sink {
 public:
  // Does not own the buffer; `capacity` counts characters and includes the one kept for the NUL.
  Sink(WCHAR* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  // One place stays free for the NUL: with a capacity of 4, three characters are stored and the
  // fourth sets overflowed_ instead. Whatever follows is dropped too, so the buffer holds a prefix
  // of the full text.
  void Put(WCHAR c) {
    if (length_ + 1 < capacity_) buffer_[length_++] = c;
    else overflowed_ = true;
  }
  void Repeat(WCHAR c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  // Put keeps length_ below capacity_, so the NUL fits. The length returned leaves it out.
  std::size_t Finish() {
    if (capacity_ > 0) buffer_[length_] = 0;
    return length_;
  }
  bool overflowed() const { return overflowed_; }

 private:
  WCHAR* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
  bool overflowed_ = false;
};

// One parsed conversion. A precision of -1 means none was given, which differs from 0: "%.0d"
// prints nothing for 0, "%d" prints "0".
struct Spec {
  bool left = false;
  bool zero = false;
  bool alternate = false;
  int width = 0;
  int precision = -1;
  char size = 0;  // 'l', 'h' or none
};

// Moves `at` past the digits and gives 0 when there are none. Clamping at each step keeps a long
// run of digits from overflowing the int: "99999" goes 9, 99, 999, 4096, 4096.
int ReadNumber(const WCHAR*& at) {
  int value = 0;
  for (; *at >= u'0' && *at <= u'9'; ++at) value = std::min(value * 10 + (*at - u'0'), 4096);
  return value;
}

// Writes `body` with the conversion's width and padding; `sign` and `prefix` come before zero padding.
void Emit(Sink& out, const Spec& spec, std::u16string_view prefix, std::u16string_view body) {
  int length = static_cast<int>(prefix.size() + body.size());
  // With width 6, zero padding, prefix "-" and body "42", pad is 3 and the result is "-00042".
  // Left alignment wins over the zero flag and pads with spaces on the right. A body wider than
  // the width is written whole.
  int pad = std::max(0, spec.width - length);
  if (!spec.left && !spec.zero) out.Repeat(u' ', pad);
  for (WCHAR c : prefix) out.Put(c);
  if (!spec.left && spec.zero) out.Repeat(u'0', pad);
  for (WCHAR c : body) out.Put(c);
  if (spec.left) out.Repeat(u' ', pad);
}

void EmitInteger(Sink& out, Spec spec, WCHAR type, std::uint32_t bits) {
  bool isSigned = type == u'd' || type == u'i';
  bool negative = false;
  std::uint32_t magnitude = bits;
  // Only the low 16 bits count here: 0xFFFF becomes -1 for %hd, by sign extension, and 65535 for
  // %hu.
  if (spec.size == 'h') magnitude = isSigned ? static_cast<std::uint32_t>(static_cast<std::int16_t>(bits)) : bits & 0xFFFF;
  if (isSigned && static_cast<std::int32_t>(magnitude) < 0) {
    negative = true;
    // Negating as unsigned is defined for every value: 0x80000000 stays 0x80000000 and prints as
    // -2147483648.
    magnitude = 0u - magnitude;
  }
  unsigned base = (type == u'x' || type == u'X') ? 16 : 10;
  const char* digits = type == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  WCHAR text[16];
  int n = 0;
  // Digits come out lowest first and are reversed below. The loop body runs once even for 0, which
  // gives "0"; 32 bits need at most 10 decimal digits, so the array has room.
  do {
    text[n++] = static_cast<WCHAR>(digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  std::u16string body;
  if (spec.precision >= 0) {
    // A precision sets the least number of digits and turns zero padding off: "%06.3d" with 5
    // gives three spaces and "005".
    spec.zero = false;
    if (spec.precision == 0 && bits == 0) n = 0;
    body.assign(static_cast<std::size_t>(std::max(0, spec.precision - n)), u'0');
  }
  for (int i = n - 1; i >= 0; --i) body += text[i];
  std::u16string prefix;
  if (negative) prefix = u"-";
  // This cannot overwrite a minus sign, since the hexadecimal types are unsigned. Zero gets no
  // prefix.
  if (spec.alternate && base == 16 && bits != 0) prefix = type == u'X' ? u"0X" : u"0x";
  Emit(out, spec, prefix, body);
}

// Copies plain text and parses each conversion in a fixed order: flags, width, precision, size,
// type. Only the integer, character and string types take an argument, so the caller's arguments
// must match those in order and type.
void Format(Sink& out, const WCHAR* format, va_list arguments) {
  for (const WCHAR* at = format; *at != 0; ++at) {
    if (*at != u'%') {
      out.Put(*at);
      continue;
    }
    ++at;
    Spec spec;
    // Flags may come in any order and repeat. A leading 0 is taken as a flag here, so in "%08x"
    // the width read next is 8.
    for (;; ++at) {
      if (*at == u'-') spec.left = true;
      else if (*at == u'0') spec.zero = true;
      else if (*at == u'#') spec.alternate = true;
      else break;
    }
    spec.width = ReadNumber(at);
    if (*at == u'.') {
      ++at;
      spec.precision = ReadNumber(at);
    }
    if (*at == u'l' || *at == u'h') spec.size = static_cast<char>(*at++);
    WCHAR type = *at;
    switch (type) {
      case 0:
        // The format ended inside a conversion. Going on would let the loop step past the NUL.
        return;
      case u'd': case u'i': case u'u': case u'x': case u'X':
        EmitInteger(out, spec, type, static_cast<std::uint32_t>(va_arg(arguments, unsigned int)));
        break;
      case u'c': case u'C': {
        WCHAR c = static_cast<WCHAR>(va_arg(arguments, int));
        if (type == u'C' || spec.size == 'h') c &= 0xFF;
        // Characters and strings are padded with spaces, even when the zero flag was given.
        spec.zero = false;
        Emit(out, spec, {}, std::u16string_view(&c, 1));
        break;
      }
      case u's': case u'S': {
        // %s takes wide text unless marked h, %S takes narrow text unless marked l.
        bool narrow = type == u'S' ? spec.size != 'l' : spec.size == 'h';
        std::u16string text;
        const void* pointer = va_arg(arguments, const void*);
        if (pointer == nullptr) {
          text = u"(null)";
        } else if (narrow) {
          // Each byte becomes one character. Reading it as unsigned keeps 0xE9 as 0x00E9 instead
          // of sign-extending it to 0xFFE9.
          for (const auto* c = static_cast<const unsigned char*>(pointer); *c != 0; ++c) text += static_cast<WCHAR>(*c);
        } else {
          text = static_cast<const WCHAR*>(pointer);
        }
        if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) {
          text.resize(static_cast<std::size_t>(spec.precision));
        }
        spec.zero = false;
        Emit(out, spec, {}, text);
        break;
      }
      default:
        out.Put(type);  // "%%" and anything unknown
        break;
    }
  }
}

}  // namespace

// No size is passed, so the buffer must have room for kWsprintfLimit characters or for the whole
// output with its NUL. Longer output is cut, and the length of what was written is returned.
int wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list arguments) {
  if (buffer == nullptr || format == nullptr) return 0;
  Sink out(buffer, kWsprintfLimit);
  Format(out, format, arguments);
  return static_cast<int>(out.Finish());
}

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = wvsprintfW(buffer, format, arguments);
  va_end(arguments);
  return length;
}

int swprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, ...) {
  if (buffer == nullptr || format == nullptr || count == 0) return -1;
  Sink out(buffer, count);
  va_list arguments;
  va_start(arguments, format);
  Format(out, format, arguments);
  va_end(arguments);
  // Finish comes before the overflow check so that a cut result is terminated too: with a count of
  // 4, "abcd" leaves "abc" in the buffer and returns -1.
  std::size_t length = out.Finish();
  return out.overflowed() ? -1 : static_cast<int>(length);
}
