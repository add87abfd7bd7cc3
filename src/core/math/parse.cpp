#include "math/parse.h"

#include <array>
#include <optional>

#include "numtext/arabicscript.h"
#include "numtext/grammar.h"

namespace plandrix {
namespace {

using Kind = MathNode::Kind;

// Operators between terms, each written with a blank on both sides, or
// (the comma) after.
constexpr std::array<std::string_view, 13> kInfix = {"=", "+", "−", "±", "<", ">", "≤",
                                                     "≥", "≈", "∪", ",", "-", "→"};
constexpr std::string_view kDivide = "÷";
// Deep enough for any formula a step writes; a fuzzer's text nested deeper
// is read as text.
constexpr int kDeepest = 64;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::optional<MathNode> Whole() {
    std::optional<MathNode> row = Row();
    if (!row || pos_ != s_.size()) return std::nullopt;
    return row;
  }

 private:
  bool At(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }
  bool Eat(std::string_view what) {
    if (!At(what)) return false;
    pos_ += what.size();
    return true;
  }
  std::size_t DigitAt(std::size_t i) const {
    if (i >= s_.size()) return 0;
    if (IsDigit(s_[i])) return 1;
    return EasternDigitAt(s_, i) >= 0 ? 2 : 0;
  }
  std::size_t SkipDigits(std::size_t i) const {
    while (std::size_t n = DigitAt(i)) i += n;
    return i;
  }
  bool Closing() const { return pos_ >= s_.size() || At(")") || At("}") || (bars_ > 0 && At("|")); }

  // Terms joined by the operators between terms, blanks and all.
  std::optional<MathNode> Row() {
    if (++depth_ > kDeepest) return std::nullopt;
    MathNode row{Kind::Row, {}, {}};
    std::optional<MathNode> term = Term();
    if (!term) return std::nullopt;
    row.kids.push_back(std::move(*term));
    while (std::optional<std::string> op = Infix()) {
      row.kids.push_back(Leaf(Kind::Operator, *op));
      term = Term();
      if (!term) return std::nullopt;
      row.kids.push_back(std::move(*term));
    }
    --depth_;
    if (row.kids.size() == 1) return std::move(row.kids.front());
    return row;
  }

  // An operator between terms with its blanks, or nothing (moving nowhere).
  std::optional<std::string> Infix() {
    const std::size_t start = pos_;
    while (At(" ")) ++pos_;
    for (std::string_view op : kInfix) {
      if (Eat(op)) {
        while (At(" ")) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
      }
    }
    pos_ = start;
    return std::nullopt;
  }

  // Factors side by side or joined by · and ×, and divisions, whose
  // numerator is the product before the sign: a sign first stands alone.
  std::optional<MathNode> Term() {
    std::vector<MathNode> items;
    if ((At("-") || At("−")) && !NumberAhead()) {
      const std::size_t size = At("-") ? 1 : std::string_view("−").size();
      items.push_back(Leaf(Kind::Operator, s_.substr(pos_, size)));
      pos_ += size;
    }
    std::optional<MathNode> factor = Factor();
    if (!factor) return std::nullopt;
    items.push_back(std::move(*factor));
    for (;;) {
      const std::size_t start = pos_;
      if (Eat("·") || Eat("×")) {
        items.push_back(Leaf(Kind::Operator, s_.substr(start, pos_ - start)));
      } else if (DivisionAhead()) {
        while (At(" ")) ++pos_;
        Eat(kDivide);
        while (At(" ")) ++pos_;
        MathNode numerator = Collapse(std::move(items));
        items.clear();
        factor = Factor();
        if (!factor) return std::nullopt;
        // The sign with its blanks, read before the denominator.
        MathNode division{Kind::Fraction, std::string(s_.substr(start, TextEnd(start))), {}};
        division.kids.push_back(std::move(numerator));
        division.kids.push_back(std::move(*factor));
        items.push_back(std::move(division));
        continue;
      } else if (!FactorAhead()) {
        break;
      }
      factor = Factor();
      if (!factor) return std::nullopt;
      items.push_back(std::move(*factor));
    }
    return Collapse(std::move(items));
  }

