/*
 * Turns a parsed formula tree into the tree that one notation shows, building new nodes and
 * leaving the input as it was. InNotation makes a Writer whose three flags hold for the whole
 * walk; Write chooses by the node's kind and comes back to itself, through Row, Fraction and Log
 * too, for the kids. Signs, products and brackets are judged on the parsed nodes, because a
 * negative number, once written, is no longer a Number but a Row. A Power, Fraction, Root or Mixed
 * with the wrong number of kids becomes a leaf of its plain text.
 */
#include "math/notation.h"

#include <array>
#include <string_view>
#include <utility>

#include "numtext/digits.h"

namespace plandrix {
namespace {

using Kind = MathNode::Kind;

constexpr std::string_view kMinus = "−";

// The letters Arabic writes in its own script: the unknown, the quadratic's
// coefficients and discriminant, the bases, the inner coefficient and z.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kArabicLetters = {{
    {"x", "س"},
    {"A", "أ"},
    {"B", "ب"},
    {"C", "جـ"},
    {"D", "Δ"},
    {"m", "م"},
    {"k", "ك"},
    {"b", "ب"},
    {"z", "ع"},
}};

// Accepts the ASCII hyphen and U+2212, which is three bytes in UTF-8. substr clamps its length, so
// an empty or short text gives false.
bool Signed(std::string_view number) {
  return number.substr(0, 1) == "-" || number.substr(0, kMinus.size()) == kMinus;
}

