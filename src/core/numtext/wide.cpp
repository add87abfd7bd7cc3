/*
 * Writes exact 128-bit values as decimal text and raises the one overflow error that the header's
 * inline helpers share.
 */
#include "numtext/wide.h"

#include <algorithm>

#include "numtext/runerror.h"

namespace plandrix {

void TooManyDigits() {
  throw RunError(
      ErrorKind::Overflow,
      {"بسط هذا الكسر أو مقامه يزيد على 38 رقمًا",
       "the numerator or the denominator of this fraction would have more than 38 digits"});
}

std::string FullText(Wide value) {
  std::string text;
  // The loop body runs before the test so that 0 still gives "0"; 120 gathers as "021" until
  // reversed.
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