  // The length of the division sign and its blanks from start.
  std::size_t TextEnd(std::size_t start) const {
    std::size_t at = start;
    while (s_.substr(at, 1) == " ") ++at;
    at += kDivide.size();
    while (s_.substr(at, 1) == " ") ++at;
    return at - start;
  }

  static MathNode Collapse(std::vector<MathNode> items) {
    if (items.size() == 1) return std::move(items.front());
    return {Kind::Row, {}, std::move(items)};
  }

  bool DivisionAhead() const {
    std::size_t at = pos_;
    while (s_.substr(at, 1) == " ") ++at;
    return s_.substr(at, kDivide.size()) == kDivide;
  }

  bool NumberAhead() const {
    const std::size_t sign = At("-") ? 1 : At("−") ? std::string_view("−").size() : 0;
    return sign && DigitAt(pos_ + sign) && MaySign();
  }

  // A sign belongs to the number after it unless it stands between two terms.
  bool MaySign() const {
    if (pos_ == 0) return true;
    const char before = s_[pos_ - 1];
    return !(IsDigit(before) || IsLetter(before) || before == ')' || before == '}');
  }

  // Whether a factor starts here, to multiply the one before.
  bool FactorAhead() const {
    if (Closing()) return false;
    const char c = s_[pos_];
    return DigitAt(pos_) || IsLetter(c) || c == '(' || c == '|' || At("√") || At("∞");
  }

  // A primary with its exponent, then a fraction's bar and its denominator,
  // or a mixed number's fraction.
  std::optional<MathNode> Factor() {
    std::optional<MathNode> base = Primary();
    if (!base) return std::nullopt;
    if (Eat("^")) {
      std::optional<MathNode> exponent = Primary();
      if (!exponent) return std::nullopt;
      base = MathNode{Kind::Power, "^", {std::move(*base), std::move(*exponent)}};
    } else if (Eat("²")) {
      base = MathNode{Kind::Power, "²", {std::move(*base), Leaf(Kind::Number, "2")}};
    } else if (base->kind == Kind::Number && At(" ") && DigitAt(pos_ + 1)) {
      if (std::optional<MathNode> mixed = MixedPart(*base)) return mixed;
    }
    if (Eat("/")) {
      std::optional<MathNode> denominator = Primary();
      if (!denominator) return std::nullopt;
      base = MathNode{Kind::Fraction, "/", {std::move(*base), std::move(*denominator)}};
    }
    return base;
  }

  // "3 1/2": the fraction after a whole, or nothing (moving nowhere).
  std::optional<MathNode> MixedPart(const MathNode& whole) {
    const std::size_t start = pos_;
    ++pos_;
    std::optional<MathNode> numerator = NumberHere();
    if (numerator && Eat("/")) {
      if (std::optional<MathNode> denominator = NumberHere()) {
        MathNode fraction{Kind::Fraction, "/", {std::move(*numerator), std::move(*denominator)}};
        return MathNode{Kind::Mixed, {}, {whole, std::move(fraction)}};
      }
    }
    pos_ = start;
    return std::nullopt;
  }

  std::optional<MathNode> Primary() {
    if (pos_ >= s_.size()) return std::nullopt;
    if (std::optional<MathNode> number = NumberHere()) return number;
    if (IsLetter(s_[pos_])) return Name();
    for (std::string_view mark : {"∞", "…"}) {
      if (Eat(mark)) return Leaf(Kind::Letter, mark);
    }
    if (Eat("√")) {
      std::optional<MathNode> radicand = Primary();
      if (!radicand) return std::nullopt;
      return MathNode{Kind::Root, "√", {std::move(*radicand)}};
    }
    if (Eat("(")) return Inside("()", ")");
    if (Eat("{")) return Inside("{}", "}");
    if (Eat("|")) {
      ++bars_;
      std::optional<MathNode> inside = Inside("||", "|");
      --bars_;
      return inside;
    }
    return std::nullopt;
  }

