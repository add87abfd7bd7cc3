#pragma once

#include <string>
#include <string_view>

#include "i18n/language.h"

namespace plandrix {

// A notation's decimal mark, where a box's text meets the readers and where
// the program writes a number. The readers themselves know the point (and
// the Arabic decimal separator ٫) alone: every text a press reads passes
// through ReadableText first, and every number text it writes through
// InNotation last, so the notation's mark lives here and nowhere else.

// A box's text as the readers take it in the notation. With the decimal
// comma, a comma (",", or the Arabic "،") in a number is its point: "2,5",
// "2،5", "٢،٥", ",5" and "-0,5" read as their points would, and a point still
// reads; a number with two marks ("2,5,3", "2,5.3") is refused (not a number)
// in the pupil's own characters, where a reader of the points would take
// part of it or nothing.
// The notations of the point refuse a comma in a number: RunError (not a
// number, naming no box: the caller knows it), saying which mark they write.
std::string ReadableText(std::string_view text, Notation notation);

// A number text as the program wrote it (ToText's digits, a pair, a list, a
// half-line, after WriteDigits) in the notation: with the decimal comma each
// Western point of a number becomes a comma, and the ", " between the numbers
// of a pair or a list " ; ", as "(2,5 ; -1)"; Eastern Arabic digits keep their
// own separator ٫. Unchanged in the notations of the point. What it writes,
// ReadableText reads back.
std::string InNotation(std::string_view written, Notation notation);

}  // namespace plandrix
