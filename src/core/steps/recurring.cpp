/*
 * Adds the step with the bar notation and fraction of a shown number, provided its text carries 15
 * significant digits and RecurringFormOf finds a form for it.
 */
#include "steps/recurring.h"

#include <optional>
#include <string>

#include "numtext/grammar.h"
#include "numtext/recurring.h"

namespace plandrix {
namespace {

// The significant digits of a number text in ToText's form.
int SignificantDigits(std::string_view shown) {
  int count = 0;
  for (char c : shown) {
    if (c == 'E') break;
    if (!IsDigit(c)) continue;
    // Leading zeros don't count: "0.0833" has three significant digits, "1.05" also three.
    if (count == 0 && c == '0') continue;
    ++count;
  }
  return count;
}

}  // namespace

void AddRecurring(Steps& steps, std::string_view shown) {
  constexpr int kShownDigits = 15;
  if (SignificantDigits(shown) < kShownDigits) return;
  const std::optional<RecurringForm> form = RecurringFormOf(shown);
  if (!form) return;
  steps.Add(StepKind::RecurringRoot, {std::string(shown), form->bar, form->fraction});
}

}  // namespace plandrix
