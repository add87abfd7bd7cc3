#include "worksheet/worksheet.h"

#include <algorithm>
#include <array>
#include <set>

#include "numtext/digits.h"
#include "numtext/runerror.h"
#include "panels/lookup.h"
#include "steps/format.h"
#include "steps/isolator.h"

namespace plandrix {
namespace {

// A title in each language, in the order of Language.
using Titles = std::array<std::string_view, kLanguageCount>;

struct KindRow {
  WorksheetKind kind;
  std::string_view name;
  Titles title;
  Control button;
};
constexpr KindRow kKinds[] = {
    {WorksheetKind::Absolute,
     "absolute",
     {"معادلة المقياس", "Absolute-value equations", "Équations avec valeur absolue"},
     Control::Command1},
    {WorksheetKind::Exponential,
     "exponential",
     {"المعادلة الأسية", "Exponential equations", "Équations exponentielles"},
     Control::Command5},
    {WorksheetKind::Logarithmic,
     "logarithmic",
     {"المعادلة اللوغاريتمية", "Logarithmic equations", "Équations logarithmiques"},
     Control::Command6},
    {WorksheetKind::Decimal,
     "decimal",
     {"من عشري إلى اعتيادي", "Decimal to fraction", "Du nombre décimal à la fraction"},
     Control::cmdDecimal},
    {WorksheetKind::Fraction,
     "fraction",
     {"من اعتيادي إلى عشري", "Fraction to decimal", "De la fraction au nombre décimal"},
     Control::cmdFraction},
};

struct LevelRow {
  WorksheetLevel level;
  std::string_view name;
  Titles title;
};
constexpr LevelRow kLevels[] = {
    {WorksheetLevel::Whole, "whole", {"حلول صحيحة", "Whole answers", "Solutions entières"}},
    {WorksheetLevel::Fractions, "fractions", {"حلول كسرية", "Fractions", "Fractions"}},
    {WorksheetLevel::Rejected,
     "rejected",
     {"جذر مرفوض أو لا حل (أو عشري دوري)", "A rejected root or no solution (a recurring decimal)",
      "Une racine rejetée ou aucune solution (un nombre décimal périodique)"}},
};

// What a conversion exercise asks, {number} the number to convert.
constexpr Titles kToFraction = {"حوّل {number} إلى كسر اعتيادي", "Convert {number} to a fraction",
                                "Convertir {number} en fraction"};
constexpr Titles kToDecimal = {"حوّل {number} إلى كسر عشري", "Convert {number} to a decimal",
                               "Convertir {number} en nombre décimal"};

std::string_view In(const Titles& titles, Language language) {
  return titles[static_cast<std::size_t>(language)];
}

const KindRow& RowOf(WorksheetKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }
const LevelRow& RowOf(WorksheetLevel level) { return kLevels[static_cast<std::size_t>(level)]; }

// SplitMix64: the same numbers from the same seed with every standard
// library, which the standard's distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  int In(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // A whole number from lo to hi, not 0.
  int NonZero(int lo, int hi) {
    for (;;) {
      if (const int n = In(lo, hi); n != 0) return n;
    }
  }
  template <class T, std::size_t N>
  T Pick(const std::array<T, N>& from) {
    return from[Next() % N];
  }

 private:
  std::uint64_t state_;
};

std::string Int(int n) { return std::to_string(n); }

// A plain decimal the result boxes write ("-2", "1.5"), and how many digits
// it has after the point; none for any other text (an interval, a word).
std::optional<int> DecimalPlaces(std::string_view text) {
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits) return std::nullopt;
  if (i == text.size()) return 0;
  if (text[i] != '.') return std::nullopt;
  const std::size_t point = i++;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i != text.size() || i == point + 1) return std::nullopt;
  return static_cast<int>(i - point - 1);
}

bool Rejects(const Steps& steps) {
  return std::any_of(steps.list.begin(), steps.list.end(),
                     [](const Step& s) { return s.verdict == Verdict::Rejected; });
}

bool Recurs(const Steps& steps) {
  return std::any_of(steps.list.begin(), steps.list.end(),
                     [](const Step& s) { return s.kind == StepKind::RecurringGroup; });
}

