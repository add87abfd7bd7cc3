#pragma once

#include "numtext/checked.h"

namespace plandrix {

// Double-precision arithmetic that fails the way the boxes' arithmetic must:
// division by zero, a result beyond the double range (overflow), Log of a
// value not above 0 and a negative base to a non-whole power (invalid
// argument), 0 to a negative power (division by zero). Operands are finite.
Checked TryAdd(double a, double b);
Checked TrySub(double a, double b);
Checked TryMul(double a, double b);
Checked TryDiv(double a, double b);
Checked TryPow(double base, double exponent);
Checked TryLog(double x);

// Throwing forms, for code that lets the failure end the press.
inline double Add(double a, double b) { return TryAdd(a, b).OrThrow(); }
inline double Sub(double a, double b) { return TrySub(a, b).OrThrow(); }
inline double Mul(double a, double b) { return TryMul(a, b).OrThrow(); }
inline double Div(double a, double b) { return TryDiv(a, b).OrThrow(); }
inline double Pow(double base, double exponent) { return TryPow(base, exponent).OrThrow(); }
inline double Log(double x) { return TryLog(x).OrThrow(); }

}  // namespace plandrix
