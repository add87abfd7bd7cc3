#include "solvers/exactlogs.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "numtext/grammar.h"

namespace plandrix::exact {
namespace bmp = boost::multiprecision;
namespace {

// Powers and products beyond this many bits are left to the floats: no box
// can show them anyway, and they would cost a press too much.
constexpr unsigned kMostBits = 20000;

Integer TenTo(unsigned n) { return bmp::pow(Integer(10), n); }

// c with b = c^k for the largest k that b's small prime factors show; b
// itself when a larger prime is left.
Integer LeastRoot(const Integer& b) {
  Integer rest = b;
  std::vector<std::pair<unsigned, unsigned>> powers;
  for (unsigned p = 2; p < 1000 && rest > 1; ++p) {
    bool prime = true;
    for (unsigned k = 2; k * k <= p && prime; ++k) prime = p % k != 0;
    if (!prime) continue;
    unsigned e = 0;
    while (rest % p == 0) {
      rest /= p;
      ++e;
    }
    if (e > 0) powers.emplace_back(p, e);
  }
  if (rest != 1) return b;
  unsigned g = 0;
  for (const auto& [p, e] : powers) g = std::gcd(g, e);
  Integer root = 1;
  for (const auto& [p, e] : powers) root *= bmp::pow(Integer(p), e / g);
  return root;
}

[[noreturn]] void Beyond(bool tiny, std::string_view what) {
  Fail(ErrorKind::Overflow,
       {tiny ? MessageId::TooCloseToZero : MessageId::TooLarge, {std::string(what)}});
}

}  // namespace

bool IsWhole(const Rational& r) { return bmp::denominator(r) == 1; }

std::optional<std::string> TryRoundedText(const Rational& r) {
  std::string text = plandrix::RoundedText(r);
  // The double nearest 15 digits shows those 15 digits again, except below
  // the normal range, where a box holds fewer digits: there the box shows
  // what it holds.
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value) || (value == 0 && r != 0)) return std::nullopt;
  if (std::fabs(value) < std::numeric_limits<double>::min()) return ToText(value);
  return text;
}

std::string RoundedText(const Rational& r, std::string_view what) {
  if (std::optional<std::string> text = TryRoundedText(r)) return *text;
  Beyond(abs(r) < 1, what);
}

// Whether r is a decimal of at most 15 significant digits.
bool ShortDecimal(const Rational& r) {
  Integer d = bmp::denominator(r);
  unsigned twos = 0, fives = 0;
  while (!bmp::bit_test(d, 0)) {
    d >>= 1;
    ++twos;
  }
  while (d % 5 == 0) {
    d /= 5;
    ++fives;
  }
  if (d != 1) return false;
  Integer m = bmp::abs(bmp::numerator(r)) * TenTo(std::max(twos, fives)) / bmp::denominator(r);
  while (m != 0 && m % 10 == 0) m /= 10;
  return m < TenTo(15);
}

std::string ExactText(const Rational& r) {
  if (ShortDecimal(r)) return plandrix::RoundedText(r);
  const Integer n = bmp::abs(bmp::numerator(r));
  const Integer d = bmp::denominator(r);
  if (n < TenTo(15) && d < TenTo(15)) return AsciiText(r);
  return plandrix::RoundedText(r);
}

std::string AsciiText(const Rational& r) {
  const Integer d = bmp::denominator(r);
  return d == 1 ? bmp::numerator(r).str() : bmp::numerator(r).str() + "/" + d.str();
}

std::optional<Rational> WholePower(const Rational& base, const Rational& exponent) {
  if (!IsWhole(exponent)) return std::nullopt;
  if (base == 0) {
    if (exponent < 0) return std::nullopt;
    return exponent == 0 ? Rational(1) : Rational(0);
  }
  const Integer e = bmp::abs(bmp::numerator(exponent));
  const unsigned bits = static_cast<unsigned>(std::max(bmp::msb(bmp::abs(bmp::numerator(base))),
                                                       bmp::msb(bmp::denominator(base)))) +
                        1;
  if (e > kMostBits / bits) return std::nullopt;
  const auto times = e.convert_to<unsigned>();
  Rational power(bmp::pow(bmp::numerator(base), times), bmp::pow(bmp::denominator(base), times));
  return exponent < 0 ? Rational(1 / power) : power;
}