// An equation's roots fit the level: every result box a number (or empty)
// with a whole or a short decimal answer, none rejected; or, for the third
// level, a rejected root or no root at all.
bool RootsFit(const Exercise& e, WorksheetKind kind, WorksheetLevel level) {
  // A logarithmic equation's second root is most often outside the domain:
  // the first two levels judge the roots it keeps.
  const bool rejects = Rejects(e.steps) && kind != WorksheetKind::Logarithmic;
  int roots = 0, fractional = 0;
  for (const auto& [box, text] : e.answer) {
    if (text.empty()) continue;
    const std::optional<int> places = DecimalPlaces(text);
    if (!places) return false;  // a half-line, every x: not for a worksheet
    ++roots;
    if (*places > 3) return false;  // a rounded root is no exercise's answer
    fractional += *places > 0;
  }
  switch (level) {
    case WorksheetLevel::Whole:
      return roots > 0 && fractional == 0 && !rejects;
    case WorksheetLevel::Fractions:
      return roots > 0 && fractional > 0 && !rejects;
    case WorksheetLevel::Rejected:
      return Rejects(e.steps) || roots == 0;
  }
  return false;
}

bool ConversionFits(const Exercise& e, WorksheetKind kind, WorksheetLevel level) {
  const std::string& text = e.answer.front().second;
  if (text.empty()) return false;
  if (kind == WorksheetKind::Decimal) {
    const bool mixed = text.find(' ') != std::string::npos;
    switch (level) {
      case WorksheetLevel::Whole:
        return mixed && !Recurs(e.steps);
      case WorksheetLevel::Fractions:
        return !mixed && text.find('/') != std::string::npos && !Recurs(e.steps);
      case WorksheetLevel::Rejected:
        return Recurs(e.steps);
    }
  }
  const std::optional<int> places = DecimalPlaces(text);
  if (!places || *places == 0) return false;
  const bool whole_part = text.find("0.") != 0 && text.find("-0.") != 0;
  switch (level) {
    case WorksheetLevel::Whole:
      return whole_part && *places <= 4;
    case WorksheetLevel::Fractions:
      return !whole_part && *places <= 4;
    case WorksheetLevel::Rejected:
      return *places >= 10;  // a quotient that does not end
  }
  return false;
}

// The boxes a pupil types, drawn at random; the levels are reached by
// drawing again until the panel's answer fits.
BoxEntries Draw(WorksheetKind kind, WorksheetLevel level, Random& r) {
  switch (kind) {
    case WorksheetKind::Absolute: {
      // a |b x + c| = d x + e; a right side with no x, most often, gives two roots.
      const int d = r.In(0, 2) == 0 ? r.In(-2, 2) : 0;
      return {{Box::Text1, Int(r.In(1, 3))},
              {Box::Text2, Int(r.NonZero(-4, 4))},
              {Box::Text3, Int(r.In(-9, 9))},
              {Box::Text4, Int(d)},
              {Box::Text5, Int(r.In(-4, 12))}};
    }
    case WorksheetKind::Exponential: {
      // Powers of one base, so that the root is rational.
      const int base = r.Pick(std::array{2, 3, 5});
      const auto power = [&](int n) {
        int p = 1;
        for (int i = 0; i < n; ++i) p *= base;
        return p;
      };
      return {{Box::Text20, Int(power(r.In(1, 3)))}, {Box::Text21, Int(r.NonZero(-3, 3))},
              {Box::Text22, Int(r.In(-4, 4))},       {Box::Text23, "1"},
              {Box::Text24, Int(power(r.In(1, 3)))}, {Box::Text25, Int(r.In(-3, 3))},
              {Box::Text26, Int(r.In(-4, 4))},       {Box::Text27, "1"}};
    }
    case WorksheetKind::Logarithmic: {
      const int base = r.Pick(std::array{2, 3, 10});
      // The product of the arguments is z: small ones give whole roots.
      const int z = level == WorksheetLevel::Whole ? r.Pick(std::array{4, 8, 9, 12, 15, 16, 24})
                                                   : r.In(1, 30);
      return {{Box::Text29, Int(r.In(1, 2))}, {Box::Text30, Int(r.In(-6, 6))},
              {Box::Text31, Int(r.In(1, 2))}, {Box::Text32, Int(r.In(-6, 6))},
              {Box::Text33, Int(base)},       {Box::Text35, Int(base)},
              {Box::Text36, Int(z)}};
    }
    case WorksheetKind::Decimal: {
      // A fraction written as its decimal: exact, or its group repeated.
      const bool recurring = level == WorksheetLevel::Rejected;
      const int q = recurring ? r.Pick(std::array{3, 6, 7, 9, 11, 12, 15})
                              : r.Pick(std::array{2, 4, 5, 8, 10, 20, 25, 40});
      const int p = r.In(1, q - 1);
      const int whole = level == WorksheetLevel::Whole ? r.In(1, 9) : 0;
      std::string text = Int(whole) + ".";
      int rest = p;
      for (int i = 0; i < (recurring ? 12 : 6) && (recurring || rest != 0); ++i) {
        rest *= 10;
        text += static_cast<char>('0' + rest / q);
        rest %= q;
      }
      return {{Box::txtTop, text}};
    }
    case WorksheetKind::Fraction: {
      const bool recurring = level == WorksheetLevel::Rejected;
      const int q = recurring ? r.Pick(std::array{3, 7, 9, 11, 12})
                              : r.Pick(std::array{2, 4, 5, 8, 16, 20, 25});
      int p = r.In(1, q - 1);
      if (level == WorksheetLevel::Whole) p += q * r.In(1, 5);
      const bool negative = r.In(0, 3) == 0;
      std::string text = negative ? "-" : "";
      text.append(Int(p)).append("/").append(Int(q));
      return {{Box::txtTop, std::move(text)}};
    }
  }
  return {};
}

