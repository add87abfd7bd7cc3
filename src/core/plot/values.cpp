#include "plot/values.h"

#include <cmath>

#include "numtext/digits.h"
#include "numtext/numtext.h"

namespace plandrix {

Bilingual WhyUndefined(ErrorKind fault) {
  switch (fault) {
    case ErrorKind::DivisionByZero:
      return {"قسمة على صفر: صفر مرفوع لأس سالب", "division by zero: 0 to a negative power"};
    case ErrorKind::InvalidArgument:
      return {"أساس سالب مرفوع لأس غير صحيح", "a negative base to a power that is not whole"};
    case ErrorKind::Overflow:
      return {"القيمة أكبر من أن تُحسب", "the value is too large to compute"};
    case ErrorKind::NotANumber:
      break;
  }
  return {"لا توجد دالة مرسومة", "no function is plotted"};
}

namespace {

using exactvalue::ExactCoefficients;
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
  const std::string x = ToText(mark.x);
  const std::string y =
      mark.kind == MarkKind::Intercept ? TrueY(kind, coefficients, x, mark.y) : ToText(mark.y);
  return PointText(x, y, eastern);
}

std::string TraceText(CurveKind kind, const ExactCoefficients& coefficients, const Traced& point,
                      bool eastern) {
  const std::string x = ToText(point.x);
  // On a root its y is 0 by what it is, not what the formula leaves at the x
  // the marks found.
  const std::string y =
      point.mark == MarkKind::Root ? std::string("0") : TrueY(kind, coefficients, x, point.y);
  return PointText(x, y, eastern);
}

}  // namespace plandrix
