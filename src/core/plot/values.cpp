#include "plot/values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numtext/digits.h"
#include "numtext/numtext.h"

namespace plandrix {

namespace {

// Each reason in Arabic, English and French, by ErrorKind; NotANumber's row
// says that nothing is plotted.
struct Why {
  std::string_view arabic, english, french;
};
constexpr Why kWhy[] = {
    {"لا توجد دالة مرسومة", "no function is plotted", "aucune fonction n’est tracée"},
    {"قسمة على صفر: صفر مرفوع لأس سالب", "division by zero: 0 to a negative power",
     "division par zéro\u00a0: 0 à une puissance négative"},
    {"القيمة أكبر من أن تُحسب", "the value is too large to compute",
     "la valeur est trop grande pour être calculée"},
    {"أساس سالب مرفوع لأس غير صحيح", "a negative base to a power that is not whole",
     "une base négative à une puissance non entière"},
};
constexpr Why kUndefined = {kUndefinedValue, "undefined", "non définie"};

std::string_view In(const Why& why, Language language) {
  return InLanguage(language, why.arabic, why.english, why.french);
}

}  // namespace

std::string_view UndefinedValue(Language language) { return In(kUndefined, language); }

std::string_view WhyUndefined(ErrorKind fault, Language language) {
  return In(kWhy[static_cast<std::size_t>(fault)], language);
}

Bilingual WhyUndefined(ErrorKind fault) {
  return {std::string(WhyUndefined(fault, Language::Arabic)),
          std::string(WhyUndefined(fault, Language::English))};
}

namespace {

using exactvalue::ExactCoefficients;
using exactvalue::Rational;
using exactvalue::TrueValue;

// The true value at the x that text writes.
TrueValue TrueAt(CurveKind kind, const ExactCoefficients& k, const std::string& x) {
  return exactvalue::TrueHeight(kind, k, exactvalue::ReadExact(x, false, ValOf(x)));
}

// The true y at the x that text writes; where the doubles drew a point that
// the true value has not (a base that only their rounding kept from 0), the
// point's own.
std::string TrueY(CurveKind kind, const ExactCoefficients& k, const std::string& x, double y) {
  TrueValue value = TrueAt(kind, k, x);
  return value.fault ? ToText(y) : std::move(value.text);
}

// The root's text when one lies where the 15-digit number at rounds from:
// at's own where the formula is 0 there or has opposite signs at the two
// ends; a root on an end, a midpoint, rounds as ties do.
std::optional<std::string> RootNear(CurveKind kind, const ExactCoefficients& k,
                                    const Rational& at) {
  if (exactvalue::TrueHeight(kind, k, at).text == "0") return exactvalue::RoundedText(at);
  const Rational half = exactvalue::UnitOf(at) / 2;
  const TrueValue low = exactvalue::TrueHeight(kind, k, at - half);
  const TrueValue high = exactvalue::TrueHeight(kind, k, at + half);
  if (low.text == "0") return exactvalue::RoundedText(at - half);
  if (high.text == "0") return exactvalue::RoundedText(at + half);
  if (exactvalue::SignOf(low) * exactvalue::SignOf(high) < 0) return exactvalue::RoundedText(at);
  return std::nullopt;
}

// A root's x as its label writes it: of the 15-digit number nearest the x
// the marks found and its two neighbours, the one whose rounding holds the
// true root, so that neither the search's last bits nor the rounding of a
// double decide the 15th digit; the x's own text when none is certain (a
// root the curve only touches at an x that is not a 15-digit number).
std::string RootX(CurveKind kind, const ExactCoefficients& k, double x) {
  const Rational near = exactvalue::Rounded(exactvalue::ExactOf(x));
  const Rational unit = exactvalue::UnitOf(near);
  for (const Rational& at : {near, Rational(near - unit), Rational(near + unit)}) {
    if (std::optional<std::string> root = RootNear(kind, k, at)) return *root;
  }
  return ToText(x);
}

// A pole's x: where the power's base b·x + c is 0, when that is the pole the
// marks found.
std::string PoleX(const ExactCoefficients& k, double x) {
  if (k.b != 0) {
    const Rational at = -k.c / k.b;
    const double found = exactvalue::Rounded(at).convert_to<double>();
    if (std::abs(found - x) <= 1e-9 * std::max(1.0, std::abs(x)))
      return exactvalue::RoundedText(at);
  }
  return ToText(x);
}

}  // namespace

std::vector<ValueRow> ValuesTable(CurveKind kind, const ExactCoefficients& coefficients,
                                  double step, bool eastern) {
  std::vector<ValueRow> rows;
  if (!(step > 0)) return rows;
  const auto count = static_cast<long>(std::floor(16 / step + 1e-9));
  rows.reserve(static_cast<std::size_t>(count) + 1);
  for (long i = 0; i <= count; ++i) {
    const std::string x = ToText(-8 + static_cast<double>(i) * step);
    const TrueValue y = TrueAt(kind, coefficients, x);
    ValueRow row{WriteDigits(x, eastern), {}, {}};
    if (!y.fault) {
      row.value = WriteDigits(y.text, eastern);
    } else {
      row.value = kUndefinedValue;
      row.reason = y.fault;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TableText(const std::vector<ValueRow>& rows) {
  std::string text = "س\tد(س)\n";
  for (const ValueRow& row : rows) text.append(row.x).append("\t").append(row.value).append("\n");
  return text;
}

std::string PointText(std::string_view x, std::string_view y, bool eastern) {
  const auto number = [eastern](std::string_view v) {
    const std::string text = WriteDigits(v, eastern);
    return eastern ? std::string(kLeftToRight).append(text).append(kEndIsolate) : text;
  };
  return std::string("(").append(number(x)).append(", ").append(number(y)).append(")");
}

std::optional<Traced> Trace(CurveKind kind, const Coefficients& coefficients, const Marks& marks,
                            double x, double snap) {
  double at = std::round(x * 100) / 100;
  double nearest = snap;
  std::optional<MarkKind> snapped;
  for (const Mark& mark : marks) {
    if (mark.kind != MarkKind::Pole && std::abs(mark.x - x) <= nearest) {
      at = mark.x;
      nearest = std::abs(mark.x - x);
      snapped = mark.kind;
    }
  }
  if (at < -8 || at > 8) return std::nullopt;
  const Checked y = Height(kind, coefficients, at);
  // Nothing where the curve has a gap: undefined, or past what it can draw.
  if (!y.ok() || !Plottable(at, y.value())) return std::nullopt;
  return Traced{at, y.value(), snapped};
}

std::string MarkText(CurveKind kind, const ExactCoefficients& coefficients, const Mark& mark,
                     bool eastern) {
  switch (mark.kind) {
    case MarkKind::Root:
      return PointText(RootX(kind, coefficients, mark.x), "0", eastern);
    case MarkKind::Pole:
      return PointText(PoleX(coefficients, mark.x), "0", eastern);
    case MarkKind::Intercept:
      break;
  }
  const std::string x = ToText(mark.x);
  return PointText(x, TrueY(kind, coefficients, x, mark.y), eastern);
}

std::string TraceText(CurveKind kind, const ExactCoefficients& coefficients, const Traced& point,
                      bool eastern) {
  // On a root its y is 0 by what it is, not what the formula leaves at the x
  // the marks found.
  if (point.mark == MarkKind::Root) {
    return PointText(RootX(kind, coefficients, point.x), "0", eastern);
  }
  const std::string x = ToText(point.x);
  return PointText(x, TrueY(kind, coefficients, x, point.y), eastern);
}

}  // namespace plandrix