LogBasis::LogBasis(const std::vector<Rational>& positives) {
  std::vector<Integer> pool;
  for (const Rational& v : positives) {
    for (const Integer& term : {bmp::numerator(v), bmp::denominator(v)}) {
      if (term > 1) pool.push_back(term);
    }
  }
  // Coprime refinement: a pair with a common factor g gives way to g, a/g and
  // b/g, which lowers the product, so it ends; every value stays a product
  // of powers of the pool.
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t i = 0; i < pool.size() && !changed; ++i) {
      for (std::size_t j = i + 1; j < pool.size() && !changed; ++j) {
        const Integer g = bmp::gcd(pool[i], pool[j]);
        if (g == 1) continue;
        const Integer a = pool[i] / g, b = pool[j] / g;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        for (const Integer& part : {g, a, b}) {
          if (part > 1) pool.push_back(part);
        }
        changed = true;
      }
    }
  }
  // A base that is a power of small primes gives way to its least root, so
  // that ln(25) reads ln(5) and ln(1E+300) reads 300·ln(10).
  for (Integer& base : pool) base = LeastRoot(base);
  bases_ = std::move(pool);
}

LogForm LogBasis::Of(const Rational& positive) const {
  LogForm f = Zero();
  Integer n = bmp::numerator(positive), d = bmp::denominator(positive);
  for (std::size_t i = 0; i < bases_.size(); ++i) {
    for (Integer* term : {&n, &d}) {
      Integer q, rest;
      for (;;) {
        bmp::divide_qr(*term, bases_[i], q, rest);
        if (rest != 0) break;
        *term = q;
        f[i] += term == &n ? 1 : -1;
      }
    }
  }
  return f;
}

bool IsZero(const LogForm& f) {
  for (const Rational& c : f) {
    if (c != 0) return false;
  }
  return true;
}

LogForm Scaled(const LogForm& f, const Rational& by) {
  LogForm out = f;
  for (Rational& c : out) c *= by;
  return out;
}

LogForm Sum(const LogForm& a, const LogForm& b) {
  LogForm out = a;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += b[i];
  return out;
}

std::optional<Rational> RatioOf(const LogForm& a, const LogForm& b) {
  std::optional<Rational> c;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] != 0) {
      c = a[i] / b[i];
      break;
    }
  }
  if (!c) return std::nullopt;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (a[i] != *c * b[i]) return std::nullopt;
  }
  return c;
}

std::optional<Rational> ExactExp(const LogBasis& basis, const LogForm& f) {
  Rational value = 1;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == 0) continue;
    std::optional<Rational> power = WholePower(Rational(basis.bases()[i]), f[i]);
    if (!power) return std::nullopt;
    value *= *power;
    if (bmp::msb(bmp::numerator(value)) + bmp::msb(bmp::denominator(value)) > kMostBits) {
      return std::nullopt;
    }
  }
  return value;
}

namespace {

// f = g·ln(a) with a above 1, when a is of sane size.
struct OneLog {
  Rational g;
  Rational a;
};

std::optional<OneLog> AsOneLog(const LogBasis& basis, const LogForm& f) {
  Integer common = 1;
  for (const Rational& c : f) common = bmp::lcm(common, bmp::denominator(c));
  Integer divisor = 0;
  for (const Rational& c : f) divisor = bmp::gcd(divisor, bmp::numerator(Rational(c * common)));
  if (divisor == 0) return std::nullopt;
  LogForm whole = Scaled(f, Rational(common, divisor));
  Rational g(divisor, common);
  std::optional<Rational> a = ExactExp(basis, whole);
  if (!a || bmp::msb(bmp::numerator(*a)) + bmp::msb(bmp::denominator(*a)) > 200) {
    return std::nullopt;
  }
  if (*a < 1) {
    *a = 1 / *a;
    g = -g;
  }
  return OneLog{g, *a};
}

struct Style {
  const char* times;
  const char* over;
  const char* minus;
};
constexpr Style kShown{"·", " ÷ ", " − "};
constexpr Style kAscii{"*", "/", " - "};

std::string Coefficient(const Rational& g, const Style& style) {
  const bool ascii = style.times == kAscii.times;
  if (g == 1) return "";
  if (g == -1) return "-";
  const std::string text = ascii ? AsciiText(g) : ExactText(g);
  const bool fraction = text.find('/') != std::string::npos;
  return (fraction && !ascii ? "(" + text + ")" : text) + style.times;
}

std::string LogOfValue(const Rational& a, const Style& style) {
  return "ln(" + (style.times == kAscii.times ? AsciiText(a) : ExactText(a)) + ")";
}

// Σ c_i·ln(b_i) term by term, for a form whose one logarithm is too large.
std::string Terms(const LogBasis& basis, const LogForm& f, const Style& style) {
  std::string text;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == 0) continue;
    const bool negative = f[i] < 0;
    const std::string term =
        Coefficient(bmp::abs(f[i]), style) + LogOfValue(Rational(basis.bases()[i]), style);
    text += text.empty() ? (negative ? "-" : "") + term : (negative ? style.minus : " + ") + term;
  }
  return text.empty() ? "0" : text;
}

