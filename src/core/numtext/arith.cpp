/*
 * Rejects bad operands before computing and non-finite results after, returning each failure as a
 * Checked fault.
 */
#include "numtext/arith.h"

#include <cmath>

namespace plandrix {
namespace {

Checked Finite(double r) {
  if (!std::isfinite(r)) return Checked::Failed(ErrorKind::Overflow);
  return r;
}

}  // namespace

Checked TryAdd(double a, double b) { return Finite(a + b); }
Checked TrySub(double a, double b) { return Finite(a - b); }
Checked TryMul(double a, double b) { return Finite(a * b); }

Checked TryDiv(double a, double b) {
  // Tested first, since 1 / 0 gives infinity, which Finite would report as Overflow.
  if (b == 0) return Checked::Failed(ErrorKind::DivisionByZero);
  return Finite(a / b);
}

Checked TryPow(double base, double exponent) {
  if (base == 0 && exponent < 0) return Checked::Failed(ErrorKind::DivisionByZero);
  // With base -2, exponent 0.5 stops here and exponent 3 gives -8.
  if (base < 0 && std::trunc(exponent) != exponent) {
    return Checked::Failed(ErrorKind::InvalidArgument);
  }
  return Finite(std::pow(base, exponent));
}

Checked TryLog(double x) {
  // Negated so that NaN fails too; a finite positive x has a finite log.
  if (!(x > 0)) return Checked::Failed(ErrorKind::InvalidArgument);
  return std::log(x);
}

}  // namespace plandrix
