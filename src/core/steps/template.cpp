/*
 * Turns a step into its sentence: the first template of its kind whose condition holds is expanded
 * into runs of words, formulas and typed texts. Tokenize cuts the template into views, ParseField
 * reads a field's name and filter, and Renderer looks the name up among the kind's parts first and
 * the language's phrases after, expanding a phrase as a template in turn. Render joins the runs
 * into one string, while RenderPieces hands them over as they are.
 */
#include "steps/template.h"

#include <algorithm>
#include <cstddef>

#include "numtext/quote.h"
#include "steps/formula.h"
#include "steps/parts.h"

namespace plandrix {
namespace {

// The blanks belong to the separator, so "{a = b}" gives "a" and "b" with nothing left to trim.
constexpr std::string_view kEvaluated = " = ";

using Pieces = std::vector<SentencePiece>;

// Neighbouring words grow into one run, and empty words are dropped. A formula or typed text gets
// its own piece even when empty.
void Append(Pieces& pieces, SentencePiece::Kind kind, std::string_view text) {
  if (kind == SentencePiece::Kind::Words && !pieces.empty() && pieces.back().kind == kind) {
    pieces.back().text += text;
  } else if (kind != SentencePiece::Kind::Words || !text.empty()) {
    pieces.push_back({kind, std::string(text)});
  }
}

// The pieces as one text, their formulas through formulas when given.
std::string Join(const Pieces& pieces, const Isolator* formulas) {
  std::string out;
  for (const SentencePiece& piece : pieces) {
    switch (piece.kind) {
      case SentencePiece::Kind::Words:
        out += piece.text;
        break;
      case SentencePiece::Kind::Formula:
        out += formulas ? (*formulas)(piece.text) : piece.text;
        break;
      case SentencePiece::Kind::AsTyped:
        out += formulas ? formulas->Typed(piece.text) : piece.text;
        break;
    }
  }
  return out;
}

// Holds references only, so the table and the step must outlive it.
class Renderer {
 public:
  Renderer(const SentenceTable& table, const Step& step) : table_(table), step_(step) {}

  // When no row applies the list stays empty, and Render then gives an empty string.
  Pieces Sentence() const {
    Pieces out;
    for (const Template& row : table_.sentences) {
      if (row.kind == step_.kind && Holds(row.when)) {
        Expand(row.text, out);
        break;
      }
    }
    return out;
  }

 private:
  bool Holds(const When& when) const {
    if (when.kept && step_.verdict != Verdict::Kept) return false;
    if (when.which && step_.which != *when.which) return false;
    // Both texts are empty when the condition is unset, so they match without being expanded.
    // Otherwise {"{gcd}", "1"} holds when the gcd part is "1". Expanding may reach phrases and
    // their own conditions, so a phrase that leads back to itself would never end.
    return when.same[0] == when.same[1] || Plain(when.same[0]) == Plain(when.same[1]);
  }

  std::string Plain(std::string_view text) const {
    Pieces pieces;
    Expand(text, pieces);
    return Join(pieces, nullptr);
  }

  void Expand(std::string_view text, Pieces& out) const {
    // The tables' tests see that every template reads; one that did not
    // would write nothing.
    const std::optional<std::vector<Token>> tokens = Tokenize(text);
    if (!tokens) return;
    // Text and fields between the brackets gather here, so "[{a} + 1]" becomes one Formula piece,
    // not three.
    std::string formula;
    bool inside = false;
    for (const Token& token : *tokens) {
      switch (token.kind) {
        case Token::Kind::Text:
          if (inside) {
            formula += token.text;
          } else {
            Append(out, SentencePiece::Kind::Words, token.text);
          }
          break;
        case Token::Kind::Field:
          if (inside) {
            formula += Value(ParseField(token.text));
          } else {
            Outside(ParseField(token.text), out);
          }
          break;
        case Token::Kind::FormulaStart:
          inside = true;
          formula.clear();
          break;
        case Token::Kind::FormulaEnd:
          inside = false;
          Append(out, SentencePiece::Kind::Formula, formula);
          break;
      }
    }
  }

