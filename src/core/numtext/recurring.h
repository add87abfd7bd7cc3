#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numtext/wide.h"

namespace plandrix {

// A text read as a decimal: the whole part as typed, its sign included (it
// may be empty, or the sign alone), and the digits after the point.
struct Decimal {
  std::string whole;
  std::string digits;

  // The whole part without its sign.
  std::string_view Magnitude() const;
};

// A typed text, Eastern digits and blanks around it allowed, as a decimal;
// one in exponent form (1.25E-05) is written out first (0.0000125). nullopt
// for a text without a point (or, written out, a whole number); RunError (not
// a number) for one with a point that is no decimal.
std::optional<Decimal> ReadDecimal(std::string_view typed);

// A recurring reading of the digits: prefix digits that do not recur, then a
// group of group digits.
struct Recurrence {
  std::size_t prefix = 0;
  std::size_t group = 0;
};

// The shortest prefix, then the shortest group, that make the digits of d
// recurring as a double's text would show them: the group repeated at least
// twice in full, then a beginning of it whose last digit may be rounded up.
// A group of zeros only is found too (see IsZeroGroup); nullopt when the
// digits are an exact decimal, or when every reading would need more than
// kMaxDigits digits.
std::optional<Recurrence> FindRecurrence(const Decimal& d);

// Whether r's group holds only zeros, which end an exact decimal.
bool IsZeroGroup(const Decimal& d, const Recurrence& r);

// The fraction of 0.prefix(group), before it is reduced; RunError (overflow)
// when it does not fit.
std::pair<Wide, Wide> RecurringFraction(std::string_view digits, const Recurrence& r);

// whole.prefix(group), the group in parentheses; 0 for an empty whole part.
std::string BarNotation(std::string_view whole, std::string_view digits, const Recurrence& r);

// A recurring decimal written two more ways, for a result that shows one.
struct RecurringForm {
  std::string bar;       // the group in parentheses: "0.8(3)"
  std::string fraction;  // the exact value as one fraction: "5/6", "-13/3"
};

// The recurring reading of a decimal text, as the conversion finds it; nullopt
// when the digits are exact or the text is no decimal.
std::optional<RecurringForm> RecurringFormOf(std::string_view decimal);

}  // namespace plandrix
