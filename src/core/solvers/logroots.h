#pragma once

#include <string>

#include "numtext/exact.h"

namespace plandrix {

// log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z), exactly.
struct LogCoefficients {
  Rational a1, b1, a2, b2, m, k, z;
};

// A root as the steps and the boxes show it: its text and exact form, and
// both arguments at it, whose signs are decided exactly or with enough
// digits to be certain.
struct ShownRoot {
  std::string text, exact;
  std::string first, second;  // a1·x + b1 and a2·x + b2 at the root
  // The same as the check puts them into the logarithms: exact forms where
  // the digits are not all of a value ((1 + √13)/2), the digits otherwise.
  std::string first_check, second_check;
  bool first_positive = false, second_positive = false;
};

// The texts of each quantity the steps show, each correctly rounded.
struct ShownQuadratic {
  std::string power;     // P = m^(ln z ÷ ln k)
  std::string exponent;  // E = ln z ÷ ln k, both sides' value at a root
  std::string a, b, c, d, sqrt_d, minus_b, two_a;
  bool negative_d = false;
  bool double_root = false;
  ShownRoot roots[2];  // (−B + √D) ÷ 2A, then (−B − √D) ÷ 2A
};

// a1, a2 ≠ 0: the quadratic (a1·x + b1)(a2·x + b2) = P. With P rational the
// roots are quadratic surds and every decision is exact; otherwise each
// quantity is evaluated with more digits until its 15-digit rounding and its
// sign are certain.
ShownQuadratic SolveLogQuadratic(const LogCoefficients& c);

// One argument constant (a1 = 0 or a2 = 0, the other not, the constant
// above 0): c·(a·x + b) = P is the linear equation l1·x = l2.
struct ShownLinear {
  std::string power, exponent, l1, l2;
  ShownRoot root;
};
ShownLinear SolveLogLinear(const LogCoefficients& c);

// The size of log₁₀ P, for the overflow check, in doubles.
double PowerDecimalExponent(const LogCoefficients& c);

}  // namespace plandrix
