/*
 * Turns solved steps into text for display and for copying. Each sentence goes through Sentence,
 * which pairs the language's table with an Isolator for the chosen notation; the other overloads
 * only choose a Writing or loop over the steps. ResultsText keeps just the question and the
 * outcome, and adds the exact answers once per writing. No state is kept between calls.
 */
#include "steps/format.h"

#include "numtext/digits.h"
#include "steps/formula.h"
#include "steps/isolator.h"
#include "steps/template.h"

namespace plandrix {

StepStatus StatusOf(const Step& step) {
  // An error step is reported as an error whatever its verdict says, so this test comes before the
  // switch.
  if (step.kind == StepKind::Error) return StepStatus::Error;
  switch (step.verdict) {
    case Verdict::Kept:
      return StepStatus::Kept;
    case Verdict::Rejected:
      return StepStatus::Rejected;
    case Verdict::None:
      break;
  }
  return StepStatus::Plain;
}

std::string Sentence(const Step& step, const Writing& writing) {
  // Render gets only the address of this local, which is good until the call returns.
  const Isolator formulas(writing);
  return Render(SentencesOf(writing.language), step, &formulas);
}

Writing OwnWriting(Language language, bool eastern_digits) {
  return {language, DefaultNotation(language), eastern_digits};
}

std::string EnglishSentence(const Step& step) {
  return Sentence(step, OwnWriting(Language::English, false));
}

std::string ArabicSentence(const Step& step, bool eastern_digits) {
  return Sentence(step, OwnWriting(Language::Arabic, eastern_digits));
}

std::string Sentence(const Step& step, Language language, bool eastern_digits) {
  return Sentence(step, OwnWriting(language, eastern_digits));
}

std::vector<FormattedStep> FormatEachStep(const Steps& steps, const Writing& writing) {
  std::vector<FormattedStep> shown;
  shown.reserve(steps.list.size());
  for (const Step& step : steps.list) {
    shown.push_back({step.kind, StatusOf(step), Sentence(step, writing)});
  }
  return shown;
}

std::vector<FormattedStep> FormatEachStep(const Steps& steps, Language language) {
  return FormatEachStep(steps, OwnWriting(language, steps.eastern_digits));
}

std::string FormatSteps(const Steps& steps, const Writing& writing) {
  std::string text;
  for (const Step& step : steps.list) {
    text += Sentence(step, writing);
    text += '\n';
  }
  return text;
}

std::string FormatSteps(const Steps& steps, Language language) {
  return FormatSteps(steps, OwnWriting(language, steps.eastern_digits));
}

Writing LineWriting(Language words, Language interface, Notation notation, bool eastern) {
  const bool arabic_own = interface == Language::Arabic && notation == Notation::Mashriq;
  // With an Arabic interface in Mashriq notation, an English line falls back to its own default
  // notation; with a French interface, both lines keep the notation chosen.
  return {words, arabic_own && words != interface ? DefaultNotation(words) : notation, eastern};
}

std::vector<Writing> StepLines(Language language, Notation notation, std::optional<Language> second,
                               bool eastern) {
  std::vector<Writing> lines{{language, notation, eastern}};
  // A second language equal to the first is dropped, so no step is written twice.
  if (second && *second != language) {
    lines.push_back(LineWriting(*second, language, notation, eastern));
  }
  return lines;
}

namespace {

// The copy's line of exact answers, each language's words.
struct ExactLine {
  Language language;
  std::string_view label;
};
constexpr ExactLine kExactLines[] = {
    {Language::Arabic, "الإجابة الدقيقة: "},
    {Language::English, "Exact answer: "},
    {Language::French, "Réponse exacte\u00A0: "},
};

std::string_view ExactLabel(Language language) {
  for (const ExactLine& line : kExactLines) {
    if (line.language == language) return line.label;
  }
  // A language without a row gets the Arabic label, so the order of the table matters.
  return kExactLines[0].label;
}

// An exact form (ASCII, "(-1 + sqrt(13))/2") as the line writes it: the
// Mashriq's as the sheet shows it, the others as they stand, each isolated
// when it reads the other way from the words.
std::string ExactForm(std::string_view form, const Writing& writing) {
  const bool rtl = FormulasRightToLeft(writing);
  const std::string shown =
      rtl ? WriteDigits(ShownExactForm(form), EasternFormulas(writing)) : std::string(form);
  // Isolation marks are added only when formula and words run in opposite directions; otherwise
  // the surrounding text already orders the form correctly.
  if (rtl == WordsRightToLeft(writing)) return shown;
  return std::string(rtl ? "\u2067" : kLeftToRight) + shown + std::string(kEndIsolate);
}

std::string_view ExactSeparator(const Writing& writing) {
  if (FormulasRightToLeft(writing)) return "، ";
  // Where the comma is the decimal mark, a semicolon separates the forms, so that 1,5 ; 2 cannot
  // be read as one number.
  return DecimalComma(writing.notation) ? " ; " : ", ";
}

}  // namespace

std::string ResultsText(const Steps& steps) { return ResultsText(steps, {}); }

std::string ResultsText(const Steps& steps, const std::vector<ExactAnswer>& answers) {
  return ResultsText(
      steps, answers,
      StepLines(Language::Arabic, Notation::Mashriq, Language::English, steps.eastern_digits));
}

std::string ResultsText(const Steps& steps, const std::vector<ExactAnswer>& answers,
                        const std::vector<Writing>& lines) {
  // The exact forms that say more than the digits.
  std::vector<std::string_view> forms;
  for (const ExactAnswer& a : answers) {
    // The empty test must come first, because front() on an empty string is undefined. Forms such
    // as x > 2 are dropped by their first letter. The views kept in forms point into answers,
    // which outlives them.
    if (!a.exact.empty() && a.exact != a.text && a.exact.front() != 'x' && a.exact != "all") {
      forms.push_back(a.exact);
    }
  }
  const auto exact_line = [&forms](const Writing& writing) {
    if (forms.empty()) return std::string();
    std::string line(ExactLabel(writing.language));
    for (std::size_t i = 0; i < forms.size(); ++i) {
      if (i > 0) line += ExactSeparator(writing);
      line += ExactForm(forms[i], writing);
    }
    return line + '\n';
  };
  const auto written = [&steps, &exact_line](const Writing& writing) {
    std::string text;
    for (const Step& step : steps.list) {
      // A new step kind lands in default and is missing from the copied results until it is listed
      // here.
      switch (step.kind) {
        case StepKind::Equation:
        case StepKind::SolutionSet:
        case StepKind::NothingToConvert:
        case StepKind::Converted:
        case StepKind::Error:
          text += Sentence(step, writing);
          text += '\n';
          break;
        default:
          break;
      }
    }
    return text + exact_line(writing);
  };
  // Without steps the result is empty even if exact answers were passed.
  if (steps.list.empty()) return {};
  std::string text;
  for (const Writing& writing : lines) {
    // Each block already ends in a line break, so one more makes the blank line between writings.
    if (!text.empty()) text += '\n';
    text += written(writing);
  }
  return text;
}

}  // namespace plandrix