// The panel's own press on the typed boxes, as the window runs it; none
// when the press fails.
std::optional<Exercise> Answered(WorksheetKind kind, BoxEntries typed) {
  const PanelPress press = PressOf(RowOf(kind).button);
  std::array<std::string, kBoxCount> texts;
  for (const auto& [box, text] : typed) texts[static_cast<std::size_t>(Index(box))] = text;
  Exercise e{std::move(typed), {}, {}};
  try {
    InputRoom room;
    const Inputs inputs = InputsOf(*press.panel, texts, room);
    const Answer answer = press.press->operation(inputs, e.steps);
    std::size_t i = 0;
    for (const Role& role : press.panel->boxes) {
      if (role.use != Use::Input && i < answer.size()) e.answer.emplace_back(role.box, answer[i++]);
    }
  } catch (const RunError&) {
    // The exponential panel tells "no x solves it" as its error: that is an
    // exercise with no solution, its boxes left empty.
    const bool none = std::any_of(e.steps.list.begin(), e.steps.list.end(), [](const Step& s) {
      return s.kind == StepKind::LinearEquation && (s.which == 2 || s.which == 4);
    });
    if (!none) return std::nullopt;
    e.answer.clear();
    for (const Role& role : press.panel->boxes) {
      if (role.use != Use::Input) e.answer.emplace_back(role.box, std::string());
    }
  }
  return e;
}

}  // namespace

const SheetText kWorksheetTitle{"ورقة تمارين", "Worksheet", "Fiche d’exercices"};
const SheetText kWorksheetExercises{"التمارين", "Exercises", "Exercices"};
const SheetText kWorksheetAnswers{"مفتاح الإجابات", "Answer key", "Corrigé"};
const SheetText kWorksheetSeed{"رقم الورقة (للتكرار)", "Seed (to repeat it)",
                               "Numéro de la fiche (pour la refaire)"};
const SheetText kWorksheetLevel{"المستوى", "Level", "Niveau"};

std::string ExercisePrompt(WorksheetKind kind, const Exercise& exercise, const Writing& writing) {
  if (kind == WorksheetKind::Decimal || kind == WorksheetKind::Fraction) {
    const std::string& number = exercise.typed.front().second;
    std::string prompt(
        In(kind == WorksheetKind::Decimal ? kToFraction : kToDecimal, writing.language));
    // As the panel's box shows it: the notation's decimal mark and digits.
    prompt.replace(prompt.find("{number}"), 8, TypedInNotation(number, writing));
    return prompt;
  }
  // The equation's own step, as the steps window writes it.
  Steps first;
  first.eastern_digits = exercise.steps.eastern_digits;
  for (const Step& step : exercise.steps.list) {
    if (step.kind == StepKind::Equation) first.list.push_back(step);
  }
  first.list.resize(1, exercise.steps.list.front());
  return FormatEachStep(first, writing).front().text;
}

