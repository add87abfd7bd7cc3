#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plandrix {

// A formula as a tree. The parser (math/parse.h) makes one from a formula's
// text, keeping every character of it, so that Plain gives the text back;
// the notation (math/notation.h) turns it into the tree a language shows,
// which MathML (math/mathml.h) and the layout (math/layout.h) draw.
struct MathNode {
  enum class Kind : unsigned char {
    Text,       // what could not be read: text, as it is
    Number,     // text: its sign (as written, in a parsed tree), digits and point
    Recurring,  // text: the digits before the group; kids: the group (a Number)
    Letter,     // text: a letter or a name (x, A, a1, ∞)
    Operator,   // text: as written, with its blanks in a parsed tree (" = ", "·", "-")
    Row,        // kids side by side; a factor beside a factor is a product
    Fence,      // text: the opening and closing marks ("()", "||", "{}"); kids: the inside
    Power,      // text: "^" or "²"; kids: base, exponent
    Fraction,   // text: "/" or the division as written (" ÷ "); kids: numerator, denominator
    Root,       // text: "√"; kids: the radicand
    Log,        // text: the name as written ("ln", "ln ", "log₂", "log_"); kids: [base], argument
    Mixed,      // a mixed number: kids: the whole, the fraction
  };

  Kind kind = Kind::Text;
  std::string text;
  std::vector<MathNode> kids;
};

MathNode Leaf(MathNode::Kind kind, std::string_view text);

// The text a parsed tree was read from.
std::string Plain(const MathNode& node);

}  // namespace plandrix
