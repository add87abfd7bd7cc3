/*
 * Writes wide integers and fractions as decimal text and raises the too-many-digits overflow.
 */
#include "numtext/wide.h"

#include <algorithm>

#include "numtext/runerror.h"

namespace plandrix {

void TooManyDigits() { throw RunError(ErrorKind::Overflow, MessageId::TooManyDigits); }

std::string FullText(Wide value) {
  std::string text;
  // The body runs before the test, so 0 gives "0"; 120 collects "021", hence the reversal.
  do {
    text += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

std::string FractionText(Wide numerator, Wide denominator) {
  return FullText(numerator) + "/" + FullText(denominator);
}

}  // namespace plandrix
