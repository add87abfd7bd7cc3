#include "solvers/exponential.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solvers/exactlogs.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

using exact::LogBasis;
using exact::LogForm;

// One side of the equation: base^(coefficient·x + constant) × factor, exactly
// as typed, with the names and texts its messages and steps use.
struct Side {
  Rational base, coefficient, constant, factor;
  std::string base_name;  // "p"
  std::string coefficient_name, constant_name, factor_name;
  Box base_box, factor_box;
  std::string tb, tc, tk, tf;  // the boxes' values as ToText shows them
  // ln|base| and ln|factor| over the equation's basis.
  LogForm log_base, log_factor;

  bool Negative() const { return base < 0; }
  // The base's power matters: a base of 0 to the power 0 is 1 for every x.
  bool UsesBase() const { return base != 0 && (coefficient != 0 || constant != 0); }
};

Side MakeSide(const std::array<Rational, 4>& v, const std::array<double, 4>& shown,
              const char (&names)[5], const BoxText& base_box, const BoxText& factor_box) {
  Side side{v[0],
            v[1],
            v[2],
            v[3],
            std::string(1, names[0]),
            std::string(1, names[1]),
            std::string(1, names[2]),
            std::string(1, names[3]),
            base_box.box,
            factor_box.box,
            ToText(shown[0]),
            ToText(shown[1]),
            ToText(shown[2]),
            ToText(shown[3]),
            {},
            {}};
  return side;
}

// A factor of 0 makes its side 0 wherever it is defined.
void RefuseZeroFactors(const Side& left, const Side& right) {
  if (left.factor == 0 && right.factor == 0) {
    Fail(ErrorKind::DivisionByZero, MessageId::BothFactorsZero, left.factor_box);
  }
  if (left.factor == 0) {
    Fail(ErrorKind::DivisionByZero, MessageId::LeftFactorZero, left.factor_box);
  }
  if (right.factor == 0) {
    Fail(ErrorKind::InvalidArgument, MessageId::RightFactorZero, right.factor_box);
  }
}

// A base of 0: its side is 0 where its exponent is above 0, 1 where it is 0
// and undefined below, none of which the logarithms can use.
void RefuseZeroBases(const Side& left, const Side& right) {
  for (const Side* side : {&right, &left}) {
    for (const std::string* e : {&side->constant_name, &side->coefficient_name}) {
      const Rational& value = e == &side->constant_name ? side->constant : side->coefficient;
      if (side->base != 0 || value >= 0) continue;
      Fail(ErrorKind::DivisionByZero, {MessageId::ZeroBaseNegativeExponent, {side->base_name, *e}},
           side->base_box);
    }
  }
  if (right.base == 0 && right.coefficient > 0) {
    Fail(ErrorKind::DivisionByZero, MessageId::RightSlopePowerZero, right.base_box);
  }
  if (left.base == 0 && left.coefficient > 0) {
    Fail(ErrorKind::InvalidArgument, MessageId::LeftSlopePowerZero, left.base_box);
  }
  if (left.base == 0 && left.constant > 0) {
    Fail(ErrorKind::DivisionByZero, MessageId::LeftConstantPowerZero, left.base_box);
  }
  if (right.base == 0 && right.constant > 0) {
    Fail(ErrorKind::InvalidArgument, MessageId::RightConstantPowerZero, right.base_box);
  }
}

// A negative base has a real power only at a whole exponent: with no x in its
// exponent that is a whole number or the power is undefined for every x.
void RefuseConstantFractions(const Side& left, const Side& right) {
  for (const Side* side : {&left, &right}) {
    if (!side->Negative() || side->coefficient != 0 || exact::IsWhole(side->constant)) continue;
    Fail(ErrorKind::InvalidArgument,
         {MessageId::ConstantExponentNotWhole,
          {side->base_name, side->coefficient_name, side->constant_name, side->tk}},
         side->base_box);
  }
}

