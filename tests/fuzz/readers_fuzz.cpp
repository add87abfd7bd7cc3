// ToNumber and ValOf on any text, and ToText and Normalize on what they read;
// the notations' decimal marks on the same text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzzcheck.h"
#include "numtext/decimalmark.h"
#include "numtext/numtext.h"
#include "numtext/quote.h"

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

// Whether a quoted text is valid UTF-8 with nothing unseen left in it, and
// at most the quoted length of characters (an escape counts its own, up to
// the eight of U+10FFFF, and the cut its ellipsis).
bool SafelyQuoted(std::string_view quoted) {
  std::size_t i = 0;
  std::size_t characters = 0;
  while (i < quoted.size()) {
    const auto lead = static_cast<unsigned char>(quoted[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4) return false;
    if (i + length > quoted.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(quoted[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (IsUnseen(code)) return false;
    i += length;
    ++characters;
  }
  return characters <= kQuotedLength * 8 + 1;
}

// The readers for numbers to compute with agree with the plain ones, but
// for the numbers they refuse as too small, which those read as 0 or a
// subnormal.
void CheckOperand(double (*operand)(std::string_view), std::optional<double> plain,
                  std::string_view text) {
  try {
    const double v = operand(text);
    PLANDRIX_FUZZ_CHECK(plain && SameDouble(v, *plain), Quoted(text));
    PLANDRIX_FUZZ_CHECK(v == 0 || std::isnormal(v), Quoted(text));
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::Overflow || !plain, Quoted(text));
    if (plain) PLANDRIX_FUZZ_CHECK(!std::isnormal(*plain), Quoted(text));
  }
}

bool HasComma(std::string_view text) {
  return text.find(',') != std::string_view::npos || text.find("،") != std::string_view::npos;
}

// The notations of the point give a text to the readers as it is, or refuse
// it for a comma; the Maghreb reads a number whose point is typed as a comma
// as the number, and reads back what it writes.
void CheckDecimalMarks(std::string_view text, std::optional<double> strict,
                       std::optional<double> lenient) {
  try {
    PLANDRIX_FUZZ_CHECK(ReadableText(text, Notation::International) == text, Quoted(text));
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::NotANumber && HasComma(text), Quoted(text));
  }
  std::optional<std::string> maghreb;
  try {
    maghreb = ReadableText(text, Notation::Maghreb);
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::NotANumber && HasComma(text), Quoted(text));
  }
  if (!HasComma(text)) PLANDRIX_FUZZ_CHECK(maghreb == text, Quoted(text));
  if (strict && !HasComma(text)) {
    std::string comma(text);
    for (char& c : comma) c = c == '.' ? ',' : c;
    PLANDRIX_FUZZ_CHECK(SameDouble(ToNumber(ReadableText(comma, Notation::Maghreb)), *strict),
                        Quoted(comma));
  }
  // A 15-digit text beyond the double range reads as no number at all.
  if (const Checked rounded = lenient ? TryNormalize(*lenient) : Checked(0.0);
      lenient && rounded.ok()) {
    const std::string written = InNotation(ToText(*lenient), Notation::Maghreb);
    PLANDRIX_FUZZ_CHECK(
        SameDouble(ToNumber(ReadableText(written, Notation::Maghreb)), rounded.value()), written);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TimeBudget budget;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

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

  CheckOperand(&ToOperand, strict, text);
  CheckOperand(&ValOfOperand, lenient, text);
  PLANDRIX_FUZZ_CHECK(SafelyQuoted(QuotedText(text)), Quoted(text));
  CheckDecimalMarks(text, strict, lenient);

  if (strict) {
    // The strict reader takes a subset of what the lenient one reads.
    PLANDRIX_FUZZ_CHECK(lenient && SameDouble(*lenient, *strict), Quoted(text));
    // On plain ASCII numbers strtod is the oracle.
    const std::string_view trimmed = TrimBlanks(text);
    if (PlainAsciiNumber(trimmed)) {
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