// Takes off one sign at most and returns a view into the same text: −3 gives 3, and an unsigned
// number comes back whole.
std::string_view Unsigned(std::string_view number) {
  if (number.substr(0, 1) == "-") return number.substr(1);
  if (number.substr(0, kMinus.size()) == kMinus) return number.substr(kMinus.size());
  return number;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A fence of brackets is dropped where its place already groups it.
const MathNode& Unbracketed(const MathNode& node) {
  // Takes off one pair only, so ((x)) gives (x); bars and braces stay because they carry meaning.
  // The result refers into node, which must outlive it.
  if (node.kind == Kind::Fence && node.text == "()" && node.kids.size() == 1) return node.kids[0];
  return node;
}

// Whether a factor reads as a number, so that a product with it takes ×.
bool Numeric(const MathNode& node) {
  switch (node.kind) {
    case Kind::Number:
    case Kind::Recurring:
    case Kind::Mixed:
      return true;
    case Kind::Fraction:
      return node.kids.size() == 2 && Numeric(node.kids[0]) && Numeric(node.kids[1]);
    case Kind::Power:
      // The base alone decides: 2^x reads as a number, x^2 does not.
      return !node.kids.empty() && Numeric(node.kids[0]);
    case Kind::Fence:
      return node.text == "()" && node.kids.size() == 1 && Numeric(node.kids[0]);
    default:
      return false;
  }
}

class Writer {
 public:
  Writer(Notation notation, bool eastern)
      : arabic_(RightToLeft(notation)),
        comma_(DecimalComma(notation)),
        eastern_(eastern && RightToLeft(notation)) {}

  MathNode Write(const MathNode& node) const {
    switch (node.kind) {
      case Kind::Text:
        return node;
      case Kind::Number:
        // -3 becomes a Row of a minus and the Number 3, so code that needs the sign must look at
        // the parsed node.
        return Signed(node.text) ? Negative(Leaf(Kind::Number, Digits(Unsigned(node.text))))
                                 : Leaf(Kind::Number, Digits(node.text));
      case Kind::Recurring: {
        MathNode recurring{Kind::Recurring, Digits(Unsigned(node.text)), {}};
        for (const MathNode& kid : node.kids) recurring.kids.push_back(Write(kid));
        return Signed(node.text) ? Negative(std::move(recurring)) : recurring;
      }
      case Kind::Letter:
        return Leaf(Kind::Letter, Letter(node.text));
      case Kind::Operator:
        return Leaf(Kind::Operator, Operator(node.text));
      case Kind::Row:
        return Row(node);
      case Kind::Fence: {
        MathNode fence{Kind::Fence, node.text, {}};
        for (const MathNode& kid : node.kids) fence.kids.push_back(Write(kid));
        return fence;
      }
      case Kind::Power:
        if (node.kids.size() != 2) break;
        // Both ^ and ² come out as ^, since the parser gives ² its exponent 2 as a kid as well.
        // Only the exponent loses its brackets: those of a base, as in (−2)^2, show what is
        // raised.
        return {Kind::Power, "^", {Write(node.kids[0]), Write(Unbracketed(node.kids[1]))}};
      case Kind::Fraction:
        return Fraction(node);
      case Kind::Root:
        if (node.kids.size() != 1) break;
        return {Kind::Root, "√", {Write(Unbracketed(node.kids[0]))}};
      case Kind::Log:
        return Log(node);
      case Kind::Mixed:
        if (node.kids.size() != 2) break;
        return {Kind::Mixed, {}, {Write(node.kids[0]), Write(node.kids[1])}};
    }
    return Leaf(Kind::Text, Plain(node));
  }

 private:
  static MathNode Negative(MathNode magnitude) {
    return {Kind::Row, {}, {Leaf(Kind::Operator, kMinus), std::move(magnitude)}};
  }

  std::string Digits(std::string_view text) const {
    std::string out;
    for (char c : text) {
      if (comma_ && c == '.') {
        out += ',';
      } else if (!(eastern_ && AppendEastern(c, out))) {
        out += c;
      }
    }
    return out;
  }

  std::string Letter(std::string_view name) const {
    if (arabic_) {
      // The whole name must match: x is translated, a1 stays as it is. B and b share a letter, so
      // the table cannot be read backwards.
      for (const auto& [latin, arabic] : kArabicLetters) {
        if (name == latin) return std::string(arabic);
      }
    }
    return std::string(name);
  }

  std::string Operator(std::string_view written) const {
    const std::string_view op = Trim(written);
    if (op == "-") return std::string(kMinus);
    if (op == "," && arabic_) return "،";
    if (op == "," && comma_) return ";";
    return std::string(op);
  }

  MathNode Row(const MathNode& node) const {
    MathNode row{Kind::Row, {}, {}};
    const std::vector<MathNode>& kids = node.kids;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const MathNode& kid = kids[i];
      const bool dot = kid.kind == Kind::Operator && Trim(kid.text) == "·";
      if (dot) {
        // 2·3 becomes 2 × 3, while 2·x loses the dot and leaves 2 and x side by side. A dot at
        // either end of the row has no neighbour to test and is dropped too.
        const bool numbers =
            i > 0 && i + 1 < kids.size() && Numeric(kids[i - 1]) && Numeric(kids[i + 1]);
        if (numbers) row.kids.push_back(Leaf(Kind::Operator, "×"));
        continue;
      }
      // A negative number that multiplies the factor beside it.
      const bool factor_follows =
          i + 1 < kids.size() &&
          (kids[i + 1].kind != Kind::Operator ||
           (Trim(kids[i + 1].text) == "·" && i + 2 < kids.size() && !Numeric(kids[i + 2])));
      // -2·x gives (−2)س, as the factor after the dot is not a number. -2·3 gets no brackets,
      // since × will stand between the two, nor does -2 + x, where another operator follows.
      if (arabic_ && factor_follows && kid.kind == Kind::Number && Signed(kid.text)) {
        row.kids.push_back({Kind::Fence, "()", {Write(kid)}});
        continue;
      }
      row.kids.push_back(Write(kid));
    }
    return row;
  }

  MathNode Fraction(const MathNode& node) const {
    if (node.kids.size() != 2) return Leaf(Kind::Text, Plain(node));
    const MathNode& numerator = Unbracketed(node.kids[0]);
    MathNode denominator = Write(Unbracketed(node.kids[1]));
    // -1/2 becomes a minus before the fraction 1/2, and so does (-1)/2. Any other numerator is
    // written with its sign inside, as the denominator is.
    if (numerator.kind == Kind::Number && Signed(numerator.text)) {
      return Negative(
          {Kind::Fraction,
           "/",
           {Leaf(Kind::Number, Digits(Unsigned(numerator.text))), std::move(denominator)}});
    }
    return {Kind::Fraction, "/", {Write(numerator), std::move(denominator)}};
  }

  MathNode Log(const MathNode& node) const {
    const bool natural = node.text.substr(0, 2) == "ln";
    MathNode log{Kind::Log, natural ? (arabic_ ? "لوهـ" : "ln") : (arabic_ ? "لو" : "log"), {}};
    if (!natural) {
      const std::string_view written = std::string_view(node.text).substr(3);
      if (!written.empty() && written != "_") {
        // Subscript digits: the last byte of each is 0x80 + the digit.
        std::string base;
        // Each subscript digit is three bytes, so the loop reads bytes 2, 5 and so on: ₁₀ has 0x81
        // and 0x80 there and gives 10.
        for (std::size_t i = 2; i < written.size(); i += 3) {
          base += static_cast<char>('0' + (static_cast<unsigned char>(written[i]) - 0x80));
        }
        log.kids.push_back(Leaf(Kind::Number, Digits(base)));
      } else if (written == "_" && node.kids.size() == 2) {
        log.kids.push_back(Write(Unbracketed(node.kids[0])));
      }
    }
    if (!node.kids.empty()) log.kids.push_back(Write(node.kids.back()));
    return log;
  }

  bool arabic_;  // the Mashriq's letters, signs and brackets
  bool comma_;   // the Maghreb's decimal comma
  bool eastern_;
};

}  // namespace

MathNode InNotation(const MathNode& parsed, Notation notation, bool eastern) {
  return Writer(notation, eastern).Write(parsed);
}

}  // namespace plandrix
