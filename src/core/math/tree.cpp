/*
 * Makes leaves, and writes a tree back as text by joining, depth first, the pieces its nodes
 * store. ParseFormula compares Plain's result with its input and keeps the formula as one Text
 * leaf when they differ, so a change here must match what the parser stores.
 */
#include "math/tree.h"

namespace plandrix {

MathNode Leaf(MathNode::Kind kind, std::string_view text) { return {kind, std::string(text), {}}; }

std::string Plain(const MathNode& node) {
  using Kind = MathNode::Kind;
  std::string out;
  switch (node.kind) {
    case Kind::Text:
    case Kind::Number:
    case Kind::Letter:
    case Kind::Operator:
      return node.text;
    case Kind::Recurring:
      return node.text + "(" + (node.kids.empty() ? "" : Plain(node.kids[0])) + ")";
    case Kind::Row:
      for (const MathNode& kid : node.kids) out += Plain(kid);
      return out;
    case Kind::Fence: {
      // The marks are one character each, of one byte or more.
      const std::size_t half = node.text.size() / 2;
      out = node.text.substr(0, half);
      for (const MathNode& kid : node.kids) out += Plain(kid);
      return out + node.text.substr(half);
    }
    case Kind::Power:
      // With a wrong number of kids, out is still empty and is what the caller gets.
      if (node.kids.size() != 2) break;
      // The mark ² already stands for the exponent kid, so in that form the kid is not written
      // again.
      if (node.text == "^") return Plain(node.kids[0]) + "^" + Plain(node.kids[1]);
      return Plain(node.kids[0]) + node.text;
    case Kind::Fraction:
      if (node.kids.size() != 2) break;
      return Plain(node.kids[0]) + node.text + Plain(node.kids[1]);
    case Kind::Root:
      return node.text + (node.kids.empty() ? "" : Plain(node.kids[0]));
    case Kind::Log:
      out = node.text;
      for (const MathNode& kid : node.kids) out += Plain(kid);
      return out;
    case Kind::Mixed:
      if (node.kids.size() != 2) break;
      // The parser steps over this blank without storing it, so it is put back here.
      return Plain(node.kids[0]) + " " + Plain(node.kids[1]);
  }
  return out;
}

}  // namespace plandrix
