/*
 * Writes formula trees as MathML, and a step of a solution as HTML that mixes its sentences with
 * such formulas. StepHtml goes through the step's pieces in order and sends the formulas through
 * FormulaMathML, which parses the text, puts the tree into the notation and hands it to MathML.
 * There a Writer walks the tree, appending to one string. Text from the tree and the pieces passes
 * through Escaped, while tags and attributes are written as they are.
 */
#include "math/mathml.h"

#include "math/notation.h"
#include "math/parse.h"
#include "numtext/digits.h"
#include "steps/isolator.h"
#include "steps/template.h"

namespace plandrix {
namespace {

using Kind = MathNode::Kind;

// Only the text is escaped. The attributes go in verbatim, so they must be ready markup with their
// own leading space.
void Element(std::string_view name, std::string_view attributes, std::string_view text,
             std::string& out) {
  out.append("<").append(name).append(attributes).append(">");
  out += Escaped(text);
  out.append("</").append(name).append(">");
}

// Writes exactly one element for each node. The scripts and fractions rely on this, because MathML
// tells their parts apart by position alone.
class Writer {
 public:
  void Write(const MathNode& node, std::string& out) const {
    switch (node.kind) {
      case Kind::Text:
        Element("mtext", "", node.text, out);
        return;
      case Kind::Number:
        Element("mn", "", node.text, out);
        return;
      case Kind::Letter:
        Element("mi", "", node.text, out);
        return;
      case Kind::Operator:
        Element(
            "mo",
            node.text == "،" || node.text == "," || node.text == ";" ? " separator=\"true\"" : "",
            node.text, out);
        return;
      case Kind::Recurring:
        // Its digits keep their order whichever way the formula reads.
        out += "<mrow dir=\"ltr\">";
        Element("mn", "", node.text, out);
        for (const MathNode& kid : node.kids) {
          // The group comes first and the bar second, as mover expects its base before what stands
          // over it.
          out += "<mover accent=\"true\">";
          Write(kid, out);
          out += "<mo>‾</mo></mover>";
        }
        out += "</mrow>";
        return;
      case Kind::Row:
        // A lone kid needs no wrapper, being one element already. An empty row still writes an
        // empty mrow, which holds its place as a base or a denominator.
        if (node.kids.size() == 1) {
          Write(node.kids[0], out);
          return;
        }
        Wrapped("mrow", node.kids, out);
        return;
      case Kind::Fence: {
        const std::size_t half = node.text.size() / 2;
        out += "<mrow>";
        // The form is spelled out because a bar looks the same on both sides and wouldn't show
        // which end it closes.
        Element("mo", " fence=\"true\" form=\"prefix\"", node.text.substr(0, half), out);
        for (const MathNode& kid : node.kids) Write(kid, out);
        Element("mo", " fence=\"true\" form=\"postfix\"", node.text.substr(half), out);
        out += "</mrow>";
        return;
      }
      case Kind::Power:
        // The kids' order is already the one MathML wants: base then exponent here, numerator then
        // denominator below.
        Wrapped("msup", node.kids, out);
        return;
      case Kind::Fraction:
        Wrapped("mfrac", node.kids, out);
        return;
      case Kind::Root:
        Wrapped("msqrt", node.kids, out);
        return;
      case Kind::Log:
        out += "<mrow>";
        if (node.kids.size() == 2) {
          out += "<msub>";
          Element("mi", "", node.text, out);
          Write(node.kids[0], out);
          out += "</msub>";
        } else {
          Element("mi", "", node.text, out);
        }
        out += "<mo>\u2061</mo>";  // FUNCTION APPLICATION
        if (!node.kids.empty()) Write(node.kids.back(), out);
        out += "</mrow>";
        return;
      case Kind::Mixed:
        Wrapped("mrow", node.kids, out);
        return;
    }
  }

 private:
  void Wrapped(std::string_view name, const std::vector<MathNode>& kids, std::string& out) const {
    out.append("<").append(name).append(">");
    for (const MathNode& kid : kids) Write(kid, out);
    out.append("</").append(name).append(">");
  }
};

}  // namespace

// Goes byte by byte, which leaves UTF-8 whole, as the bytes of its longer characters never equal
// an ASCII one. Apply it once: a second pass would turn &lt; into &amp;lt;.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The direction is set on the root, and the browser does the ordering; the kids are written in
// reading order.
std::string MathML(const MathNode& shown, Notation notation) {
  std::string out = RightToLeft(notation) ? "<math dir=\"rtl\">" : "<math>";
  Writer().Write(shown, out);
  return out + "</math>";
}

std::string FormulaMathML(std::string_view formula, Notation notation, bool eastern) {
  return MathML(InNotation(ParseFormula(formula), notation, eastern), notation);
}

// Returns a fragment without an element around it. Formulas are added unescaped, being markup
// already.
std::string StepHtml(const Step& step, const Writing& writing) {
  const bool eastern = EasternFormulas(writing);
  std::string out;
  for (const SentencePiece& piece : RenderPieces(SentencesOf(writing.language), step)) {
    switch (piece.kind) {
      case SentencePiece::Kind::Words:
        out += Escaped(piece.text);
        break;
      case SentencePiece::Kind::Formula:
        out += FormulaMathML(piece.text, writing.notation, eastern);
        break;
      case SentencePiece::Kind::AsTyped:
        // Converted first and escaped after, so the conversion sees plain characters. The bdi
        // keeps typed text left to right without disturbing an Arabic sentence around it.
        out += "<bdi dir=\"ltr\">" + Escaped(TypedInNotation(piece.text, writing)) + "</bdi>";
        break;
    }
  }
  return out;
}

}  // namespace plandrix