// The equation in logarithms of the sizes: x·ln|p^q ÷ t^u| = ln|t^v·(w ÷ s) ÷ p^r|,
// that is slope·x = level.
struct Logs {
  LogBasis basis;
  LogForm slope, level;
};

Logs TakeLogs(Side& left, Side& right) {
  std::vector<Rational> values{abs(left.factor), abs(right.factor)};
  for (const Side* side : {&left, &right}) {
    if (side->UsesBase()) values.push_back(abs(side->base));
  }
  Logs logs{LogBasis(values), {}, {}};
  for (Side* side : {&left, &right}) {
    side->log_factor = logs.basis.Of(abs(side->factor));
    side->log_base = side->UsesBase() ? logs.basis.Of(abs(side->base)) : logs.basis.Zero();
  }
  logs.slope = exact::Sum(exact::Scaled(left.log_base, left.coefficient),
                          exact::Scaled(right.log_base, -right.coefficient));
  logs.level = exact::Sum(
      exact::Sum(exact::Scaled(right.log_base, right.constant), right.log_factor),
      exact::Sum(exact::Scaled(left.log_base, -left.constant), exact::Scaled(left.log_factor, -1)));
  return logs;
}

// The value of base^exponent as the steps show it: exactly when it is a
// rational of sane size, else the power itself (of the base's size when the
// logarithms are of the sizes).
std::string PowerShown(const Side& side, const Rational& exponent,
                       const std::string& shown_exponent, bool sizes) {
  const Rational base = sizes && !exact::IsWhole(exponent) ? Rational(abs(side.base)) : side.base;
  if (std::optional<Rational> power = exact::WholePower(base, exponent)) {
    return exact::ExactText(*power);
  }
  return Power(exact::ExactText(base), shown_exponent);
}

void AddTakeLogarithms(const Side& left, const Side& right, bool sizes, Steps& steps) {
  steps.Add(StepKind::TakeLogarithms,
            {PowerShown(left, left.coefficient, left.tc, sizes),
             PowerShown(right, right.coefficient, right.tc, sizes),
             PowerShown(right, right.constant, right.tk, sizes),
             exact::ExactText(right.factor / left.factor),
             PowerShown(left, left.constant, left.tk, sizes)},
            Verdict::None, sizes ? 1 : 0);
}

// Where the sizes agree for every x, a negative base's power is real only
// where its exponent a·x + b is a whole number k, and then its sign is
// (-1)^k times its factor's. The real x where both signs agree make a
// lattice x0 + j·step, or none, or every x.
struct Lattice {
  bool every = false, none = false;
  Rational first, step;
};

int SignAt(const Side& side, const Integer& k) {
  const int sign = side.factor < 0 ? -1 : 1;
  return side.Negative() && bit_test(abs(k), 0) ? -sign : sign;
}

// k ≡ a^-1·b (mod n) for a and n coprime, n > 0.
Integer SolveModulo(const Integer& a, const Integer& b, const Integer& n) {
  Integer r0 = n, r1 = ((a % n) + n) % n, t0 = 0, t1 = 1;
  while (r1 != 0) {
    const Integer q = r0 / r1;
    Integer r2 = r0 - q * r1, t2 = t0 - q * t1;
    r0 = std::move(r1);
    r1 = std::move(r2);
    t0 = std::move(t1);
    t1 = std::move(t2);
  }
  return (((t0 * b) % n) + n) % n;
}

Integer Floor(const Rational& r) {
  Integer q, rest;
  divide_qr(numerator(r), denominator(r), q, rest);
  if (rest < 0) --q;
  return q;
}

