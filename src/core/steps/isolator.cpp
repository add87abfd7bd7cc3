#include "steps/isolator.h"

#include "numtext/arabicscript.h"
#include "numtext/digits.h"
#include "numtext/grammar.h"

namespace plandrix {
namespace {

constexpr std::string_view kNoBreak = "\u00A0";
constexpr std::string_view kRightToLeft = "\u2067";  // RIGHT-TO-LEFT ISOLATE
// A line may break after a bar, a hyphen or a slash, even before a no-break space.
constexpr std::string_view kJoiner = "\u2060";  // WORD JOINER

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length in bytes of the digit at i: an ASCII, Eastern Arabic or Persian
// one; 0 for anything else.
std::size_t DigitAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  if (IsDigit(s[i])) return 1;
  return EasternDigitAt(s, i) >= 0 ? 2 : 0;
}

bool StartsWith(std::string_view s, std::size_t i, std::string_view what) {
  return s.substr(i, what.size()) == what;
}

// The length of a decimal point at i: "." or the Arabic separator U+066B.
std::size_t PointAt(std::string_view s, std::size_t i) {
  if (StartsWith(s, i, ".")) return 1;
  return StartsWith(s, i, "٫") ? std::string_view("٫").size() : 0;
}

// The length of a minus sign at i: the hyphen-minus the boxes show, or U+2212.
std::size_t SignAt(std::string_view s, std::size_t i) {
  if (StartsWith(s, i, "-")) return 1;
  return StartsWith(s, i, "−") ? std::string_view("−").size() : 0;
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
  while (std::size_t n = DigitAt(s, i)) i += n;
  return i;
}

// Where the number that starts at i ends, or i when none starts there: a
// sign, digits, a point with more digits and perhaps a recurring group in
// brackets ("0.8(3)"), an exponent ("1.5E-05"), and a fraction's bar with its
// denominator ("3/4").
std::size_t NumberEnd(std::string_view s, std::size_t i) {
  std::size_t at = i + SignAt(s, i);
  std::size_t end = SkipDigits(s, at);
  if (end == at) return i;
  if (std::size_t point = PointAt(s, end)) {
    end = SkipDigits(s, end + point);
    if (StartsWith(s, end, "(")) {
      std::size_t group = SkipDigits(s, end + 1);
      if (group > end + 1 && StartsWith(s, group, ")")) end = group + 1;
    }
  }
  if (end < s.size() && (s[end] == 'E' || s[end] == 'e')) {
    std::size_t exponent = end + 1;
    if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) ++exponent;
    std::size_t digits = SkipDigits(s, exponent);
    if (digits > exponent) end = digits;
  }
  if (StartsWith(s, end, "/")) {
    std::size_t denominator = SkipDigits(s, end + 1);
    if (denominator > end + 1) end = denominator;
  }
  return end;
}

// A sign belongs to the number after it unless it stands between two terms.
bool MaySign(std::string_view s, std::size_t i) {
  if (i == 0) return true;
  const char before = s[i - 1];
  return !(IsDigit(before) || IsLetter(before) || before == ')' || before == '}');
}

}  // namespace

void Isolator::Isolate(std::string_view piece, std::string& out) const {
  out += kLeftToRight;
  for (char c : piece) {
    if (eastern_ && AppendEastern(c, out)) continue;
    if (c == ' ') {
      out += kNoBreak;
    } else {
      out += c;
    }
  }
  out += kEndIsolate;
}

namespace {

// Whether the point at i is a number's: a digit before it, and a digit or
// a recurring group's bracket after it.
bool DecimalPointAt(std::string_view s, std::size_t i) {
  return s[i] == '.' && i > 0 && i + 1 < s.size() && IsDigit(s[i - 1]) &&
         (IsDigit(s[i + 1]) || s[i + 1] == '(');
}

}  // namespace

std::string MaghrebFormula(std::string_view formula) {
  std::string out;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const char c = formula[i];
    const bool between_digits =
        i > 0 && i + 1 < formula.size() && IsDigit(formula[i - 1]) && IsDigit(formula[i + 1]);
    if (DecimalPointAt(formula, i)) {
      out += ',';
    } else if (c == ',' && !between_digits) {
      // A list's separator, which the decimal comma leaves to the semicolon.
      if (!out.empty() && out.back() != ' ') out += ' ';
      out += ';';
    } else {
      out += c;
    }
  }
  return out;
}

std::string Isolator::operator()(std::string_view formula) const {
  if (mashriq_) {
    if (rtl_words_) return RightToLeftFormula(formula);
    // Right to left inside a left-to-right sentence.
    return std::string(kRightToLeft) + RightToLeftFormula(formula) + std::string(kEndIsolate);
  }
  const std::string latin = maghreb_ ? MaghrebFormula(formula) : std::string(formula);
  if (!rtl_words_) return latin;
  // Left to right inside an Arabic sentence, whole on one line.
  std::string out(kLeftToRight);
  for (std::size_t i = 0; i < latin.size(); ++i) {
    const char c = latin[i];
    if (c == ' ') {
      out += kNoBreak;
    } else {
      out += c;
      if (c == '|' || c == '-' || c == '/') out += kJoiner;
    }
  }
  return out + std::string(kEndIsolate);
}

std::string Isolator::RightToLeftFormula(std::string_view formula) const {
  std::string out;
  std::size_t i = 0;
  while (i < formula.size()) {
    const char c = formula[i];
    std::size_t number = MaySign(formula, i) || !SignAt(formula, i) ? NumberEnd(formula, i) : i;
    if (number > i) {
      Isolate(formula.substr(i, number - i), out);
      i = number;
    } else if (IsLetter(c)) {
      // A name: letters, then the digits of its index ("a1").
      std::size_t end = i;
      while (end < formula.size() && IsLetter(formula[end])) ++end;
      while (end < formula.size() && IsDigit(formula[end])) ++end;
      const std::string_view name = formula.substr(i, end - i);
      if (name == "x") {
        out += "س";
      } else if (name == "log") {
        out += "لو";
      } else if (name == "ln") {
        out += "لوهـ";
      } else {
        Isolate(name, out);
      }
      i = end;
    } else if (c == ' ') {
      out += kNoBreak;
      ++i;
    } else {
      out += c;
      if (c == '|' || c == '-' || c == '/') out += kJoiner;
      ++i;
    }
  }
  return out;
}

std::string TypedInNotation(std::string_view text, const Writing& writing) {
  const bool eastern = EasternFormulas(writing);
  const bool comma = DecimalComma(writing.notation);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (comma && DecimalPointAt(text, i)) {
      out += ',';
    } else if (!(eastern && AppendEastern(text[i], out))) {
      out += text[i];
    }
  }
  return out;
}

std::string Isolator::Typed(std::string_view text) const {
  const std::string typed = TypedInNotation(text, writing_);
  // In a left-to-right sentence it is its own piece already.
  if (!rtl_words_) return typed;
  std::string out;
  Isolate(typed, out);
  return out;
}

}  // namespace plandrix