std::string FormText(const LogBasis& basis, const LogForm& f, const Style& style) {
  if (IsZero(f)) return "0";
  if (std::optional<OneLog> one = AsOneLog(basis, f)) {
    return Coefficient(one->g, style) + LogOfValue(one->a, style);
  }
  return "(" + Terms(basis, f, style) + ")";
}

std::string RatioText(const LogBasis& basis, const LogForm& n, const LogForm& d,
                      const Style& style) {
  std::optional<OneLog> top = AsOneLog(basis, n), bottom = AsOneLog(basis, d);
  if (!top || !bottom) {
    return FormText(basis, n, style) + style.over + FormText(basis, d, style);
  }
  // c·ln(a) ÷ ln(b), c's numerator above and its denominator below.
  const Rational c = top->g / bottom->g;
  const Integer above = bmp::numerator(c), below = bmp::denominator(c);
  const std::string numerator = Coefficient(Rational(above), style) + LogOfValue(top->a, style);
  const std::string log_b = LogOfValue(bottom->a, style);
  const std::string denominator =
      below == 1 ? log_b : "(" + below.str() + style.times + log_b + ")";
  return numerator + style.over + denominator;
}

// Floats of growing precision, each value with a bound on its error: Ziv's
// way to digits that are certain.
template <unsigned Digits>
using Float = bmp::number<bmp::cpp_bin_float<Digits>, bmp::et_off>;

template <class F>
struct Approx {
  F mid;
  F err;  // |true − mid| ≤ err
};

// A generous bound on one operation's relative error, the library's logs and
// exps included.
template <class F>
F Eps() {
  return std::numeric_limits<F>::epsilon() * 64;
}

template <class F>
Approx<F> Combine(const std::vector<F>& logs, const LogForm& f) {
  F mid = 0, size = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == 0) continue;
    const F term = F(f[i]) * logs[i];
    mid += term;
    size += bmp::abs(term);
  }
  return {mid, size * Eps<F>() * static_cast<int>(f.size() + 4)};
}

// a ÷ b, nothing while b's bound still holds 0.
template <class F>
std::optional<Approx<F>> Quotient(const Approx<F>& a, const Approx<F>& b) {
  const F size_b = bmp::abs(b.mid);
  if (size_b <= 2 * b.err) return std::nullopt;
  const F mid = a.mid / b.mid;
  const F err = (bmp::abs(a.mid) * b.err + size_b * a.err) / (size_b * (size_b - b.err)) +
                bmp::abs(mid) * Eps<F>();
  return Approx<F>{mid, err};
}

template <class F>
Approx<F> Product(const Approx<F>& a, const Approx<F>& b) {
  const F mid = a.mid * b.mid;
  return {mid, bmp::abs(a.mid) * b.err + bmp::abs(b.mid) * a.err + a.err * b.err +
                   bmp::abs(mid) * Eps<F>()};
}

template <class F>
std::optional<Approx<F>> Exp(const Approx<F>& a) {
  if (a.err > F(0.5)) return std::nullopt;
  const F mid = bmp::exp(a.mid);
  return Approx<F>{mid, mid * (2 * a.err + Eps<F>())};
}

