#include "numtext/decimalmark.h"

#include <cstddef>

#include "numtext/arabicscript.h"
#include "numtext/grammar.h"
#include "numtext/numtext.h"
#include "numtext/quote.h"
#include "numtext/runerror.h"

namespace plandrix {
namespace {

constexpr std::string_view kArabicComma = "،";             // U+060C
constexpr std::string_view kArabicDecimalSeparator = "٫";  // U+066B

// The length of the character at text[i] when it belongs to a number as the
// marks see it: a digit (Western, Eastern Arabic or Persian) or a mark (the
// point, ٫, the comma, ،); 0 otherwise. is_digit and is_comma say which.
std::size_t NumberCharAt(std::string_view text, std::size_t i, bool& is_digit, bool& is_comma) {
  is_digit = false;
  is_comma = false;
  if (IsDigit(text[i])) {
    is_digit = true;
    return 1;
  }
  if (text[i] == '.') return 1;
  if (text[i] == ',') {
    is_comma = true;
    return 1;
  }
  if (EasternDigitAt(text, i) >= 0) {
    is_digit = true;
    return 2;
  }
  const std::string_view rest = text.substr(i);
  if (rest.starts_with(kArabicComma)) {
    is_comma = true;
    return kArabicComma.size();
  }
  return rest.starts_with(kArabicDecimalSeparator) ? kArabicDecimalSeparator.size() : 0;
}

// One run of a number's characters: where it starts and ends, how many marks
// it holds, whether a digit and whether a comma.
struct Run {
  std::size_t begin = 0, end = 0;
  int marks = 0;
  bool digit = false, comma = false;
};

Run RunAt(std::string_view text, std::size_t begin) {
  Run run{begin, begin};
  while (run.end < text.size()) {
    // The marks the readers drop are no part of what the number holds.
    if (const std::size_t mark = MarkLengthAt(text, run.end)) {
      run.end += mark;
      continue;
    }
    bool is_digit = false, is_comma = false;
    const std::size_t length = NumberCharAt(text, run.end, is_digit, is_comma);
    if (length == 0) break;
    run.digit |= is_digit;
    run.comma |= is_comma;
    run.marks += is_digit ? 0 : 1;
    run.end += length;
  }
  return run;
}

[[noreturn]] void RefuseComma() {
  throw RunError(ErrorKind::NotANumber, {MessageId::CommaRefused});
}

[[noreturn]] void NotANumber(std::string_view text) {
  throw RunError(ErrorKind::NotANumber, {MessageId::NotANumber, {QuotedText(text)}});
}

}  // namespace

std::string ReadableText(std::string_view text, Notation notation) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Run run = RunAt(text, i);
    if (run.end == i) {
      out += text[i++];
      continue;
    }
    std::string_view typed = text.substr(run.begin, run.end - run.begin);
    i = run.end;
    // A comma beside no digit is no decimal mark: the reader says what it is.
    if (!run.digit || !run.comma) {
      out += typed;
      continue;
    }
    if (!DecimalComma(notation)) RefuseComma();
    // Two marks in one number: no reader takes it, nor would the points.
    if (run.marks > 1) NotANumber(text);
    for (std::size_t j = 0; j < typed.size();) {
      if (typed[j] == ',') {
        out += '.';
        ++j;
      } else if (typed.substr(j).starts_with(kArabicComma)) {
        out += '.';
        j += kArabicComma.size();
      } else {
        out += typed[j++];
      }
    }
  }
  return out;
}

std::string InNotation(std::string_view written, Notation notation) {
  if (!DecimalComma(notation)) return std::string(written);
  std::string out;
  out.reserve(written.size() + 8);
  for (std::size_t i = 0; i < written.size(); ++i) {
    const char c = written[i];
    const bool digit_before = i > 0 && IsDigit(written[i - 1]);
    const bool digit_after = i + 1 < written.size() && IsDigit(written[i + 1]);
    if (c == '.' && (digit_before || digit_after)) {
      out += ',';
    } else if (c == ',' && i + 1 < written.size() && written[i + 1] == ' ') {
      // The comma would read as the decimal mark: the numbers part by " ; ".
      out += " ;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace plandrix
