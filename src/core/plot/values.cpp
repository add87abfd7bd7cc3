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

std::vector<ValueRow> ValuesTable(CurveKind kind, const Coefficients& coefficients, double step,
                                  bool eastern) {
  std::vector<ValueRow> rows;
  if (!(step > 0)) return rows;
  const auto count = static_cast<long>(std::floor(16 / step + 1e-9));
  rows.reserve(static_cast<std::size_t>(count) + 1);
  for (long i = 0; i <= count; ++i) {
    const double x = -8 + static_cast<double>(i) * step;
    const Checked y = Height(kind, coefficients, x);
    ValueRow row{WriteDigits(ToText(x), eastern), {}, {}};
    if (y.ok()) {
      row.value = WriteDigits(ToText(y.value()), eastern);
    } else {
      row.value = kUndefinedValue;
      row.reason = y.fault();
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

std::string PointText(double x, double y, bool eastern) {
  const auto number = [eastern](double v) {
    const std::string text = WriteDigits(ToShortText(v, 6), eastern);
    return eastern ? std::string(kLeftToRight).append(text).append(kEndIsolate) : text;
  };
  return std::string("(").append(number(x)).append(", ").append(number(y)).append(")");
}

std::optional<Traced> Trace(CurveKind kind, const Coefficients& coefficients, const Marks& marks,
                            double x, double snap) {
  double at = std::round(x * 100) / 100;
  double nearest = snap;
  for (const Mark& mark : marks) {
    if (mark.kind != MarkKind::Pole && std::abs(mark.x - x) <= nearest) {
      at = mark.x;
      nearest = std::abs(mark.x - x);
    }
  }
  if (at < -8 || at > 8) return std::nullopt;
  const Checked y = Height(kind, coefficients, at);
  // Nothing where the curve has a gap: undefined, or past what it can draw.
  if (!y.ok() || !Plottable(at, y.value())) return std::nullopt;
  return Traced{at, y.value()};
}

}  // namespace plandrix