// The text both ends of the bound round to; nothing when they differ or lie
// beyond the double range.
template <class F>
std::optional<std::string> Decided(const Approx<F>& a, bool negative) {
  const Rational lo = static_cast<Rational>(F(a.mid - a.err));
  const Rational hi = static_cast<Rational>(F(a.mid + a.err));
  std::optional<std::string> low = TryRoundedText(negative ? Rational(-lo) : lo);
  std::optional<std::string> high = TryRoundedText(negative ? Rational(-hi) : hi);
  if (low && high && *low == *high) return low;
  return std::nullopt;
}

template <class F>
std::vector<F> Logs(const LogBasis& basis) {
  std::vector<F> logs;
  logs.reserve(basis.bases().size());
  for (const Integer& b : basis.bases()) logs.push_back(bmp::log(F(b)));
  return logs;
}

// Compute(F{}) gives the value's bound at F's precision, or nothing when that
// precision cannot bound it; the precision grows until the text is decided.
// At the last precision the middle decides: only a value within 1E-390 of a
// rounding tie would be left, and such a value is not met.
template <class Compute>
std::optional<std::string> Ziv(Compute&& compute, bool negative, bool& beyond) {
  auto attempt = [&](auto zero, bool last) -> std::optional<std::string> {
    std::optional<Approx<decltype(zero)>> value = compute(zero);
    if (!value) return std::nullopt;
    if (last) {
      std::optional<std::string> text = TryRoundedText(
          static_cast<Rational>(negative ? decltype(zero)(-value->mid) : value->mid));
      beyond = !text;
      return text;
    }
    std::optional<std::string> text = Decided(*value, negative);
    if (!text) {
      // Bounds both beyond the range are beyond it, whatever the precision.
      const Rational mid = static_cast<Rational>(value->mid);
      beyond = !TryRoundedText(mid) && value->err * 1000 < bmp::abs(value->mid);
    }
    return text;
  };
  if (auto text = attempt(Float<50>{}, false); text || beyond) return text;
  if (auto text = attempt(Float<100>{}, false); text || beyond) return text;
  if (auto text = attempt(Float<200>{}, false); text || beyond) return text;
  return attempt(Float<400>{}, true);
}

}  // namespace

std::string ShownLog(const LogBasis& basis, const LogForm& f) { return FormText(basis, f, kShown); }

std::string ShownRatio(const LogBasis& basis, const LogForm& n, const LogForm& d) {
  return RatioText(basis, n, d, kShown);
}

std::string AsciiRatio(const LogBasis& basis, const LogForm& n, const LogForm& d) {
  return RatioText(basis, n, d, kAscii);
}

std::string RatioDigits(const LogBasis& basis, const LogForm& n, const LogForm& d,
                        std::string_view what) {
  bool beyond = false;
  auto compute = [&](auto zero) {
    using F = decltype(zero);
    const std::vector<F> logs = Logs<F>(basis);
    return Quotient(Combine(logs, n), Combine(logs, d));
  };
  std::optional<std::string> text = Ziv(compute, false, beyond);
  if (!text) {
    // Beyond the range: the logarithms say which end.
    using F = Float<50>;
    const std::vector<F> logs = Logs<F>(basis);
    Beyond(bmp::abs(Combine(logs, n).mid) < bmp::abs(Combine(logs, d).mid), what);
  }
  return *text;
}

std::optional<std::string> ExpDigits(const LogBasis& basis, const LogForm& a, const LogForm& b,
                                     const LogForm& n, const LogForm& d, bool negative) {
  bool beyond = false;
  const bool with_x = !IsZero(b);
  auto compute = [&](auto zero) -> std::optional<Approx<decltype(zero)>> {
    using F = decltype(zero);
    const std::vector<F> logs = Logs<F>(basis);
    Approx<F> exponent = Combine(logs, a);
    if (with_x) {
      std::optional<Approx<F>> x = Quotient(Combine(logs, n), Combine(logs, d));
      if (!x) return std::nullopt;
      const Approx<F> term = Product(Combine(logs, b), *x);
      exponent = {exponent.mid + term.mid, exponent.err + term.err + bmp::abs(term.mid) * Eps<F>()};
    }
    // Far beyond the double range either way: no digits to decide.
    if (bmp::abs(exponent.mid) > 2000) return std::nullopt;
    return Exp(exponent);
  };
  std::optional<std::string> text = Ziv(compute, negative, beyond);
  return text;
}

}  // namespace plandrix::exact
