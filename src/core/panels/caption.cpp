/*
 * Builds the caption of a plotted curve: Formula turns the coefficients into texts and joins them
 * as the curve's kind asks, then FunctionCaption puts that formula behind an Arabic and an English
 * head. Only the Arabic one passes through Isolator.
 */
#include "panels/caption.h"

#include <string>

#include "numtext/numtext.h"
#include "panels/lookup.h"
#include "steps/formula.h"
#include "steps/isolator.h"
#include "steps/step.h"

namespace plandrix {
namespace {

// A linear term as the base of a power: bracketed unless it is one letter
// or a number.
std::string Base(const std::string& linear) {
  // A space means more than one term. A leading minus is bracketed too, so -3 gives (-3) and a
  // power applies to the sign as well. linear must not be empty, since front() reads it.
  if (linear.find(' ') == std::string::npos && linear.front() != '-') return linear;
  return std::string("(").append(linear).append(")");
}

std::string Bars(std::string_view term) { return std::string("|").append(term).append("|"); }

std::string Formula(CurveKind kind, const Coefficients& k) {
  const std::string a = ToText(k.a), d = ToText(k.d), e = ToText(k.e), n = ToText(k.n);
  const std::string inner = Linear(ToText(k.b), ToText(k.c));
  switch (kind) {
    case CurveKind::PowerOfLinear:
      return Polynomial({{a, Power(Base(inner), n)}, {d, "x"}, {e, ""}});
    case CurveKind::AbsolutePower:
      return Polynomial({{a, Bars(Power(Base(inner), n))}, {d, "x"}, {e, ""}});
    case CurveKind::AbsoluteEquation: {
      const std::string right = Linear(d, e);
      std::string left = Polynomial({{a, Bars(inner)}});
      // The right side is subtracted whole, so Base brackets a sum to keep the minus over all its
      // terms.
      if (right != "0") left.append(" − ").append(Base(right));
      return left;
    }
    case CurveKind::Unset:
    case CurveKind::Inert:
      break;
  }
  return {};
}

}  // namespace

std::optional<Bilingual> FunctionCaption(CurveKind kind, const Coefficients& k, bool eastern) {
  if (!FamilyOf(kind)) return std::nullopt;
  const std::string formula = Formula(kind, k);
  return Bilingual{std::string("د(س) = ").append(Isolator(eastern)(formula)),
                   std::string("f(x) = ").append(formula)};
}

}  // namespace plandrix
