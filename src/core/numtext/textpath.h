#pragma once

#include <cstddef>
#include <string_view>
#include <version>

// Where the C++ library has floating-point std::to_chars and std::from_chars
// (libstdc++), the number texts use them; elsewhere (the browser build's libc++)
// C's snprintf("%.15G") and strtod, which write the same texts and read the
// same values.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define PLANDRIX_FLOAT_CHARCONV 1
#endif

namespace plandrix {

// Room for "-1.23456789012345E-308", the longest text WriteText writes, and more.
inline constexpr std::size_t kTextRoom = 32;

// Each way on its own, so that the tests can hold one against the other.
namespace textpath {

// x finite and not 0: its text with at most 15 significant digits, as
// printf("%.15G") writes it in the C locale, written at out (kTextRoom bytes).
// Returns the text's end.
char* WriteWithPrintf(double x, char* out);
// text is a clean ASCII number: an optional '-', digits with at most one
// point, an optional exponent (e or E, an optional sign, digits), nothing
// else. Returns false, leaving value alone, when the number lies beyond the
// double range: too large, or too small to be anything but 0.
bool ReadWithStrtod(std::string_view text, double& value);

#ifdef PLANDRIX_FLOAT_CHARCONV
char* WriteWithToChars(double x, char* out);
bool ReadWithFromChars(std::string_view text, double& value);
#endif

}  // namespace textpath

// ToText(x) written at out (kTextRoom bytes); returns its end. -0 is written
// as 0: only negatives get a minus sign.
inline char* WriteText(double x, char* out) {
  if (x == 0) {
    *out = '0';
    return out + 1;
  }
#ifdef PLANDRIX_FLOAT_CHARCONV
  return textpath::WriteWithToChars(x, out);
#else
  return textpath::WriteWithPrintf(x, out);
#endif
}

// Reads a clean ASCII number, as textpath's readers do.
inline bool ReadText(std::string_view text, double& value) {
#ifdef PLANDRIX_FLOAT_CHARCONV
  return textpath::ReadWithFromChars(text, value);
#else
  return textpath::ReadWithStrtod(text, value);
#endif
}

}  // namespace plandrix
