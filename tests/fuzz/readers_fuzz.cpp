// ToNumber and ValOf on any text, and ToText and Normalize on what they read.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzzcheck.h"
#include "numtext/numtext.h"

namespace {

using namespace plandrix;

// Compares bytes, so 0.0 and -0.0 differ here although == calls them equal.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Keeps out forms that strtod takes as well, such as hexadecimal, "inf" and "nan".
bool PlainAsciiNumber(std::string_view s) {
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e')) {
      return false;
    }
  }
  return !s.empty();
}

// ToText against printf("%.15G"), and Normalize against reading that text back.
void CheckText(double x) {
  const std::string text = ToText(x);
  char want[64];
  // printf writes negative zero as "-0"; replacing it with 0.0 makes "0" the expected text.
  std::snprintf(want, sizeof want, "%.15G", x == 0 ? 0.0 : x);
  PLANDRIX_FUZZ_CHECK(text == want, text + " for " + want);
  const Checked n = TryNormalize(x);
  if (!n.ok()) {
    // Rounding to 15 digits can pass the largest double: 1.7976931348623157E+308 becomes
    // 1.79769313486232E+308, which no longer fits. Overflow is accepted only that close to the
    // limit.
    PLANDRIX_FUZZ_CHECK(n.fault() == ErrorKind::Overflow && std::fabs(x) > 1.79e308, text);
    return;
  }
  PLANDRIX_FUZZ_CHECK(SameDouble(n.value(), std::strtod(want, nullptr)) || x == 0, text);
  // The text must survive a second round, so normalizing again changes nothing that is shown.
  PLANDRIX_FUZZ_CHECK(ToText(n.value()) == text, text);
  PLANDRIX_FUZZ_CHECK(SameDouble(ValOf(text), n.value()), text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TimeBudget budget;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A reader that raises leaves its optional empty, so the comparisons below run only on values
  // actually read.
  std::optional<double> strict;
  try {
    strict = ToNumber(text);
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::NotANumber || e.kind() == ErrorKind::Overflow,
                        Quoted(text));
  }
  std::optional<double> lenient;
  try {
    lenient = ValOf(text);
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::Overflow, Quoted(text));
  }

  if (strict) {
    // The strict reader takes a subset of what the lenient one reads.
    PLANDRIX_FUZZ_CHECK(lenient && SameDouble(*lenient, *strict), Quoted(text));
    // On plain ASCII numbers strtod is the oracle.
    const std::string_view trimmed = TrimBlanks(text);
    if (PlainAsciiNumber(trimmed)) {
      // strtod needs a terminating zero, which a view into the input does not promise.
      const std::string copy(trimmed);
      char* end = nullptr;
      const double want = std::strtod(copy.c_str(), &end);
      PLANDRIX_FUZZ_CHECK(end == copy.c_str() + copy.size(), Quoted(text));
      PLANDRIX_FUZZ_CHECK(SameDouble(want, *strict), Quoted(text) + " read as " + ToText(*strict));
    }
  }
  if (lenient) {
    PLANDRIX_FUZZ_CHECK(std::isfinite(*lenient), Quoted(text));
    CheckText(*lenient);
  }
  return 0;
}