Lattice RealEqualPoints(const Side& left, const Side& right) {
  const bool moves_left = left.Negative() && left.coefficient != 0;
  const bool moves_right = right.Negative() && right.coefficient != 0;
  // The constant exponents of the other negative bases are whole here.
  auto constant_k = [](const Side& side) {
    return side.Negative() ? numerator(side.constant) : Integer(0);
  };
  if (!moves_left && !moves_right) {
    const bool agree = SignAt(left, constant_k(left)) == SignAt(right, constant_k(right));
    return {agree, !agree, 0, 0};
  }
  // The moving side A has a·x + b = k; the other side's exponent is then
  // alpha·k + beta, whole for k ≡ k0 (mod n).
  const Side& a_side = moves_left ? left : right;
  const Side& b_side = moves_left ? right : left;
  const Rational a = a_side.coefficient, b = a_side.constant;
  Integer k0 = 0, n = 1;
  Rational alpha = 0, beta = 0;
  const bool both = moves_left && moves_right;
  if (both) {
    alpha = b_side.coefficient / a;
    beta = b_side.constant - b_side.coefficient * b / a;
    n = denominator(alpha);
    const Rational scaled = beta * Rational(n);
    if (!exact::IsWhole(scaled)) return {false, true, 0, 0};
    k0 = SolveModulo(numerator(alpha), -numerator(scaled), n);
  }
  // k = k0 + n·j; the signs repeat with j every 2.
  bool matches[2];
  for (int j = 0; j < 2; ++j) {
    const Integer k = k0 + n * j;
    const Integer other = both ? numerator(alpha * Rational(k) + beta) : constant_k(b_side);
    matches[j] = SignAt(a_side, k) == SignAt(b_side, other);
  }
  if (!matches[0] && !matches[1]) return {false, true, 0, 0};
  const Integer from = matches[0] ? k0 : Integer(k0 + n);
  const Integer apart = matches[0] && matches[1] ? n : Integer(2 * n);
  Rational step = abs(Rational(apart) / a);
  Rational first = (Rational(from) - b) / a;
  // The least lattice point not below 0 leads, as a pupil would list them.
  first -= Rational(Floor(first / step)) * step;
  return {false, false, first, step};
}

[[noreturn]] void SignsDecide(const Side& left, const Side& right) {
  const Lattice points = RealEqualPoints(left, right);
  if (points.every) {
    Fail(ErrorKind::DivisionByZero, MessageId::SameSizeSameSign);
  }
  if (points.none) {
    Fail(ErrorKind::DivisionByZero, MessageId::SameSizeOppositeSigns);
  }
  std::string family = "…";
  for (int k = -1; k <= 2; ++k) {
    family += ", " + exact::ExactText(points.first + Rational(k) * points.step);
  }
  family += ", …";
  Fail(ErrorKind::InvalidArgument, {MessageId::SameSizeManyRoots, {family}});
}

// slope = 0: the x terms cancel.
[[noreturn]] void Cancel(const Side& left, const Side& right, const Logs& logs, bool sizes,
                         Steps& steps) {
  const bool every = exact::IsZero(logs.level);
  const int which = (every ? 1 : 2) + (sizes ? 2 : 0);
  steps.Add(StepKind::LinearEquation, {"0", exact::ShownLog(logs.basis, logs.level), ""},
            Verdict::None, which);
  if (which == 3) SignsDecide(left, right);
  // Both sides of one size for every x went to their signs above.
  Fail(ErrorKind::DivisionByZero, sizes   ? MessageId::SizesCancelNoX
                                  : every ? MessageId::XTermsCancelEveryX
                                          : MessageId::XTermsCancelNoX);
}

// With no negative base the factors give the sides' signs.
void RefuseOppositeFactors(const Side& left, const Side& right, const Logs& logs) {
  if ((left.factor < 0) == (right.factor < 0)) return;
  // The quotient's value: exactly, else its digits, else (beyond what a
  // number can hold) no value at all.
  std::optional<std::string> shown;
  if (std::optional<Rational> size = exact::ExactExp(logs.basis, logs.level)) {
    shown = exact::ExactText(-*size);
  } else {
    const LogForm none = logs.basis.Zero();
    shown = exact::ExpDigits(logs.basis, logs.level, none, none, none, true);
  }
  Fail(ErrorKind::InvalidArgument, shown ? Message(MessageId::OppositeFactors, {*shown})
                                         : Message(MessageId::OppositeFactorsNoValue));
}

