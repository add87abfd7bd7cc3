#include "solvers/exponential.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "numtext/runerror.h"
#include "support/raised.h"

namespace plandrix {
namespace {

// p^(q·x + r) × s = t^(u·x + v) × w
struct Solves {
  const char* name;
  ExponentialBoxes boxes;  // p, q, r, s, t, u, v, w
  const char* text28;
};

const Solves kSolves[] = {
    // ln 8 / ln 2 after the pass through text is 2.07944154167984 / 0.693147180559945
    {"quotient of rounded logarithms",
     {"2", "1", "0", "1", "8", "0", "1", "1"},
     "3.00000000000001"},
    // 3.40119738166216 / 0.693147180559945; unrounded logarithms give ...852
    {"2^x = 3·10", {"2", "1", "0", "1", "3", "0", "1", "10"}, "4.90689059560853"},
    {"3^x = 9", {"3", "1", "0", "1", "9", "0", "1", "1"}, "2"},
    {"2^x = 3", {"2", "1", "0", "1", "3", "0", "1", "1"}, "1.58496250072116"},
    {"x on both sides", {"2", "3", "-1", "5", "4", "1", "2", "10"}, "6"},
    {"root below zero", {"10", "1", "0", "1", "10", "0", "-3", "1"}, "-3"},
    // (-2)^(2x + 1)·(-1) = 2^x: whole powers of a negative base are defined
    {"negative base, whole exponents", {"-2", "2", "1", "-1", "2", "1", "0", "1"}, "-1"},
    // (-2)^(2x) = 2^(x + 1): at x = 1 the power of -2 is (-2)^2
    {"negative base, even exponent at the root", {"-2", "2", "0", "1", "2", "1", "1", "1"}, "1"},
    {"both factors negative", {"2", "1", "0", "-2", "2", "0", "0", "-8"}, "2"},
    {"exponent-form boxes", {"2", "1E0", "0", "1", "8", "0", "1", "1.0"}, "3.00000000000001"},
    {"Eastern Arabic digits", {"٢", "١", "٠", "١", "٨", "٠", "١", "١"}, "3.00000000000001"},
    {"Persian digits and U+2212", {"۱۰", "۱", "۰", "۱", "۱۰", "۰", "−۳", "۱"}, "-3"},
    {"blanks around numbers", {" 3 ", "1", "0", "1", "9 ", "0", "1", "1"}, "2"},
};

TEST(SolveExponential, WritesTheRootThroughTheTextForm) {
  for (const Solves& row : kSolves) {
    SCOPED_TRACE(row.name);
    try {
      EXPECT_EQ(SolveExponential(row.boxes).text28, row.text28);
    } catch (const RunError& e) {
      ADD_FAILURE() << "raised " << Told(e);
    }
  }
}

struct Fails {
  const char* name;
  ExponentialBoxes boxes;
  ErrorKind kind;
  const char* box;    // the box the error names, "" for none
  const char* words;  // part of the English message
};

const Fails kFails[] = {
    {"empty p", {"", "1", "0", "1", "8", "0", "1", "1"}, ErrorKind::NotANumber, "Text20", ""},
    {"letters in q",
     {"2", "2x", "0", "1", "8", "0", "1", "1"},
     ErrorKind::NotANumber,
     "Text21",
     ""},
    {"blank w", {"2", "1", "0", "1", "8", "0", "1", "  "}, ErrorKind::NotANumber, "Text27", ""},
    {"comma as point in v",
     {"2", "1", "0", "1", "8", "0", "1,5", "1"},
     ErrorKind::NotANumber,
     "Text26",
     ""},
    {"s = 0", {"2", "1", "0", "0", "8", "0", "1", "1"}, ErrorKind::DivisionByZero, "Text23", "s"},
    // 3^(2x + 1) = 9^x·3 holds for every x
    {"x terms cancel, every x",
     {"3", "2", "1", "1", "9", "1", "0", "3"},
     ErrorKind::DivisionByZero,
     "",
     "every x"},
    {"x terms cancel, no x",
     {"2", "1", "0", "1", "2", "1", "0", "3"},
     ErrorKind::DivisionByZero,
     "",
     "no x"},
    {"negative p, half exponent",
     {"-2", "0.5", "0", "1", "8", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "Text20",
     "p^q"},
    {"negative t, half exponent",
     {"2", "1", "0", "1", "-8", "0", "0.5", "1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "t^v"},
    {"0 to a negative power",
     {"2", "1", "0", "1", "0", "0", "-1", "1"},
     ErrorKind::DivisionByZero,
     "Text24",
     "t^v"},
    {"t^u = 0",
     {"2", "1", "0", "1", "0", "1", "0", "1"},
     ErrorKind::DivisionByZero,
     "Text24",
     "t^u is 0"},
    {"p^r = 0",
     {"0", "0", "1", "1", "2", "1", "0", "1"},
     ErrorKind::DivisionByZero,
     "Text20",
     "p^r is 0"},
    {"p^q = 0",
     {"0", "1", "0", "1", "2", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "Text20",
     "p^q / t^u is 0"},
    {"factors of opposite signs",
     {"2", "1", "0", "1", "8", "0", "1", "-1"},
     ErrorKind::InvalidArgument,
     "",
     "opposite signs"},
    {"w = 0",
     {"2", "1", "0", "1", "8", "0", "1", "0"},
     ErrorKind::InvalidArgument,
     "Text27",
     "is 0"},
    // (-2)^(-2x - 2)·(-1) = -5: the sizes meet at x = -2.16..., where the
    // exponent of -2 is not whole
    {"negative t, no whole exponent at the root",
     {"1", "4", "-1", "-5", "-2", "-2", "-2", "-1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "not a whole number"},
    // (-2)^(2x) = 2: the sizes meet at x = 0.5, where (-2)^1 is -2
    {"negative p, odd exponent at the root",
     {"-2", "2", "0", "1", "2", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "",
     "the only candidate"},
    {"p^r too large", {"10", "1", "400", "1", "2", "0", "1", "1"}, ErrorKind::Overflow, "", "p^r"},
    {"w / s too large",
     {"2", "1", "0", "1E-300", "8", "0", "1", "1E+300"},
     ErrorKind::Overflow,
     "",
     "w / s"},
};

std::optional<RunError> Raised(const ExponentialBoxes& boxes) {
  return RaisedBy([&] { SolveExponential(boxes); });
}

TEST(SolveExponential, RaisesNamingTheBoxOrTheQuantity) {
  for (const Fails& row : kFails) {
    SCOPED_TRACE(row.name);
    ExpectRaised(Raised(row.boxes), row.kind, row.box, row.words);
  }
}

TEST(SolveExponential, CancellingTermsSayThereIsNoSingleSolution) {
  std::optional<RunError> e = Raised({"3", "2", "1", "1", "9", "1", "0", "3"});
  ASSERT_TRUE(e.has_value());
  EXPECT_NE(e->english().find("the x terms cancel"), std::string::npos) << e->english();
  EXPECT_NE(e->english().find("no single solution"), std::string::npos) << e->english();
  EXPECT_NE(e->arabic().find("لا يوجد حل وحيد"), std::string::npos) << e->arabic();
}

}  // namespace
}  // namespace plandrix
