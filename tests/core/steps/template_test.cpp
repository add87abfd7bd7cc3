/*
 * Checks the wording tables of the steps without solving an equation. The first tests walk each
 * language's sentences and phrases, cut each text with Tokenize and hold its placeholders against
 * the parts PartsOf lists for that kind of step, so a misspelt name or a wrong filter fails here
 * and not in a rendered line. A later test fills a small table declared here through Render. The
 * checkers return their finding as a string, "" for no fault, so that a failed comparison prints
 * it.
 */
#include "steps/template.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "steps/parts.h"
#include "support/marks.h"

namespace plandrix {
namespace {

// The table is a reference because AreOnePerLanguage compares addresses: with copies each entry
// would have an address of its own and that test could not fail.
struct Sentences {
  std::string name;
  const SentenceTable& table;
};

// Each language's table, as SentencesOf gives it.
std::vector<Sentences> EveryLanguage() {
  std::vector<Sentences> all;
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    all.push_back({std::string(LanguageCode(language)), SentencesOf(language)});
  }
  return all;
}

std::string KindLabel(StepKind kind) {
  return std::string("kind ").append(std::to_string(static_cast<int>(kind)));
}

// text in quotes, for the messages.
std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

// Entries with an empty name are skipped, so an empty name finds nothing rather than an unfilled
// slot. The pointer goes into the table itself and not to a copy, since IsList recognises a part
// by its address.
const Part* PartNamed(StepKind kind, std::string_view name) {
  for (const Part& part : PartsOf(kind).parts) {
    if (!part.name.empty() && part.name == name) return &part;
  }
  return nullptr;
}

// Whether part is the kind's list, the last of its parts.
bool IsList(StepKind kind, const Part& part) {
  // The flag only tells that the kind has a list; which part it is follows from position, the last
  // entry with a name. Adding a part after the list would therefore move the role to the new one.
  const KindParts& parts = PartsOf(kind);
  const Part* last = parts.parts;
  for (const Part& each : parts.parts) {
    if (!each.name.empty()) last = &each;
  }
  return parts.list && &part == last;
}

bool HasPhrase(const SentenceTable& table, std::string_view name) {
  for (const Phrase& phrase : table.phrases) {
    if (phrase.name == name) return true;
  }
  return false;
}

// The texts a condition compares name parts only, formulas as they stand.
std::string ConditionFault(StepKind kind, const When& when) {
  for (std::string_view text : when.same) {
    const std::optional<std::vector<Token>> tokens = Tokenize(text);
    if (!tokens) return "a brace or bracket does not close in " + Quoted(text);
    for (const Token& token : *tokens) {
      if (token.kind == Token::Kind::FormulaStart) return "[ ] in " + Quoted(text);
      if (token.kind == Token::Kind::Field && !PartNamed(kind, ParseField(token.text).name)) {
        return std::string("no such part: {").append(token.text).append("}");
      }
    }
  }
  return {};
}

// What is wrong with a template of kind's in table, "" when nothing is:
// every placeholder names one of the kind's parts, which, or a phrase (whose
// rows are checked the same way in the kind's place), with a filter that
// exists and that its part's type takes; formula parts stand inside [ ],
// the others and the phrases outside. The phrases' conditions name the
// kind's parts.
std::string Fault(const SentenceTable& table, StepKind kind, std::string_view text, int depth,
                  std::set<std::string>& phrases_used) {
  const std::optional<std::vector<Token>> tokens = Tokenize(text);
  if (!tokens) return "a brace or bracket does not close in " + Quoted(text);
  bool inside = false;
  for (const Token& token : *tokens) {
    if (token.kind != Token::Kind::Field) {
      if (token.kind != Token::Kind::Text) inside = token.kind == Token::Kind::FormulaStart;
      continue;
    }
    const Field field = ParseField(token.text);
    const std::string where =
        std::string("{").append(token.text).append("} in ").append(Quoted(text));
    if (field.filter == Filter::Unknown) return "no such filter: " + where;
    // A field with a value is the form {exponent1 = whole1}, a formula followed by what it equals.
    // Both names have to be formula parts, and the checks for lists and typed texts below do not
    // apply to it.
    if (!field.value.empty()) {
      for (std::string_view name : {field.name, field.value}) {
        const Part* part = PartNamed(kind, name);
        if (!part || part->type != PartType::Formula) return "not a formula part: " + where;
      }
      if (!inside) return "a formula outside [ ]: " + where;
      continue;
    }
    if (field.name == "which") continue;
    if (const Part* part = PartNamed(kind, field.name)) {
      // Comparing the two truths with != catches both directions: a list written {pieces} without
      // its filter, and :set put on a part that is not the list.
      if ((field.filter == Filter::Set) != IsList(kind, *part))
        return "a list wants :set and only it: " + where;
      if ((field.filter == Filter::AsTyped) != (part->type == PartType::Typed)) {
        return "a typed part wants :typed and only it: " + where;
      }
      if (inside != (part->type == PartType::Formula)) {
        return part->type == PartType::Formula ? "a formula outside [ ]: " + where
                                               : "words or a typed text inside [ ]: " + where;
      }
      continue;
    }
    if (!HasPhrase(table, field.name)) return "no such part or phrase: " + where;
    if (inside || field.filter != Filter::None) return "a phrase inside [ ] or filtered: " + where;
    // The row's own text is read at depth 0 and each phrase one deeper, so nine phrases inside one
    // another pass and a tenth is reported. Without the limit a phrase that names itself would
    // recurse until the stack ran out.
    if (depth > 8) return "a phrase that names itself: " + where;
    phrases_used.insert(std::string(field.name));
    // A name can have several rows, and which one is used depends on the step, so each of them is
    // checked and not just the first.
    for (const Phrase& phrase : table.phrases) {
      if (phrase.name != field.name) continue;
      std::string fault = ConditionFault(kind, phrase.when);
      if (fault.empty()) fault = Fault(table, kind, phrase.text, depth + 1, phrases_used);
      if (!fault.empty()) return fault;
    }
  }
  return {};
}

// A condition that sets neither kept nor which and compares a text with itself holds for any step,
// whatever its parts are.
bool Always(const When& when) { return !when.kept && !when.which && when.same[0] == when.same[1]; }

TEST(SentenceTables, GiveEveryKindASentenceThatAlwaysApplies) {
  for (const Sentences& language : EveryLanguage()) {
    for (std::size_t k = 0; k < kStepKinds; ++k) {
      const auto kind = static_cast<StepKind>(k);
      const Template* last = nullptr;
      // Render takes the first row that applies, so only the kind's last row has to hold for every
      // step; if it set a condition, some steps could end with no sentence.
      for (const Template& row : language.table.sentences) {
        if (row.kind == kind) last = &row;
      }
      ASSERT_NE(last, nullptr) << language.name << " has no sentence for " << KindLabel(kind);
      EXPECT_TRUE(Always(last->when)) << language.name << ", " << KindLabel(kind)
                                      << ": the last row sets a condition: " << last->text;
    }
    std::set<std::string_view> names;
    for (const Phrase& phrase : language.table.phrases) names.insert(phrase.name);
    for (std::string_view name : names) {
      const Phrase* last = nullptr;
      for (const Phrase& phrase : language.table.phrases) {
        if (phrase.name == name) last = &phrase;
      }
      EXPECT_TRUE(Always(last->when))
          << language.name << ", phrase " << name << ": the last row sets a condition";
    }
  }
}

TEST(SentenceTables, NameTheirKindsPartsAndWriteEveryFormulaAsAFormula) {
  for (const Sentences& language : EveryLanguage()) {
    // Filled by Fault across all the sentences of one language, including phrases reached through
    // other phrases. Checking it before the sentences are done would report used phrases as
    // unused.
    std::set<std::string> used;
    for (const Template& row : language.table.sentences) {
      SCOPED_TRACE(language.name + ", " + KindLabel(row.kind));
      EXPECT_EQ(Fault(language.table, row.kind, row.text, 0, used), "");
      EXPECT_EQ(ConditionFault(row.kind, row.when), "");
    }
    for (const Phrase& phrase : language.table.phrases) {
      EXPECT_TRUE(used.count(std::string(phrase.name)))
          << language.name << ": the phrase " << phrase.name << " is never used";
    }
  }
}

// Each language has a table of its own: none falls back on another's.
TEST(SentenceTables, AreOnePerLanguage) {
  std::set<const SentenceTable*> tables;
  for (const Sentences& language : EveryLanguage()) tables.insert(&language.table);
  EXPECT_EQ(tables.size(), static_cast<std::size_t>(kLanguageCount));
}

// The French words as its books print them: a no-break space before : ; ! ?
// and inside « », the typographic apostrophe; the formulas are not words.
TEST(SentenceTables, WriteFrenchPunctuationAsFrenchPrintsIt) {
  constexpr std::string_view kNoBreak = "\u00A0";
  const auto fault = [&](std::string_view text) -> std::string {
    const std::optional<std::vector<Token>> tokens = Tokenize(text);
    if (!tokens) return "does not read";
    bool inside = false;
    for (const Token& token : *tokens) {
      if (token.kind == Token::Kind::FormulaStart || token.kind == Token::Kind::FormulaEnd) {
        inside = token.kind == Token::Kind::FormulaStart;
      }
      if (token.kind != Token::Kind::Text || inside) continue;
      // Each text token is judged by itself, so a mark straight after a placeholder or a closing
      // bracket has nothing before it and is reported. The search goes byte by byte, which works
      // because no byte of a longer UTF-8 character equals an ASCII mark.
      const std::string_view words = token.text;
      if (words.find('\'') != std::string_view::npos) return "an ASCII apostrophe";
      for (std::size_t i = 0; i < words.size(); ++i) {
        const bool tall = words[i] == ':' || words[i] == ';' || words[i] == '!' || words[i] == '?';
        // The guillemets take two bytes each in UTF-8, hence the length 2 in the message and the i
        // + 2 that steps past the opening one.
        const bool closing = words.substr(i).starts_with("»");
        if ((tall || closing) && !words.substr(0, i).ends_with(kNoBreak)) {
          return "no no-break space before " + std::string(words.substr(i, closing ? 2 : 1));
        }
        if (words.substr(i).starts_with("«") && !words.substr(i + 2).starts_with(kNoBreak)) {
          return "no no-break space after «";
        }
      }
    }
    return {};
  };
  for (const Template& row : kFrenchSentences.sentences) {
    EXPECT_EQ(fault(row.text), "") << KindLabel(row.kind) << ": " << row.text;
  }
  for (const Phrase& phrase : kFrenchSentences.phrases) {
    EXPECT_EQ(fault(phrase.text), "") << phrase.name << ": " << phrase.text;
  }
  EXPECT_NE(fault("L’équation: [x]"), "");
  EXPECT_NE(fault("« / »"), "");
  EXPECT_EQ(fault("[x: 1] et [{a}]\u00A0; «\u00A0/\u00A0»"), "");
}

// A small table of its own shows how a template reads.
constexpr Template kRows[] = {
    {StepKind::CaseRoot, IfKept(), "[x = {root}] is kept by {case}"},
    {StepKind::CaseRoot, IfSame("{at}", "{condition} too"), "{root} twice: {case}"},
    {StepKind::CaseRoot, kAlways, "[{root}] fails {condition}, at [{at:operand}]"},
    {StepKind::LinearEquation, kAlways, "[{l1:x} = {l2}]: {which}"},
    {StepKind::RealRoot, kAlways, "[{exponent1 = whole1}]"},
    {StepKind::SolutionSet, kAlways, "[{pieces:set}]"},
    {StepKind::Converted, kAlways, "{text:typed} gives {result:typed}"},
};
// The narrower row has to come first. With which 2 the phrase reads "case two"; with which 1 that
// row is passed over and the second gives "case 1".
constexpr Phrase kPhrasesOfRows[] = {
    {"case", IfWhich(2), "case two"},
    {"case", kAlways, "case {which}"},
};
const SentenceTable kTable{kRows, kPhrasesOfRows};

TEST(Render, TakesTheFirstRowThatAppliesAndPutsThePartsIn) {
  struct Case {
    const char* name;
    Step step;
    const char* english;  // formulas as they stand
    const char* arabic;   // formulas through the Isolator, marked
  };
  // A step's texts fill the kind's parts in order. In the third case root is 5, condition is x and
  // at is "x too": the verdict rules out the kept row, then "{condition} too" reads as "x too",
  // the same as at, so the second row is taken.
  const Case cases[] = {
      {"kept, with a phrase of which",
       {StepKind::CaseRoot, {"-4", "x > 1", "-4 > 1"}, Verdict::Kept, 1},
       "x = -4 is kept by case 1",
       "س␣=␣⟨-4⟩ is kept by case 1"},
      {"the phrase's own row for which 2",
       {StepKind::CaseRoot, {"-4", "x > 1", "-4 > 1"}, Verdict::Kept, 2},
       "x = -4 is kept by case two",
       "س␣=␣⟨-4⟩ is kept by case two"},
      {"two parts read alike",
       {StepKind::CaseRoot, {"5", "x", "x too"}, Verdict::Rejected, 1},
       "5 twice: case 1",
       "5 twice: case 1"},
      {"the row that always applies; an operand in brackets",
       {StepKind::CaseRoot, {"-4", "x > 1", "-4"}, Verdict::Rejected, 1},
       "-4 fails x > 1, at (-4)",
       "⟨-4⟩ fails x > 1, at (⟨-4⟩)"},
      {"a part the step leaves out reads as empty",
       {StepKind::CaseRoot, {"3"}, Verdict::Rejected, 1},
       "3 fails , at ",
       "⟨3⟩ fails , at "},
      {"a coefficient of x, and which",
       {StepKind::LinearEquation, {"-1", "2", ""}, Verdict::None, 4},
       "-x = 2: 4",
       "-⁀س␣=␣⟨2⟩: 4"},
      {"a formula and its value",
       {StepKind::RealRoot, {"2", "-2", "2·3 − 1", "5"}},
       "2·3 − 1 = 5",
       "⟨2⟩·⟨3⟩␣−␣⟨1⟩␣=␣⟨5⟩"},
      {"the value alone when the formula is just that",
       {StepKind::RealRoot, {"2", "-2", "5", "5"}},
       "5",
       "⟨5⟩"},
      {"a set with one half-line",
       {StepKind::SolutionSet, {"4", "x > 2"}, Verdict::None, 1},
       "{4} ∪ {x > 2}",
       "{⟨4⟩}␣∪␣{س␣>␣⟨2⟩}"},
      {"typed texts",
       {StepKind::Converted, {"0.5x", "1/2"}},
       "0.5x gives 1/2",
       "⟨0.5x⟩ gives ⟨1/2⟩"},
      {"a kind without a row says nothing", {StepKind::Equation, {"x = 1"}}, "", ""},
  };
  const Isolator formulas(false);
  for (const Case& c : cases) {
    EXPECT_EQ(Render(kTable, c.step, nullptr), c.english) << c.name;
    EXPECT_EQ(Marked(Render(kTable, c.step, &formulas)), c.arabic) << c.name;
  }
}

TEST(Tokenize, RefusesWhatDoesNotClose) {
  // Braces may stand inside brackets, but brackets do not nest and the two may not cross, as in
  // [{root]}. Such a text gives no tokens at all, which is what ConditionFault and Fault test for
  // first.
  for (const char* text : {"{root", "root}", "[x = 1", "x = 1]", "[[x]]", "[{root]}"}) {
    EXPECT_FALSE(Tokenize(text).has_value()) << text;
  }
  EXPECT_TRUE(Tokenize("[x = {root}], {case}").has_value());
}

}  // namespace
}  // namespace plandrix
