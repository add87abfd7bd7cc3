/*
 * Compares the text the formula builders return with literals that fix its typography: a
 * coefficient of 1 is dropped, zero terms vanish unless nothing else is left, and a later term
 * takes a spaced U+2212 minus while a leading sign stays a hyphen.
 */
#include "steps/formula.h"

#include <gtest/gtest.h>

#include <string>

namespace plandrix {
namespace {

struct Written {
  std::string got;
  const char* want;
};

// A last argument to Linear replaces x, bracketed when negative: 2, -3 and -1 give 2·(-1) − 3.
TEST(Formula, WritesOnesZerosAndSignsTheWayTheyAreWritten) {
  const Written cases[] = {
      {Linear("2", "-3"), "2x − 3"},
      {Linear("1", "0"), "x"},
      {Linear("-1", "2"), "-x + 2"},
      {Linear("0", "5"), "5"},
      {Linear("0", "0"), "0"},
      {Linear("0.5", "-1.5"), "0.5x − 1.5"},
      {Linear("2", "-3", "4"), "2·4 − 3"},
      {Linear("2", "-3", "-1"), "2·(-1) − 3"},
      {Linear("1", "1", "-1"), "(-1) + 1"},
      {Linear("-1", "0", "-2"), "-(-2)"},
      {Polynomial({{"1", "x²"}, {"2", "x"}, {"-8", ""}}), "x² + 2x − 8"},
      {Polynomial({{"-2", "x²"}, {"0", "x"}, {"-1", "x"}}), "-2x² − x"},
      {Times("1", "|x|"), "|x|"},
      {Times("-1", "|x|"), "-|x|"},
      {Times("2", "(x − 1)"), "2(x − 1)"},
      {Power("2", "x"), "2^x"},
      {Power("2", "3x − 1", "5"), "2^(3x − 1)·5"},
      {Power("-2", "x", "-1"), "(-2)^x·(-1)"},
      {Power("9", "-1"), "9^(-1)"},
      {LogOf("2", "x"), "log₂(x)"},
      {LogOf("10", "x + 2"), "log₁₀(x + 2)"},
      {LogOf("0.5", "x"), "log_0.5(x)"},
  };
  for (const Written& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace plandrix
