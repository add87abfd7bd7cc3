#include "numtext/textpath.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef PLANDRIX_FLOAT_CHARCONV
#include <charconv>
#include <system_error>
#endif

namespace plandrix::textpath {
namespace {

constexpr int kDigits = 15;

}  // namespace

// printf and strtod follow LC_NUMERIC's decimal point. Only the browser build's
// boxes take this way, and its C library (musl) has the point in every locale;
// the desktop's tests call it in the C locale.
char* WriteWithPrintf(double x, char* out) {
  const int n = std::snprintf(out, kTextRoom, "%.*G", kDigits, x);
  return out + n;
}

bool ReadWithStrtod(std::string_view text, double& value) {
  // strtod wants a terminated text; a box's number rarely needs the heap.
  char small[64];
  std::string large;
  const char* s = small;
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
  } else {
    large.assign(text);
    s = large.c_str();
  }
  errno = 0;
  const double v = std::strtod(s, nullptr);
  // Beyond the top end strtod gives infinity; below the bottom, 0 with ERANGE
  // (a subnormal result may carry ERANGE too, but is not 0).
  if (std::isinf(v) || (v == 0 && errno == ERANGE)) return false;
  value = v;
  return true;
}

#ifdef PLANDRIX_FLOAT_CHARCONV
char* WriteWithToChars(double x, char* out) {
  const auto result = std::to_chars(out, out + kTextRoom, x, std::chars_format::general, kDigits);
  for (char* p = out; p != result.ptr; ++p) {
    if (*p == 'e') *p = 'E';
  }
  return result.ptr;
}

bool ReadWithFromChars(std::string_view text, double& value) {
  // from_chars reports a range error at both ends and leaves value alone.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec != std::errc::result_out_of_range;
}
#endif

}  // namespace plandrix::textpath
