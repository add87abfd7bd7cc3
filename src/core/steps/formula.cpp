/*
 * Builds the formula texts that the steps show from numbers already written as text, adding signs,
 * parentheses, powers, subscripts and set braces. The functions compare and join strings and do no
 * arithmetic, so 1, -1 and 0 are recognised only in exactly that spelling. ShownExactForm works
 * the other way round, reading an ASCII exact form and rewriting it for right-to-left formulas.
 */
#include "steps/formula.h"

#include <algorithm>

#include "numtext/grammar.h"

namespace plandrix {
namespace {

bool IsNegative(std::string_view number) { return !number.empty() && number.front() == '-'; }

bool IsLetter(std::string_view unknown) { return !unknown.empty() && unknown.front() == 'x'; }

// The term without its sign, and whether it is negative.
std::pair<std::string, bool> Unsigned(std::string_view coefficient, std::string_view unknown) {
  const bool negative = IsNegative(coefficient);
  const std::string_view size = negative ? coefficient.substr(1) : coefficient;
  // A constant keeps its 1, while x and a substituted number lose it: -1 with x gives x and true,
  // 2 with -3 gives 2·(-3) and false.
  if (unknown.empty()) return {std::string(size), negative};
  if (IsLetter(unknown)) {
    return {(size == "1" ? std::string() : std::string(size)) + std::string(unknown), negative};
  }
  const std::string value = Operand(unknown);
  return {size == "1" ? value : std::string(size) + "·" + value, negative};
}

}  // namespace

std::string Operand(std::string_view number) {
  return IsNegative(number) ? std::string("(").append(number).append(")") : std::string(number);
}

std::string Polynomial(std::initializer_list<std::pair<std::string_view, std::string_view>> terms) {
  std::string text;
  for (const auto& [coefficient, unknown] : terms) {
    // Skipping zero terms here means the first term written may not be the first one passed, so
    // the sign below depends on whether text is empty.
    if (coefficient == "0") continue;
    auto [body, negative] = Unsigned(coefficient, unknown);
    if (text.empty()) {
      // A leading minus is tight ASCII and later ones are spaced: 2, x and -3 give 2x − 3, while
      // -1, x and 0 give -x.
      text = (negative ? "-" : "") + body;
    } else {
      text += (negative ? " − " : " + ") + body;
    }
  }
  return text.empty() ? "0" : text;
}

// Passing x as at gives the formula, and passing a value shows the substitution: 2, -3 at 5 gives
// 2·5 − 3.
std::string Linear(std::string_view coefficient, std::string_view constant, std::string_view at) {
  return Polynomial({{coefficient, at}, {constant, ""}});
}

// No multiplication sign is inserted, so term must not begin with a digit.
std::string Times(std::string_view factor, std::string_view term) {
  if (factor == "1") return std::string(term);
  if (factor == "-1") return std::string("-").append(term);
  return std::string(factor) + std::string(term);
}

std::string Power(std::string_view base, std::string_view exponent, std::string_view factor) {
  // An exponent with a space or a leading minus needs parentheses: base -2 with 2x + 1 and factor
  // 5 gives (-2)^(2x + 1)·5.
  const bool single = exponent.find(' ') == std::string_view::npos && !IsNegative(exponent);
  std::string text =
      Operand(base) + "^" +
      (single ? std::string(exponent) : std::string("(").append(exponent).append(")"));
  if (factor != "1") text += "·" + Operand(factor);
  return text;
}

std::string LogOf(std::string_view base, std::string_view argument) {
  static constexpr const char* kSubscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string sub;
  for (char c : base) {
    // One character that is not a digit discards the subscripts gathered so far: 10 becomes log₁₀,
    // but 1.5 becomes log_1.5.
    if (!IsDigit(c)) {
      sub = std::string("_").append(Operand(base));
      break;
    }
    sub += kSubscripts[c - '0'];
  }
  return std::string("log").append(sub).append("(").append(argument).append(")");
}

std::string Evaluated(std::string_view formula, std::string_view value) {
  if (formula == value) return std::string(value);
  return std::string(formula).append(" = ").append(value);
}

std::string SolutionUnion(const std::vector<std::string>& pieces, std::size_t half_lines) {
  // The half lines are the last pieces; min stops the unsigned subtraction from wrapping. Pieces
  // 1, 3 and x > 5 with one half line give {1, 3} ∪ {x > 5}.
  const std::size_t roots = pieces.size() - std::min(half_lines, pieces.size());
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i < roots) {
      text += i == 0 ? "{" : ", ";
      text += pieces[i];
      if (i + 1 == roots) text += "}";
    } else {
      text.append(text.empty() ? "{" : " ∪ {").append(pieces[i]).append("}");
    }
  }
  return text;
}

namespace {

bool IsNumberText(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!IsDigit(c) && c != '.' && c != '/' && c != '-') return false;
  }
  return true;
}

// The text inside the parentheses that open at s[open], and where they close.
std::size_t Closing(std::string_view s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string ShownExactForm(std::string_view exact) {
  // ln(a)/ln(b), the equal-bases method's answer.
  if (exact.substr(0, 3) == "ln(") {
    const std::size_t close = Closing(exact, 2);
    // The second parenthesis must close at the very end, so a quotient with anything after it
    // takes the general path below.
    if (close != std::string_view::npos && exact.substr(close + 1, 4) == "/ln(" &&
        exact.back() == ')' && Closing(exact, close + 4) == exact.size() - 1) {
      const std::string_view a = exact.substr(3, close - 3);
      // The 6 covers the first closing parenthesis, the four characters of /ln( and the last one:
      // ln(5)/ln(2) has size 11 and close 4, which leaves length 1.
      const std::string_view b = exact.substr(close + 5, exact.size() - close - 6);
      if (IsNumberText(a) && IsNumberText(b)) {
        return std::string("لو ").append(a).append(" ÷ لو ").append(b);
      }
    }
  }
  std::string out;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    if (exact.substr(i, 5) == "sqrt(") {
      const std::size_t close = Closing(exact, i + 4);
      if (close != std::string_view::npos) {
        const std::string_view inside = exact.substr(i + 5, close - i - 5);
        // Fractions, signs and nested forms keep their parentheses, so √(1/2) is not read as √1/2.
        const bool plain =
            IsNumberText(inside) && inside.find_first_of("/-") == std::string_view::npos;
        out += plain ? "√" + std::string(inside) : "√(" + ShownExactForm(inside) + ")";
        // The loop's own increment then steps past the closing parenthesis.
        i = close;
        continue;
      }
    }
    if (exact[i] == '*') {
      // 3*sqrt(2) is 3√2; any other product keeps its sign.
      if (exact.substr(i + 1, 5) != "sqrt(") out += "·";
      continue;
    }
    out += exact[i];
  }
  return out;
}

}  // namespace plandrix