// The single root of slope·x = level: a rational when the two forms are
// proportional (the bases are powers of one number), else a ratio of
// logarithms, which is irrational.
struct Root {
  std::optional<Rational> rational;
  std::string text;   // the box's 15 digits
  std::string shown;  // exactly, as the steps write it
  std::string ascii;  // exactly, as a maths library reads it
};

Root FindRoot(const Logs& logs) {
  Root root;
  root.rational = exact::RatioOf(logs.level, logs.slope);
  if (root.rational) {
    root.text = exact::RoundedText(*root.rational, "x");
    root.shown = exact::ExactText(*root.rational);
    root.ascii = exact::AsciiText(*root.rational);
  } else {
    root.text = exact::RatioDigits(logs.basis, logs.level, logs.slope, "x");
    root.shown = exact::ShownRatio(logs.basis, logs.level, logs.slope);
    root.ascii = exact::AsciiRatio(logs.basis, logs.level, logs.slope);
  }
  return root;
}

// A divisor in parentheses unless it is a single factor: ÷ (0.5·ln(2)).
std::string Grouped(const std::string& term) {
  const bool single = term.find("·") == std::string::npos && term.find(' ') == std::string::npos;
  return single || term.front() == '(' ? term : "(" + term + ")";
}

// base^exponent·factor with a product in the exponent grouped, 2^(0.5·2),
// as Power groups a sum.
std::string PowerAt(const std::string& base, const std::string& exponent,
                    const std::string& factor) {
  const bool product = exponent.find("·") != std::string::npos &&
                       exponent.find(' ') == std::string::npos && exponent.front() != '(';
  return Power(base, product ? "(" + exponent + ")" : exponent, factor);
}

// The side's exponent with x taken at the root, as the steps write it.
std::string ExponentAt(const Side& side, const Root& root) {
  if (root.rational) return Linear(side.tc, side.tk, root.shown);
  if (side.coefficient == 0) return side.tk;
  if (side.tk == "0" && side.tc == "1") return root.shown;
  return Linear(side.tc, side.tk, "(" + root.shown + ")");
}

// The negative bases need a whole exponent at the root and the sides one
// sign there; the step says why the root is kept. Only a rational root can
// give a whole exponent that moves with x.
void CheckRealRoot(const Side& left, const Side& right, const Root& root, Steps& steps) {
  std::vector<std::string> parts{root.shown};
  int signs[2];
  const Side* sides[] = {&left, &right};
  for (int i = 0; i < 2; ++i) {
    const Side& side = *sides[i];
    std::optional<Rational> e;
    if (side.coefficient == 0) {
      e = side.constant;
    } else if (root.rational) {
      e = side.coefficient * *root.rational + side.constant;
    }
    if (side.Negative() && (!e || !exact::IsWhole(*e))) {
      Fail(ErrorKind::InvalidArgument,
           {MessageId::ExponentNotWholeAtRoot,
            {side.base_name, root.text, side.coefficient_name, side.constant_name}},
           side.base_box);
    }
    signs[i] = SignAt(side, side.Negative() ? numerator(*e) : Integer(0));
    if (side.Negative()) {
      parts.insert(parts.end(), {side.tb, ExponentAt(side, root), exact::ExactText(*e)});
    } else {
      parts.insert(parts.end(), {"", "", ""});
    }
  }
  if (signs[0] != signs[1]) {
    Fail(ErrorKind::InvalidArgument, {MessageId::OppositeSignsAtRoot, {root.text}});
  }
  steps.Add(StepKind::RealRoot, std::move(parts), Verdict::Kept, signs[0] > 0 ? 1 : 2);
}

