/*
 * Turns a step into a sentence: the first row of the table that fits the step's kind and condition
 * is taken and its text filled in. Tokenize cuts that text into literal pieces, fields and formula
 * marks, and ParseField splits a field into its name and its filter or value. Names are looked up
 * among the step's parts first, then among the table's phrases, which are expanded the same way.
 * Row conditions that compare texts go through the same expansion, without an isolator.
 */
#include "steps/template.h"

#include <algorithm>
#include <cstddef>

#include "steps/formula.h"
#include "steps/parts.h"

namespace plandrix {
namespace {

constexpr std::string_view kEvaluated = " = ";

// Holds only references, so the table and the step must outlive it; Render uses it within a single
// expression.
class Renderer {
 public:
  Renderer(const SentenceTable& table, const Step& step) : table_(table), step_(step) {}

  std::string Sentence(const Isolator* formulas) const {
    std::string out;
    // Order matters: a row without conditions hides the later rows of its kind. When no row fits,
    // the sentence is empty.
    for (const Template& row : table_.sentences) {
      if (row.kind == step_.kind && Holds(row.when)) {
        Expand(row.text, formulas, out);
        break;
      }
    }
    return out;
  }

 private:
  bool Holds(const When& when) const {
    if (when.kept && step_.verdict != Verdict::Kept) return false;
    if (when.which && step_.which != *when.which) return false;
    // An unset pair is two empty texts, equal at once, so nothing is expanded for it. {"{gcd}",
    // "1"} holds when the gcd part reads "1"; expanding without an isolator keeps direction marks
    // out of the comparison.
    return when.same[0] == when.same[1] || Plain(when.same[0]) == Plain(when.same[1]);
  }

  std::string Plain(std::string_view text) const {
    std::string out;
    Expand(text, nullptr, out);
    return out;
  }

  void Expand(std::string_view text, const Isolator* formulas, std::string& out) const {
    // The tables' tests see that every template reads; one that did not
    // would write nothing.
    const std::optional<std::vector<Token>> tokens = Tokenize(text);
    if (!tokens) return;
    std::string formula;
    bool inside = false;
    for (const Token& token : *tokens) {
      // Inside [ ] the pieces gather in formula, so that the isolator gets the whole formula with
      // its parts filled in. It needs the neighbours: whether a minus is a sign depends on the
      // character before it.
      std::string& to = inside ? formula : out;
      switch (token.kind) {
        case Token::Kind::Text:
          to += token.text;
          break;
        case Token::Kind::Field:
          to += Value(ParseField(token.text), formulas);
          break;
        case Token::Kind::FormulaStart:
          inside = true;
          formula.clear();
          break;
        case Token::Kind::FormulaEnd:
          inside = false;
          out += formulas ? (*formulas)(formula) : formula;
          break;
      }
    }
  }

  std::string Value(const Field& field, const Isolator* formulas) const {
    if (!field.value.empty()) return Evaluated(PartText(field.name), PartText(field.value));
    if (field.name == "which") return std::to_string(step_.which);
    const std::optional<std::size_t> index = IndexOf(field.name);
    // A part hides a phrase of the same name. A phrase ignores the field's filter, and a name that
    // is neither writes nothing.
    if (!index) return PhraseText(field.name, formulas);
    const std::string_view part = PartAt(*index);
    switch (field.filter) {
      case Filter::Operand:
        return Operand(part);
      case Filter::Coefficient:
        return Polynomial({{part, "x"}});
      case Filter::Set: {
        // A step may hold fewer parts than its kind names; without the clamp the start could lie
        // past the end of the vector.
        const auto from = std::min(*index, step_.parts.size());
        const std::vector<std::string> pieces(
            step_.parts.begin() + static_cast<std::ptrdiff_t>(from), step_.parts.end());
        return SolutionUnion(pieces, static_cast<std::size_t>(step_.which));
      }
      case Filter::Typed:
        return formulas ? formulas->Typed(part) : std::string(part);
      case Filter::None:
      case Filter::Unknown:
        break;
    }
    return std::string(part);
  }

  std::optional<std::size_t> IndexOf(std::string_view name) const {
    const KindParts& kind = PartsOf(step_.kind);
    for (std::size_t i = 0; i < kMostParts; ++i) {
      // Unused slots of the row have empty names, which must not match an empty field name.
      if (!kind.parts[i].name.empty() && kind.parts[i].name == name) return i;
    }
    return std::nullopt;
  }

  // The part, empty when the step leaves it out.
  std::string_view PartAt(std::size_t index) const {
    return index < step_.parts.size() ? std::string_view(step_.parts[index]) : std::string_view();
  }

  std::string_view PartText(std::string_view name) const {
    const std::optional<std::size_t> index = IndexOf(name);
    return index ? PartAt(*index) : std::string_view();
  }

  std::string PhraseText(std::string_view name, const Isolator* formulas) const {
    std::string out;
    for (const Phrase& row : table_.phrases) {
      if (row.name == name && Holds(row.when)) {
        // The phrase's text may name parts and other phrases in turn. It must not lead back to
        // itself, since nothing here ends such a loop.
        Expand(row.text, formulas, out);
        break;
      }
    }
    return out;
  }

  const SentenceTable& table_;
  const Step& step_;
};

}  // namespace

std::string Render(const SentenceTable& table, const Step& step, const Isolator* formulas) {
  return Renderer(table, step).Sentence(formulas);
}

std::optional<std::vector<Token>> Tokenize(std::string_view text) {
  // The tokens are views into text, which must outlive them.
  std::vector<Token> tokens;
  bool inside = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '{') {
      const std::size_t end = text.find('}', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      tokens.push_back({Token::Kind::Field, text.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else if (c == '[' || c == ']') {
      // An opening bracket needs inside to be false, a closing one needs it true: "[a[b]" stops at
      // the second "[", "a]" at the "]".
      if (inside != (c == ']')) return std::nullopt;
      inside = c == '[';
      tokens.push_back({inside ? Token::Kind::FormulaStart : Token::Kind::FormulaEnd, {}});
      ++i;
    } else if (c == '}') {
      return std::nullopt;
    } else {
      // Without a further mark find_first_of gives npos, which min turns into the end of the text.
      // The character at i is no mark, so the piece is never empty and the loop moves on.
      const std::size_t end = std::min(text.find_first_of("{}[]", i), text.size());
      tokens.push_back({Token::Kind::Text, text.substr(i, end - i)});
      i = end;
    }
  }
  if (inside) return std::nullopt;
  return tokens;
}

Field ParseField(std::string_view text) {
  Field field;
  // Looked for before the colon, so a field with " = " has no filter: "a = b" gives the name "a"
  // and the value "b".
  if (const std::size_t equals = text.find(kEvaluated); equals != std::string_view::npos) {
    field.name = text.substr(0, equals);
    field.value = text.substr(equals + kEvaluated.size());
    return field;
  }
  const std::size_t colon = text.find(':');
  field.name = text.substr(0, colon);
  if (colon == std::string_view::npos) return field;
  const std::string_view filter = text.substr(colon + 1);
  field.filter = filter == "operand" ? Filter::Operand
                 : filter == "x"     ? Filter::Coefficient
                 : filter == "set"   ? Filter::Set
                 : filter == "typed" ? Filter::Typed
                                     : Filter::Unknown;
  return field;
}

}  // namespace plandrix
