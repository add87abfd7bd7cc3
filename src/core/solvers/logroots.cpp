#include "solvers/logroots.h"

#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "solvers/logpower.h"

namespace plandrix {
namespace {

namespace mp = boost::multiprecision;

template <unsigned Digits>
using Float = mp::number<mp::cpp_bin_float<Digits>>;

// ---- Texts and forms ------------------------------------------------------

// The decimal exponent of a text in ToText's form, not "0".
int DecimalExponent(std::string_view text) {
  if (const std::size_t e = text.find('E'); e != std::string_view::npos) {
    return std::stoi(std::string(text.substr(e + 1)));
  }
  if (text.front() == '-') text.remove_prefix(1);
  if (text.substr(0, 2) == "0.") {
    const std::size_t first = text.find_first_not_of('0', 2);
    return -static_cast<int>(first - 1);
  }
  const std::size_t point = text.find('.');
  return static_cast<int>((point == std::string_view::npos ? text.size() : point)) - 1;
}

// Whether hi, whose error is at most |hi − lo| (lo was found with fewer
// digits), rounds to text for certain: it lies farther than twice that error
// from either end of the text's rounding interval.
bool CertainText(const Rational& hi, const Rational& lo, const std::string& text) {
  const Rational error = abs(hi - lo);
  if (text == "0") return error == 0;
  const Rational half = PowerOfTen(DecimalExponent(text) - 14) / 2;
  return half - abs(hi - ToRational(text)) > 2 * error;
}

bool CertainSign(const Rational& hi, const Rational& lo) { return abs(hi) > 2 * abs(hi - lo); }

// A rational as a maths library's operand: in parentheses unless whole and
// not negative.
std::string OperandForm(const Rational& x) {
  const std::string form = ExactForm(x);
  return x >= 0 && mp::denominator(x) == 1 ? form : "(" + form + ")";
}

// P in ASCII: m^(ln(z)/ln(k)), or m^(E) when E is rational.
std::string PowerForm(const LogCoefficients& c, const RightPower& right) {
  const std::string exponent = right.exponent
                                   ? ExactForm(*right.exponent)
                                   : "ln(" + ExactForm(c.z) + ")/ln(" + ExactForm(c.k) + ")";
  return OperandForm(c.m) + "^(" + exponent + ")";
}

// p + sign·sqrt(s + t·P), the quadratic's root for a P known only by its form.
std::string RootForm(const Rational& p, int sign, const Rational& s, const Rational& t,
                     const std::string& power) {
  std::string inside = t == 1 ? power : t == -1 ? "-" + power : OperandForm(t) + "*" + power;
  if (s != 0)
    inside = ExactForm(s) + (inside.front() == '-' ? " - " + inside.substr(1) : " + " + inside);
  const std::string root = "sqrt(" + inside + ")";
  if (p == 0) return (sign < 0 ? "-" : "") + root;
  return ExactForm(p) + (sign < 0 ? " - " : " + ") + root;
}

// ---- Evaluation with more digits ---------------------------------------------

template <class F>
F From(const Rational& x) {
  return F(mp::numerator(x)) / F(mp::denominator(x));
}

// u + v with u and v of opposite signs and nearly equal sizes loses digits;
// where w = u·u − v·v is known without that loss, u + v = w / (u − v).
template <class F>
F Sum(const F& u, const F& v, const F& w) {
  if ((u < 0) == (v < 0)) return u + v;
  return w / (u - v);
}

// The quantities a press shows, in one order for every precision.
enum Quantity : std::size_t { kP, kE, kC, kD, kSqrtD, kX1, kX2, kF1, kS1, kF2, kS2, kQuantities };
// The linear case's: P, E, l2, x and the x argument's value.
enum LinearQuantity : std::size_t { kLP, kLE, kL2, kLX, kLArgument, kLinearQuantities };

template <class F>
F Power(const LogCoefficients& c, F& exponent) {
  exponent = log(From<F>(c.z)) / log(From<F>(c.k));
  return exp(exponent * log(From<F>(c.m)));
}

template <class F>
std::array<Rational, kQuantities> Quadratic(const LogCoefficients& c) {
  std::array<F, kQuantities> v;
  v[kP] = Power<F>(c, v[kE]);
  const Rational a = c.a1 * c.a2, b = c.a1 * c.b2 + c.a2 * c.b1, delta = c.a2 * c.b1 - c.a1 * c.b2;
  v[kC] = From<F>(c.b1 * c.b2) - v[kP];
  // D = B² − 4AC = δ² + 4AP, a sum without loss when A > 0.
  v[kD] = From<F>(delta * delta) + From<F>(4 * a) * v[kP];
  v[kSqrtD] = v[kD] > 0 ? F(sqrt(v[kD])) : F(0);
  const F minus_b = From<F>(Rational(-b)), two_a = From<F>(2 * a);
  const F four_ap = From<F>(4 * a) * v[kP];
  const F d_delta = From<F>(delta);
  for (std::size_t i = 0; i < 2; ++i) {
    const F root = i == 0 ? v[kSqrtD] : F(-v[kSqrtD]);
    // (−B)² − D = 4AC.
    v[kX1 + i] = Sum<F>(minus_b, root, From<F>(b * b) - v[kD]) / two_a;
    // a1·x + b1 = (δ ± √D)/(2·a2), a2·x + b2 = (−δ ± √D)/(2·a1); δ² − D = −4AP.
    v[kF1 + 2 * i] = Sum<F>(d_delta, root, F(-four_ap)) / From<F>(2 * c.a2);
    v[kS1 + 2 * i] = Sum<F>(F(-d_delta), root, F(-four_ap)) / From<F>(2 * c.a1);
  }
  std::array<Rational, kQuantities> exact;
  for (std::size_t i = 0; i < kQuantities; ++i) exact[i] = v[i].template convert_to<Rational>();
  return exact;
}

// E = ln z ÷ ln k alone, for a rational P.
template <class F>
std::array<Rational, 1> Exponent(const LogCoefficients& c) {
  return {F(log(From<F>(c.z)) / log(From<F>(c.k))).template convert_to<Rational>()};
}

// c·(a·x + b) = P with c the constant argument.
struct LinearParts {
  Rational constant, a, b;
};

LinearParts LinearPartsOf(const LogCoefficients& c) {
  return c.a1 == 0 ? LinearParts{c.b1, c.a2, c.b2} : LinearParts{c.b2, c.a1, c.b1};
}

template <class F>
std::array<Rational, kLinearQuantities> Linear(const LogCoefficients& c) {
  const LinearParts l = LinearPartsOf(c);
  std::array<F, kLinearQuantities> v;
  v[kLP] = Power<F>(c, v[kLE]);
  v[kL2] = v[kLP] - From<F>(l.constant * l.b);
  v[kLX] = v[kL2] / From<F>(l.constant * l.a);
  v[kLArgument] = v[kLP] / From<F>(l.constant);
  std::array<Rational, kLinearQuantities> exact;
  for (std::size_t i = 0; i < kLinearQuantities; ++i)
    exact[i] = v[i].template convert_to<Rational>();
  return exact;
}

// Evaluates with 40, 80, 160 and 320 digits until every text and sign that
// `certain` asks of the last two evaluations is certain (Ziv's method).
template <std::size_t N, class Certain>
std::array<Rational, N> Evaluate(std::array<Rational, N> (*at40)(const LogCoefficients&),
                                 std::array<Rational, N> (*at80)(const LogCoefficients&),
                                 std::array<Rational, N> (*at160)(const LogCoefficients&),
                                 std::array<Rational, N> (*at320)(const LogCoefficients&),
                                 const LogCoefficients& c, Certain certain) {
  std::array<Rational, N> lo = at40(c);
  std::array<Rational, N> hi = at80(c);
  if (certain(hi, lo)) return hi;
  lo = std::move(hi);
  hi = at160(c);
  if (certain(hi, lo)) return hi;
  // Beyond this only a value exactly on a rounding boundary stays uncertain,
  // and 320 digits round it as well as any.
  return at320(c);
}

std::string ExponentText(const LogCoefficients& c) {
  return RoundedText(Evaluate<1>(Exponent<Float<40>>, Exponent<Float<80>>, Exponent<Float<160>>,
                                 Exponent<Float<320>>, c, [](const auto& hi, const auto& lo) {
                                   return CertainText(hi[0], lo[0], RoundedText(hi[0]));
                                 })[0]);
}

// ---- The exact path ----------------------------------------------------------

std::string Checked(const Surd& x, const std::string& text) {
  return x.IsRational() && ToRational(text) == x.p() ? text : ShownForm(x);
}

ShownRoot ShowRoot(const Surd& x, const LogCoefficients& c) {
  ShownRoot r;
  r.text = RoundedText(x);
  r.exact = ExactForm(x);
  const Surd first = x * c.a1 + Surd(c.b1);
  const Surd second = x * c.a2 + Surd(c.b2);
  r.first = RoundedText(first);
  r.second = RoundedText(second);
  r.first_check = Checked(first, r.first);
  r.second_check = Checked(second, r.second);
  r.first_positive = first.Sign() > 0;
  r.second_positive = second.Sign() > 0;
  return r;
}

}  // namespace

double PowerDecimalExponent(const LogCoefficients& c) {
  const auto ln = [](const Rational& x) { return std::log(ToDouble(x)); };
  return ln(c.z) / ln(c.k) * ln(c.m) / std::log(10.0);
}

ShownQuadratic SolveLogQuadratic(const LogCoefficients& c) {
  const RightPower right = PowerOf(c.m, c.k, c.z);
  const Rational a = c.a1 * c.a2, b = c.a1 * c.b2 + c.a2 * c.b1;
  ShownQuadratic s;
  s.a = RoundedText(a);
  s.b = RoundedText(b);
  s.minus_b = RoundedText(Rational(-b));
  s.two_a = RoundedText(Rational(2 * a));
  if (right.exponent) s.exponent = RoundedText(*right.exponent);
  if (right.power) {
    const Rational cc = c.b1 * c.b2 - *right.power;
    const Rational d = b * b - 4 * a * cc;
    s.power = RoundedText(*right.power);
    s.c = RoundedText(cc);
    s.d = RoundedText(d);
    // E alone is transcendental: its digits, found as P's would be.
    if (!right.exponent) s.exponent = ExponentText(c);
    if (d < 0) {
      s.negative_d = true;
      return s;
    }
    const Surd root_d = Surd::Of(0, 1, d);
    s.sqrt_d = RoundedText(root_d);
    s.double_root = d == 0;
    const Rational p = -b / (2 * a), q = 1 / (2 * a);
    s.roots[0] = ShowRoot(Surd::Of(p, q, d), c);
    s.roots[1] = ShowRoot(Surd::Of(p, Rational(-q), d), c);
    return s;
  }
  // P transcendental: D is not 0, and neither argument is at a root, since
  // their product is P there.
  const auto texts = [&](const std::array<Rational, kQuantities>& v, std::size_t i) {
    return RoundedText(v[i]);
  };
  const std::array<Rational, kQuantities> v = Evaluate<kQuantities>(
      Quadratic<Float<40>>, Quadratic<Float<80>>, Quadratic<Float<160>>, Quadratic<Float<320>>, c,
      [&](const std::array<Rational, kQuantities>& hi,
          const std::array<Rational, kQuantities>& lo) {
        if (!CertainSign(hi[kD], lo[kD])) return false;
        const std::size_t last = hi[kD] < 0 ? kD : kQuantities - 1;
        for (std::size_t i = 0; i <= last; ++i) {
          if (!CertainText(hi[i], lo[i], texts(hi, i))) return false;
        }
        for (std::size_t i = kF1; i <= last; ++i) {
          if (!CertainSign(hi[i], lo[i])) return false;
        }
        return true;
      });
  s.power = texts(v, kP);
  if (!right.exponent) s.exponent = texts(v, kE);
  s.c = texts(v, kC);
  s.d = texts(v, kD);
  if (v[kD] < 0) {
    s.negative_d = true;
    return s;
  }
  s.sqrt_d = texts(v, kSqrtD);
  const std::string power = PowerForm(c, right);
  const Rational p = -b / (2 * a);
  const Rational delta = c.a2 * c.b1 - c.a1 * c.b2;
  const Rational spread = delta * delta / (4 * a * a);
  const int sign = a > 0 ? 1 : -1;
  for (std::size_t i = 0; i < 2; ++i) {
    ShownRoot& r = s.roots[i];
    r.text = texts(v, kX1 + i);
    r.exact = RootForm(p, i == 0 ? sign : -sign, spread, 1 / a, power);
    r.first = texts(v, kF1 + 2 * i);
    r.second = texts(v, kS1 + 2 * i);
    r.first_check = r.first;
    r.second_check = r.second;
    r.first_positive = v[kF1 + 2 * i] > 0;
    r.second_positive = v[kS1 + 2 * i] > 0;
  }
  return s;
}

ShownLinear SolveLogLinear(const LogCoefficients& c) {
  const RightPower right = PowerOf(c.m, c.k, c.z);
  const LinearParts l = LinearPartsOf(c);
  ShownLinear s;
  s.l1 = RoundedText(Rational(l.constant * l.a));
  if (right.exponent) s.exponent = RoundedText(*right.exponent);
  ShownRoot& r = s.root;
  // The constant argument is above 0, and the other is P ÷ constant.
  r.first_positive = r.second_positive = true;
  const std::string constant = RoundedText(l.constant);
  std::string& moving = c.a1 == 0 ? r.second : r.first;
  (c.a1 == 0 ? r.first : r.second) = constant;
  (c.a1 == 0 ? r.first_check : r.second_check) = constant;
  if (right.power) {
    const Rational l2 = *right.power - l.constant * l.b;
    const Rational x = l2 / (l.constant * l.a);
    s.power = RoundedText(*right.power);
    s.l2 = RoundedText(l2);
    r.text = RoundedText(x);
    r.exact = ExactForm(x);
    moving = RoundedText(Rational(*right.power / l.constant));
    const Rational argument = *right.power / l.constant;
    (c.a1 == 0 ? r.second_check : r.first_check) =
        ToRational(moving) == argument ? moving : ExactForm(argument);
  }
  if (right.power) {
    if (!right.exponent) s.exponent = ExponentText(c);
    return s;
  }
  const std::array<Rational, kLinearQuantities> v = Evaluate<kLinearQuantities>(
      Linear<Float<40>>, Linear<Float<80>>, Linear<Float<160>>, Linear<Float<320>>, c,
      [](const std::array<Rational, kLinearQuantities>& hi,
         const std::array<Rational, kLinearQuantities>& lo) {
        for (std::size_t i = 0; i < kLinearQuantities; ++i) {
          if (!CertainText(hi[i], lo[i], RoundedText(hi[i]))) return false;
        }
        return true;
      });
  if (!right.exponent) s.exponent = RoundedText(v[kLE]);
  s.power = RoundedText(v[kLP]);
  s.l2 = RoundedText(v[kL2]);
  r.text = RoundedText(v[kLX]);
  moving = RoundedText(v[kLArgument]);
  (c.a1 == 0 ? r.second_check : r.first_check) = moving;
  // x = (P − c·b) ÷ (c·a)
  const Rational shift = l.b / l.a, scale = 1 / (l.constant * l.a);
  const std::string power = PowerForm(c, right);
  const std::string term = scale == 1 ? power : OperandForm(scale) + "*" + power;
  r.exact = shift == 0 ? term : term + (shift > 0 ? " - " : " + ") + ExactForm(abs(shift));
  return s;
}

}  // namespace plandrix
