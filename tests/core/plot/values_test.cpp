/*
 * Checks the plot's table of values against exact arithmetic: texts worked out by hand, and
 * references computed here as rationals or 100-digit floats. Press turns typed texts into a Plot
 * that holds the coefficients twice, as doubles and as exact rationals, and the tables are built
 * from the rationals. RowAt picks one cell for the hand-written cases, while the generated sets go
 * through RoundsTo, which judges a shown text by its distance from the reference. ReadExact and
 * RoundedText, the reading and writing of exact numbers, have tests of their own.
 */
#include "plot/values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "numtext/numtext.h"
#include "panels/lookup.h"
#include "plot/exactvalue.h"
#include "support/marks.h"
#include "support/randomsets.h"

// What the graph writes about its curve is its formula's true value at the x
// written, correctly rounded to 15 digits: never what the doubles' rounding
// leaves, which the curve itself may keep.
namespace plandrix {
namespace {

namespace mp = boost::multiprecision;
using exactvalue::ExactCoefficients;
using exactvalue::Rational;
using Boxes = std::array<std::string, kBoxCount>;

// Each family's boxes in the order a, b, c, d, e, n (no n for the third).
constexpr std::array<int, 6> kPowerBoxes = {8, 9, 10, 11, 12, 13};
constexpr std::array<int, 6> kAbsolutePowerBoxes = {14, 15, 16, 17, 18, 19};
constexpr std::array<int, 6> kEquationBoxes = {1, 2, 3, 4, 5, 0};

// Any kind that is neither of the two powers gets the equation's boxes, so a new family needs a
// line of its own here.
const std::array<int, 6>& BoxesOf(CurveKind kind) {
  if (kind == CurveKind::PowerOfLinear) return kPowerBoxes;
  if (kind == CurveKind::AbsolutePower) return kAbsolutePowerBoxes;
  return kEquationBoxes;
}

// A plot press on typed coefficients: what the window keeps of it.
struct Plot {
  CurveKind kind;
  Coefficients k;
  // Read from the same texts as k, so the two differ by the doubles' rounding: a typed 0.1 is
  // exactly 1/10 here.
  ExactCoefficients exact;
  Marks marks;
};

// Puts typed[i] in the family's i-th box and plots. There may be at most six texts, the length of
// a box list, and a box given none stays an empty string. The texts must be ones PlotFamily can
// plot, as its result is dereferenced.
Plot Press(CurveKind kind, const std::vector<std::string>& typed) {
  Boxes boxes;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // Box 0 marks the n that the equation does not have. A sixth text typed for it is dropped,
    // which lets the generated sets type six texts for each family.
    if (const int n = BoxesOf(kind)[i]; n != 0) {
      boxes[static_cast<std::size_t>(Index(TextBox(n)))] = typed[i];
    }
  }
  Canvas canvas;
  Plot plot{kind, {}, {}, {}};
  plot.k = *PlotFamily(kind, boxes, canvas, &plot.marks);
  // Has to follow PlotFamily, because it takes the doubles as well as the texts.
  plot.exact = ReadExactCoefficients(*FamilyOf(kind), boxes, plot.k);
  return plot;
}

// Finds a row by the text of its x, so x must be spelled as the table writes it and be a step's
// multiple from -8 on: "-0.25" is found with the default step, "-0.250" or "0.1" is not.
std::optional<ValueRow> RowAt(const Plot& plot, const std::string& x, double step = 0.25) {
  for (ValueRow& row : ValuesTable(plot.kind, plot.exact, step, false)) {
    if (row.x == x) return row;
  }
  return std::nullopt;
}

// The first case traced: 3·|-0.5·(-4) + 0.7| is 3·2.7 = 8.1, and 2·(-4) takes 8 from it, which
// leaves 0.1. Its d is typed as -2 because the equation's curve is a|bx + c| - (dx + e).
TEST(ValuesTable, ShowsTheTrueValueWhereTheDoublesLeaveAResidue) {
  constexpr auto kPower = CurveKind::PowerOfLinear;
  constexpr auto kAbsolute = CurveKind::AbsolutePower;
  constexpr auto kEquation = CurveKind::AbsoluteEquation;
  // Several cases aim at ties in the 15th digit. 1.25² + 0.000000000000005 is 1.562500000000005,
  // halfway between two 15-digit numbers, and goes to the even one, 1.5625. At the top of the
  // range, 1.797693134862315E+308 is itself a double, but its 15 digits round to
  // 1.79769313486232E+308, which is not, so the cell is undefined.
  struct Case {
    const char* what;
    CurveKind kind;
    std::vector<std::string> typed;
    const char* x;
    const char* shown;  // the value's text, or empty where undefined
    // Left out where the value is defined. When it is set, shown is ignored and the cell must hold
    // kUndefinedValue.
    std::optional<ErrorKind> reason = std::nullopt;
  } const cases[] = {
      {"3|-0.5x + 0.7| + 2x at -4", kEquation, {"3", "-0.5", "0.7", "-2", "0"}, "-4", "0.1"},
      {"an empty c is 0", kEquation, {"3", "-0.5", "", "-2", "0"}, "-4", "-2"},
      {"a tie of the typed digits, to the even one",
       kPower,
       {"0", "1", "0", "0", "0.1234567890123455", "1"},
       "1",
       "0.123456789012346"},
      {"a tie kept at its even digit",
       kPower,
       {"0", "1", "0", "0", "0.3000000000000005", "1"},
       "1",
       "0.3"},
      {"digits past the double's",
       kPower,
       {"1", "1", "0", "0", "0.10000000000000001", "1"},
       "0",
       "0.1"},
      {"a whole value", kPower, {"0.1", "1", "0", "0", "0.1", "2"}, "3", "1"},
      {"a zero value", kEquation, {"0.1", "3", "0.3", "0.3", "0.03"}, "1", "0"},
      {"a rational power's exact value",
       kPower,
       {"1", "1", "0", "0", "0.0000000000000005", "0.5"},
       "1",
       "1"},
      {"a tie that a whole power makes",
       kPower,
       {"1", "1", "0", "0", "0.000000000000005", "2"},
       "1.25",
       "1.5625"},
      {"a tie that a root makes",
       kPower,
       {"1", "1", "0", "0", "0.000000000000005", "0.5"},
       "2.25",
       "1.5"},
      {"a tie that a fourth root makes",
       kPower,
       {"1", "8", "0", "0", "0.000000000000005", "0.25"},
       "2",
       "2"},
      {"a tie that a power of 1 makes",
       kPower,
       {"1", "1", "0", "0", "0.000000000000005", "20001"},
       "1",
       "1"},
      // √2 plus this is 10^-46 past the midpoint 0.1234567890123445, whose
      // tie would keep the even 4: a precision that cannot see it is raised.
      {"a value just past a midpoint",
       kPower,
       {"1", "1", "0", "0", "-1.290756773360750548801688724209698078569671875276", "0.5"},
       "2",
       "0.123456789012345"},
      // and this is 10^-46 short of 0.1234567890123455, whose tie would go up.
      {"a value just short of a midpoint",
       kPower,
       {"1", "1", "0", "0", "-1.290756773360749548801688724209698078569671875477", "0.5"},
       "2",
       "0.123456789012345"},
      {"a square root, correctly rounded",
       kPower,
       {"1", "1", "0", "0", "0", "0.5"},
       "2",
       "1.4142135623731"},
      {"0 to a negative power that is not whole",
       kAbsolute,
       {"2", "1", "0.25", "0", "0", "-1.5"},
       "-0.25",
       "",
       ErrorKind::DivisionByZero},
      {"a base that only the doubles keep from 0",
       kPower,
       {"1", "0.1", "-0.3", "0", "0", "-1"},
       "3",
       "",
       ErrorKind::DivisionByZero},
      {"a negative base to a half",
       kPower,
       {"1", "1", "0", "0", "0", "0.5"},
       "-1",
       "",
       ErrorKind::InvalidArgument},
      {"an absolute power of a negative base",
       kAbsolute,
       {"1", "1", "0", "0", "0", "3"},
       "-2",
       "8"},
      {"0 to the power 0", kPower, {"2", "1", "-1", "0", "0", "0"}, "1", "2"},
      {"0 to a positive power", kPower, {"2", "1", "-1", "0", "5", "0.5"}, "1", "5"},
      {"past the double range",
       kPower,
       {"1E+308", "1", "0", "0", "0", "1"},
       "2",
       "",
       ErrorKind::Overflow},
      {"far past it", kPower, {"1E+308", "1", "0", "0", "0", "2"}, "8", "", ErrorKind::Overflow},
      {"a power past e^(10^9)",
       kPower,
       {"1", "1", "0", "0", "0", "10000000000"},
       "8",
       "",
       ErrorKind::Overflow},
      {"a factor 0 before a power past any double",
       kPower,
       {"0", "1", "0", "0", "5", "10000000000"},
       "8",
       "5"},
      {"an odd power of a negative base too large to build",
       kPower,
       {"1", "1", "-0.0001", "0", "0", "2001"},
       "-1",
       "-1.22151268406236"},
      {"an odd power of a negative base too large to build, made absolute",
       kAbsolute,
       {"1", "1", "-0.0001", "0", "0", "2001"},
       "-1",
       "1.22151268406236"},
      {"a power that is not whole, past it",
       kPower,
       {"1E+308", "1", "0", "0", "0", "1.5"},
       "2",
       "",
       ErrorKind::Overflow},
      {"a power far past it",
       kPower,
       {"1", "1", "0", "0", "0", "1000000"},
       "8",
       "",
       ErrorKind::Overflow},
      {"the largest 15 digits within it",
       kPower,
       {"1.79769313486231E+308", "1", "0", "0", "0", "1"},
       "1",
       "1.79769313486231E+308"},
      {"a value whose 15 digits round past it",
       kPower,
       {"1.797693134862315E+308", "1", "0", "0", "0", "1"},
       "1",
       "",
       ErrorKind::Overflow},
      {"a power past the double range, scaled back into it",
       kPower,
       {"1E-300", "10", "0", "0", "0", "170"},
       "8",
       "3.35195198248565E+23"},
      {"1E+20 in the exponent form", kPower, {"1E+20", "1", "0", "0", "0", "0"}, "1", "1E+20"},
      {"a small value in the exponent form",
       kPower,
       {"0.000015", "1", "0", "0", "0", "1"},
       "1",
       "1.5E-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An undefined cell still has its row, so a missing row means that x is not one of the
    // table's.
    const std::optional<ValueRow> row = RowAt(Press(c.kind, c.typed), c.x);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->reason, c.reason);
    EXPECT_EQ(row->value, c.reason ? std::string(kUndefinedValue) : std::string(c.shown));
  }
}

// Each reason a cell is undefined names its cause in both languages.
TEST(WhyUndefined, NamesTheCause) {
  struct Case {
    ErrorKind fault;
    const char* english;
  } const cases[] = {
      {ErrorKind::DivisionByZero, "division by zero: 0 to a negative power"},
      {ErrorKind::InvalidArgument, "a negative base to a power that is not whole"},
      {ErrorKind::Overflow, "the value is too large to compute"},
      {ErrorKind::NotANumber, "no function is plotted"},
  };
  // The Arabic wording is not pinned here, only that no two causes share a sentence.
  std::vector<std::string> arabic;
  for (const Case& c : cases) {
    const Bilingual why = WhyUndefined(c.fault);
    EXPECT_EQ(why.english, c.english);
    arabic.push_back(why.arabic);
  }
  // Four different sentences in Arabic too.
  std::sort(arabic.begin(), arabic.end());
  // unique drops equal neighbours only, which is why the list is sorted first. An end that has not
  // moved means there were no duplicates.
  EXPECT_EQ(std::unique(arabic.begin(), arabic.end()), arabic.end());
}

// Every step from -8 to 8, each x computed from -8, not added up; no step,
// no rows. The clipboard's text has a heading line and one line a row.
TEST(ValuesTable, RunsFromMinus8To8) {
  // These coefficients make y = 1·(1x + 0)^1 + 0 = x, so each value's text must equal the text of
  // its x.
  const Plot plot = Press(CurveKind::PowerOfLinear, {"1", "1", "0", "0", "0", "1"});
  struct Case {
    double step;
    std::vector<std::string> first_and_last;  // the first two x and the last; empty for none
    // 16 / step + 1, as both ends are included: a step of 0.1 gives 161.
    std::size_t rows;
  } const cases[] = {
      {1, {"-8", "-7", "8"}, 17},
      {0.25, {"-8", "-7.75", "8"}, 65},
      {0.1, {"-8", "-7.9", "8"}, 161},
      {0, {}, 0},
      {-1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const std::vector<ValueRow> rows = ValuesTable(plot.kind, plot.exact, c.step, false);
    ASSERT_EQ(rows.size(), c.rows);
    // The checks below read the first two rows and the last, which an empty table does not have.
    if (rows.empty()) continue;
    EXPECT_EQ((std::vector<std::string>{rows[0].x, rows[1].x, rows.back().x}), c.first_and_last);
    for (const ValueRow& row : rows) EXPECT_EQ(row.value, row.x);  // y = x
  }
  const std::vector<ValueRow> rows = {{"-8", "64", {}}, {"0", std::string(kUndefinedValue), {}}};
  EXPECT_EQ(TableText(rows), "س\tد(س)\n-8\t64\n0\tغير معرّفة\n");
  // The last argument asks for Arabic digits and decimal sign. Row 1 at a step of 0.5 is x = -7.5.
  const std::vector<ValueRow> eastern = ValuesTable(plot.kind, plot.exact, 0.5, true);
  EXPECT_EQ(eastern[1].x, "-٧٫٥");
  EXPECT_EQ(eastern[1].value, "-٧٫٥");
}

// The form ToText writes: for a double's own value, exactly its text.
TEST(RoundedText, WritesADoublesValueAsToTextDoes) {
  // A fixed seed, so that a set that fails comes back on the next run.
  std::mt19937_64 rng(kSolverSeed);
  // Picked at the edges of the form: ties after 15 digits (123456789012345.5), a carry into a new
  // digit (999999999999999.5 becomes 1E+15), the smallest and largest doubles, and both sides of
  // the change to an exponent (0.0001 and 0.00001).
  std::vector<double> values = {0,
                                1,
                                -2,
                                0.1,
                                1e15,
                                1e15 + 5,
                                1e14 + 0.5,
                                123456789012345.5,
                                4.9e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                0.0001,
                                0.00001,
                                999999999999999.4,
                                999999999999999.5,
                                9.999999999999995e-5};
  for (int i = 0; i < 20000; ++i) values.push_back(RandomDouble(rng, i % 4));
  for (double x : values) {
    EXPECT_EQ(exactvalue::RoundedText(exactvalue::ExactOf(x)), ToText(x)) << x;
  }
}

TEST(ReadExact, ReadsTheDecimalTheBoxWrites) {
  struct Case {
    const char* text;
    // Chooses the reader: a lenient text skips blanks and stops at the first character that cannot
    // belong to the number, so "1 2.5abc" is 12.5, or 25/2. A D counts as an exponent sign, so
    // "3D2" is 300.
    bool lenient;
    Rational value;
  } const cases[] = {
      {" 0.1 ", false, Rational(1, 10)},
      {"-2.5E-3", false, Rational(-1, 400)},
      {"٣٫٥", false, Rational(7, 2)},
      {"−0.25", false, Rational(-1, 4)},
      {"1e-400", false, 0},  // read as 0, as the double is
      {"1 2.5abc", true, Rational(25, 2)},
      {"1\t2\r\n.5", true, Rational(25, 2)},
      {"3D2", true, 300},
      {"", true, 0},
  };
  for (const Case& c : cases) {
    // ReadExact is also given the double read from the same text, so each text must go through the
    // reader that matches its lenient flag.
    const double read = c.lenient ? ValOf(c.text) : ToNumber(c.text);
    EXPECT_EQ(exactvalue::ReadExact(c.text, c.lenient, read), c.value) << c.text;
  }
}

// The rational a shown text writes (ToText's form).
Rational OfShown(const std::string& text) {
  return exactvalue::ReadExact(text, false, ToNumber(text));
}

Rational PowerOfTen(int power) {
  // The exponent is made positive because a whole-number power cannot hold a fraction. The sign
  // comes back below as a reciprocal: -2 gives 1/100.
  const mp::cpp_int p = mp::pow(mp::cpp_int(10), static_cast<unsigned>(std::abs(power)));
  return power < 0 ? Rational(1, p) : Rational(p);
}

// Whether shown is the correct 15-digit rounding of a value that lies within
// slack of reference, and written as ToText writes it.
::testing::AssertionResult RoundsTo(const std::string& shown, const Rational& reference,
                                    const Rational& slack) {
  // A round trip through the double catches a right value in the wrong form: "0.10" would come
  // back as "0.1".
  if (ToText(ToNumber(shown)) != shown) return ::testing::AssertionFailure() << "not ToText's form";
  const Rational magnitude = mp::abs(reference);
  // Must come before the logarithm, as 0 has no leading digit to count from.
  if (magnitude <= slack) {
    return shown == "0" ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not 0";
  }
  // A first estimate from a double, which may round up to a power of ten: a value just under 1000
  // can give 3. The exact comparisons below bring it back to 2.
  int decade = static_cast<int>(std::floor(std::log10(magnitude.convert_to<double>())));
  if (magnitude >= PowerOfTen(decade + 1)) ++decade;
  if (magnitude < PowerOfTen(decade)) --decade;
  // The worth of the 15th significant digit: for 250 the decade is 2 and the unit is 10^-12.
  const Rational unit = PowerOfTen(decade - 14);
  const Rational error = mp::abs(OfShown(shown) - reference);
  // The error may be half a unit plus the slack. A tie passes whichever way it was rounded, so
  // which way ties go is left to the hand-written cases.
  if (2 * error <= unit + 2 * slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "off by " << (error / unit).convert_to<double>() << " units";
}

// The rational families' values are rationals: the reference is exact.
Rational ExactReference(CurveKind kind, const ExactCoefficients& k, const Rational& x,
                        std::optional<ErrorKind>& fault) {
  const Rational u = k.b * x + k.c;
  if (kind == CurveKind::AbsoluteEquation) return k.a * mp::abs(u) - (k.d * x + k.e);
  // Needs a whole n, since the denominator is not looked at: 0.5 would be taken as 1.
  const int n = mp::numerator(k.n).convert_to<int>();
  if (u == 0 && n < 0) fault = ErrorKind::DivisionByZero;
  // Leaves before the reciprocal below, which would divide by 0.
  if (fault) return 0;
  Rational power = 1;
  // With n = 0 the loop does not run and the power stays 1, even for a base of 0.
  for (int i = 0; i < std::abs(n); ++i) power *= u;
  if (n < 0) power = 1 / power;
  if (kind == CurveKind::AbsolutePower) power = mp::abs(power);
  return k.a * power + k.d * x + k.e;
}

using Reference = mp::cpp_bin_float_100;

// A power that is not whole, to 100 digits.
Reference FloatReference(const ExactCoefficients& k, const Rational& x,
                         std::optional<ErrorKind>& fault) {
  const auto f = [](const Rational& v) {
    return Reference(mp::numerator(v)) / Reference(mp::denominator(v));
  };
  const Rational u = k.b * x + k.c;
  // No kind is needed here. The absolute value is taken of the power and not of the base, so a
  // negative base is a fault in both power families, and a base that is not negative gives a power
  // that needs no absolute value.
  if (u < 0) fault = ErrorKind::InvalidArgument;
  if (u == 0 && k.n < 0) fault = ErrorKind::DivisionByZero;
  if (fault) return 0;
  // A negative n has already left with a fault, so 0 to what remains is 0.
  const Reference power = u == 0 ? Reference(0) : mp::pow(f(u), f(k.n));
  // d·x + e is summed as a rational first, so it is rounded once.
  return f(k.a) * power + f(k.d * x + k.e);
}

// Writes a random decimal with 0, 1 or 2 places. The fraction is appended to the whole part, so -4
// can become -4.99 and the ends of the range are passed by less than 1.
std::string Decimal(std::mt19937& rng, int low, int high, int places) {
  const int whole = Between(rng, low, high);
  std::string text = std::to_string(whole);
  if (places > 0) {
    const int fraction = Between(rng, 0, places == 1 ? 9 : 99);
    // to_string(0) has no sign, so without this no value between -1 and 0 would be generated.
    const bool minus_zero = whole == 0 && Between(rng, 0, 1);
    // A two-place fraction below 10 needs its leading zero: 7 is written as .07, not .7.
    text = (minus_zero ? "-" : "") + text + "." + (places == 2 && fraction < 10 ? "0" : "") +
           std::to_string(fraction);
  }
  return text;
}

// Generated coefficients with a decimal or two, whole and zero values among
// them, against the reference, every cell of the table in quarters.
TEST(ValuesTable, AgreesWithAReferenceOverGeneratedSets) {
  std::mt19937 rng(kSolverSeed);
  const std::vector<std::string> whole_powers = {"-2", "-1", "0", "1", "2", "3"};
  // Six entries in each list, which the index drawn from 0 to 5 below relies on.
  const std::vector<std::string> other_powers = {"0.5", "1.5", "-0.5", "0.25", "2.5", "-1.25"};
  int residues = 0;  // cells whose doubles' text is not the true value's
  for (int set = 0; set < 900; ++set) {
    // Kinds turn every third set and power lists every second, so each kind meets each list once
    // in six sets, 150 times in all. The three kinds must stay consecutive, with PowerOfLinear
    // first.
    const auto kind = static_cast<CurveKind>(static_cast<int>(CurveKind::PowerOfLinear) + set % 3);
    const bool whole = set % 2 == 0;
    std::vector<std::string> typed;
    for (int i = 0; i < 5; ++i) typed.push_back(Decimal(rng, -4, 4, Between(rng, 0, 2)));
    const auto& powers = whole ? whole_powers : other_powers;
    typed.push_back(powers[static_cast<std::size_t>(Between(rng, 0, 5))]);
    const Plot plot = Press(kind, typed);
    std::string boxes;
    for (const std::string& t : typed) boxes += t + " ";
    for (const ValueRow& row : ValuesTable(kind, plot.exact, 0.25, false)) {
      SCOPED_TRACE(boxes + "at x = " + row.x);
      // The reference is taken at the x as written, read back from its text.
      const Rational x = OfShown(row.x);
      std::optional<ErrorKind> fault;
      if (whole || kind == CurveKind::AbsoluteEquation) {
        const Rational reference = ExactReference(kind, plot.exact, x, fault);
        ASSERT_EQ(row.reason, fault);
        if (fault) continue;
        EXPECT_TRUE(RoundsTo(row.value, reference, 0));
        // A whole number below 10^15 has at most 15 digits, so nothing is rounded and the text
        // must be its plain digits.
        if (mp::denominator(reference) == 1 && mp::abs(reference) < 1e15) {
          EXPECT_EQ(row.value, mp::numerator(reference).str());
        }
      } else {
        const Reference reference = FloatReference(plot.exact, x, fault);
        ASSERT_EQ(row.reason, fault);
        if (fault) continue;
        // Its 40 digits, well past any a 15-digit rounding can turn on.
        const Rational near =
            exactvalue::ReadExact(reference.str(40, std::ios::scientific), false, 1);
        // The slack, 10^-35 of the value, covers what cutting the reference to 40 digits takes
        // away.
        EXPECT_TRUE(
            RoundsTo(row.value, near, mp::abs(near) * Rational(1, mp::pow(mp::cpp_int(10), 35))));
      }
      const Checked doubles = Height(kind, plot.k, ToNumber(row.x));
      // Adds 1 where the doubles give a value whose text differs from the table's.
      residues += doubles.ok() && ToText(doubles.value()) != row.value;
    }
  }
  // The sets reach cells where the doubles' digits are wrong.
  EXPECT_GT(residues, 0);
}

}  // namespace
}  // namespace plandrix