// Whether the side is below 0 at the root, which the real-root check found
// real.
bool NegativeAt(const Side& side, const Root& root) {
  if (!side.Negative()) return side.factor < 0;
  const Rational e =
      side.coefficient == 0 ? side.constant : side.coefficient * *root.rational + side.constant;
  return SignAt(side, numerator(e)) < 0;
}

// Both sides at the exact root have one value, the right side's: exactly
// when a side's logarithm there is a whole combination, else its digits.
void AddCheck(const Side& left, const Side& right, const Logs& logs, const Root& root,
              Steps& steps) {
  const bool negative = NegativeAt(right, root);
  std::optional<std::string> value;
  const Side* sides[] = {&right, &left};
  for (const Side* side : sides) {
    const bool moves = side->coefficient != 0 && !exact::IsZero(side->log_base);
    if (moves && !root.rational) continue;
    const Rational e =
        side->coefficient * (root.rational ? *root.rational : Rational(0)) + side->constant;
    const LogForm at = exact::Sum(side->log_factor, exact::Scaled(side->log_base, e));
    if (std::optional<Rational> exact_value = exact::ExactExp(logs.basis, at)) {
      value = exact::ExactText(negative ? Rational(-*exact_value) : *exact_value);
      break;
    }
  }
  if (!value) {
    const LogForm a = exact::Sum(right.log_factor, exact::Scaled(right.log_base, right.constant));
    const LogForm b = exact::Scaled(right.log_base, right.coefficient);
    value = exact::ExpDigits(logs.basis, a, b, logs.level, logs.slope, negative);
  }
  if (!value) return;  // beyond what a box can show
  steps.Add(StepKind::Check, {root.shown, PowerAt(left.tb, ExponentAt(left, root), left.tf), *value,
                              PowerAt(right.tb, ExponentAt(right, root), right.tf), *value});
}

}  // namespace

Answer SolveExponential(Inputs in, Steps& steps) {
  steps.eastern_digits = TypedInEasternDigits(in);
  const auto shown = ReadNumbers<8>(in);
  const auto boxes = Take<8>(in);
  std::array<Rational, 8> v;
  for (std::size_t i = 0; i < 8; ++i) v[i] = ReadExact(boxes[i]);
  Side left = MakeSide({v[0], v[1], v[2], v[3]}, {shown[0], shown[1], shown[2], shown[3]}, "pqrs",
                       boxes[0], boxes[3]);
  Side right = MakeSide({v[4], v[5], v[6], v[7]}, {shown[4], shown[5], shown[6], shown[7]}, "tuvw",
                        boxes[4], boxes[7]);
  steps.Add(StepKind::Equation, {Power(left.tb, Linear(left.tc, left.tk), left.tf) + " = " +
                                 Power(right.tb, Linear(right.tc, right.tk), right.tf)});

  RefuseZeroFactors(left, right);
  RefuseZeroBases(left, right);
  RefuseConstantFractions(left, right);
  const Logs logs = TakeLogs(left, right);
  const bool sizes = left.Negative() || right.Negative();
  if (!sizes) RefuseOppositeFactors(left, right, logs);
  AddTakeLogarithms(left, right, sizes, steps);
  if (exact::IsZero(logs.slope)) Cancel(left, right, logs, sizes, steps);

  const Root root = FindRoot(logs);
  const std::string slope = exact::ShownLog(logs.basis, logs.slope);
  steps.Add(StepKind::LinearEquation,
            {slope, exact::ShownLog(logs.basis, logs.level), root.rational ? root.shown : root.text,
             Grouped(Operand(slope))},
            Verdict::None, root.rational ? 0 : 5);
  if (sizes) CheckRealRoot(left, right, root, steps);
  AddCheck(left, right, logs, root, steps);
  if (root.rational) AddRecurring(steps, root.text);
  steps.Add(StepKind::SolutionSet, {root.shown});
  Answer solution;
  solution.Add(root.text, root.ascii);
  return solution;
}

}  // namespace plandrix