std::string ExerciseAnswer(const Exercise& exercise, const Writing& writing) {
  Steps last;
  last.eastern_digits = exercise.steps.eastern_digits;
  last.list.push_back(exercise.steps.list.back());
  return FormatEachStep(last, writing).front().text;
}

namespace {

// Each language as the steps window writes it under an Arabic interface in
// notation, the Arabic in the exercise's digits.
template <class Say>
SheetText InEachLanguage(const Exercise& exercise, Notation notation, Say say) {
  const auto in = [&](Language language) {
    return say(LineWriting(language, Language::Arabic, notation, exercise.steps.eastern_digits));
  };
  return {in(Language::Arabic), in(Language::English), in(Language::French)};
}

}  // namespace

SheetText ExercisePrompt(WorksheetKind kind, const Exercise& exercise, Notation notation) {
  return InEachLanguage(exercise, notation,
                        [&](const Writing& w) { return ExercisePrompt(kind, exercise, w); });
}

SheetText ExerciseAnswer(const Exercise& exercise, Notation notation) {
  return InEachLanguage(exercise, notation,
                        [&](const Writing& w) { return ExerciseAnswer(exercise, w); });
}

std::string_view KindName(WorksheetKind kind) { return RowOf(kind).name; }
std::string_view LevelName(WorksheetLevel level) { return RowOf(level).name; }
std::string_view KindTitle(WorksheetKind kind, Language language) {
  return In(RowOf(kind).title, language);
}
std::string_view LevelTitle(WorksheetLevel level, Language language) {
  return In(RowOf(level).title, language);
}
std::pair<std::string_view, std::string_view> KindTitle(WorksheetKind kind) {
  return {KindTitle(kind, Language::Arabic), KindTitle(kind, Language::English)};
}
std::pair<std::string_view, std::string_view> LevelTitle(WorksheetLevel level) {
  return {LevelTitle(level, Language::Arabic), LevelTitle(level, Language::English)};
}

std::optional<WorksheetKind> FindWorksheetKind(std::string_view name) {
  for (const KindRow& row : kKinds) {
    if (row.name == name) return row.kind;
  }
  return std::nullopt;
}

std::optional<WorksheetLevel> FindWorksheetLevel(std::string_view name) {
  for (const LevelRow& row : kLevels) {
    if (row.name == name) return row.level;
  }
  return std::nullopt;
}

std::vector<Exercise> MakeWorksheet(WorksheetKind kind, int count, std::uint64_t seed,
                                    WorksheetLevel level) {
  if (count < 1 || count > kMostExercises) {
    throw WorksheetError{"a worksheet has from 1 to " + Int(kMostExercises) + " exercises, not " +
                         Int(count)};
  }
  // Thirty of the rarest level took under 3,000 draws for every seed tried;
  // a seed that gives too few is told so within a second.
  constexpr int kDraws = 20000;
  Random random(seed);
  std::set<BoxEntries> seen;
  std::vector<Exercise> sheet;
  const bool equation = kind == WorksheetKind::Absolute || kind == WorksheetKind::Exponential ||
                        kind == WorksheetKind::Logarithmic;
  for (int draw = 0; draw < kDraws && static_cast<int>(sheet.size()) < count; ++draw) {
    BoxEntries typed = Draw(kind, level, random);
    if (seen.count(typed)) continue;
    std::optional<Exercise> e = Answered(kind, typed);
    if (!e) continue;
    if (equation ? !RootsFit(*e, kind, level) : !ConversionFits(*e, kind, level)) continue;
    seen.insert(std::move(typed));
    sheet.push_back(std::move(*e));
  }
  if (static_cast<int>(sheet.size()) < count) {
    throw WorksheetError{"only " + Int(static_cast<int>(sheet.size())) + " distinct exercises of " +
                         std::string(KindName(kind)) + " at level " +
                         std::string(LevelName(level)) + " were found"};
  }
  return sheet;
}

}  // namespace plandrix