  std::optional<MathNode> Inside(std::string_view marks, std::string_view close) {
    // Inside bars, a bar closes; inside brackets a bar opens again.
    const int bars = bars_;
    if (close != "|") bars_ = 0;
    std::optional<MathNode> row = Row();
    bars_ = bars;
    if (!row || !Eat(close)) return std::nullopt;
    return MathNode{Kind::Fence, std::string(marks), {std::move(*row)}};
  }

  // A signed number, a recurring decimal in bar notation where it may be one,
  // or nothing.
  std::optional<MathNode> NumberHere(bool may_recur = true) {
    const std::size_t start = pos_;
    std::size_t at = pos_;
    if (MaySign()) at += s_.substr(at, 1) == "-" ? 1 : s_.substr(at, 3) == "−" ? 3 : 0;
    std::size_t end = SkipDigits(at);
    if (end == at) return std::nullopt;
    if (s_.substr(end, 1) == "." || s_.substr(end, 2) == "٫") {
      end = SkipDigits(end + (s_[end] == '.' ? 1 : 2));
      if (may_recur && s_.substr(end, 1) == "(") {
        const std::size_t group = SkipDigits(end + 1);
        if (group > end + 1 && s_.substr(group, 1) == ")") {
          pos_ = group + 1;
          return MathNode{Kind::Recurring,
                          std::string(s_.substr(start, end - start)),
                          {Leaf(Kind::Number, s_.substr(end + 1, group - end - 1))}};
        }
      }
    }
    if (end < s_.size() && (s_[end] == 'E' || s_[end] == 'e')) {
      std::size_t exponent = end + 1;
      if (exponent < s_.size() && (s_[exponent] == '+' || s_[exponent] == '-')) ++exponent;
      const std::size_t digits = SkipDigits(exponent);
      if (digits > exponent) end = digits;
    }
    pos_ = end;
    return Leaf(Kind::Number, s_.substr(start, end - start));
  }

  // A letter, a name with its index (a1), or a logarithm.
  std::optional<MathNode> Name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && IsLetter(s_[pos_])) ++pos_;
    const std::string_view word = s_.substr(start, pos_ - start);
    if (word == "ln") {
      MathNode log{Kind::Log, "ln", {}};
      if (Eat(" ")) log.text += ' ';
      return Argument(std::move(log));
    }
    if (word == "log") {
      MathNode log{Kind::Log, "log", {}};
      if (Eat("_")) {
        log.text += '_';
        // A base's number is followed by the argument's bracket, never a
        // recurring group: log_1.5(1000) is not 1.5(1000).
        std::optional<MathNode> base = NumberHere(false);
        if (!base) base = Primary();
        if (!base) return std::nullopt;
        log.kids.push_back(std::move(*base));
      } else {
        // The base as subscript digits, U+2080 ... U+2089.
        while (pos_ + 2 < s_.size() && s_.substr(pos_, 2) == "\xE2\x82" &&
               static_cast<unsigned char>(s_[pos_ + 2]) >= 0x80 &&
               static_cast<unsigned char>(s_[pos_ + 2]) <= 0x89) {
          log.text += s_.substr(pos_, 3);
          pos_ += 3;
        }
      }
      return Argument(std::move(log));
    }
    // Single letters side by side are a product; a name is one letter and its index.
    pos_ = start + 1;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    return Leaf(Kind::Letter, s_.substr(start, pos_ - start));
  }

  std::optional<MathNode> Argument(MathNode log) {
    std::optional<MathNode> argument = Primary();
    if (!argument) return std::nullopt;
    log.kids.push_back(std::move(*argument));
    return log;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int bars_ = 0;  // the bars open around here
  int depth_ = 0;
};

// A formula that is one sign, as a sentence names it ("the sign /").
bool OneSign(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  for (std::string_view op : kInfix) {
    if (text == op) return true;
  }
  return text == "/" || text == kDivide;
}

}  // namespace

MathNode ParseFormula(std::string_view text) {
  if (OneSign(text)) return Leaf(MathNode::Kind::Operator, text);
  std::optional<MathNode> tree = Parser(text).Whole();
  if (!tree || Plain(*tree) != text) return Leaf(MathNode::Kind::Text, text);
  return std::move(*tree);
}

}  // namespace plandrix