  // A field among the words: a typed text, a phrase (with its own
  // formulas), or words.
  void Outside(const Field& field, Pieces& out) const {
    // A part hides a phrase of the same name. A phrase is expanded straight into out, which keeps
    // its formulas as separate pieces; through Value it would be flattened to plain text.
    if (field.value.empty() && field.name != "which" && !IndexOf(field.name)) {
      PhraseText(field.name, out);
    } else if (field.filter == Filter::AsTyped) {
      Append(out, SentencePiece::Kind::AsTyped, Value(field));
    } else {
      Append(out, SentencePiece::Kind::Words, Value(field));
    }
  }

  std::string Value(const Field& field) const {
    // Both names are looked up among the parts only; one that is not there reads as empty, even if
    // a phrase has it.
    if (!field.value.empty()) return Evaluated(PartText(field.name), PartText(field.value));
    if (field.name == "which") return std::to_string(step_.which);
    const std::optional<std::size_t> index = IndexOf(field.name);
    if (!index) {
      Pieces phrase;
      PhraseText(field.name, phrase);
      return Join(phrase, nullptr);
    }
    const std::string_view part = PartAt(*index);
    switch (field.filter) {
      case Filter::Operand:
        return Operand(part);
      case Filter::Coefficient:
        return Polynomial({{part, "x"}});
      case Filter::Set: {
        // Keeps the range valid when the step has fewer parts than the field's index: index 2 with
        // one part starts at 1, the end, and gives no pieces.
        const auto from = std::min(*index, step_.parts.size());
        const std::vector<std::string> pieces(
            step_.parts.begin() + static_cast<std::ptrdiff_t>(from), step_.parts.end());
        // The cast needs a which of 0 or more, so the row taken for kEveryX must not use this
        // filter.
        return SolutionUnion(pieces, static_cast<std::size_t>(step_.which));
      }
      case Filter::AsTyped:
        // A box may hold a huge or control-laden text: quoted as every
        // message quotes one.
        return QuotedText(part);
      // A filter ParseField does not know writes the part unchanged.
      case Filter::None:
      case Filter::Unknown:
        break;
    }
    return std::string(part);
  }

  std::optional<std::size_t> IndexOf(std::string_view name) const {
    const KindParts& kind = PartsOf(step_.kind);
    for (std::size_t i = 0; i < kMostParts; ++i) {
      // Skipping unnamed slots keeps an empty field name from matching one.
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

  void PhraseText(std::string_view name, Pieces& out) const {
    for (const Phrase& row : table_.phrases) {
      if (row.name == name && Holds(row.when)) {
        Expand(row.text, out);
        break;
      }
    }
  }

  const SentenceTable& table_;
  const Step& step_;
};

}  // namespace

const SentenceTable& SentencesOf(Language language) {
  return InLanguage(language, kArabicSentences, kEnglishSentences, kFrenchSentences);
}

std::string Render(const SentenceTable& table, const Step& step, const Isolator* formulas) {
  return Join(Renderer(table, step).Sentence(), formulas);
}

std::vector<SentencePiece> RenderPieces(const SentenceTable& table, const Step& step) {
  return Renderer(table, step).Sentence();
}

// The tokens are views into text, which must outlive them. "x [{a}]" gives the text "x ", a
// formula start, the field "a" and a formula end.
std::optional<std::vector<Token>> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  bool inside = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '{') {
      // The search goes straight to the next closing brace, so a bracket before it is part of the
      // field and opens no formula.
      const std::size_t end = text.find('}', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      tokens.push_back({Token::Kind::Field, text.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else if (c == '[' || c == ']') {
      // One test refuses both faults: "[" while a formula is open, and "]" while none is.
      if (inside != (c == ']')) return std::nullopt;
      inside = c == '[';
      tokens.push_back({inside ? Token::Kind::FormulaStart : Token::Kind::FormulaEnd, {}});
      ++i;
    } else if (c == '}') {
      return std::nullopt;
    } else {
      // With no special character left the search gives npos, which min cuts to the text's end.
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
  // Tried before the colon, so a field with " = " never takes a filter.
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
                 : filter == "typed" ? Filter::AsTyped
                                     : Filter::Unknown;
  return field;
}

}  // namespace plandrix
