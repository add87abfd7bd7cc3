#include "steps/format.h"

#include "numtext/digits.h"
#include "steps/formula.h"
#include "steps/template.h"

namespace plandrix {

StepStatus StatusOf(const Step& step) {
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

std::string EnglishSentence(const Step& step) { return Render(kEnglishSentences, step, nullptr); }

std::string ArabicSentence(const Step& step, bool eastern_digits) {
  const Isolator formulas(eastern_digits);
  return Render(kArabicSentences, step, &formulas);
}

std::string Sentence(const Step& step, Language language, bool eastern_digits) {
  return language == Language::Arabic ? ArabicSentence(step, eastern_digits)
                                      : EnglishSentence(step);
}

std::vector<FormattedStep> FormatEachStep(const Steps& steps, Language language) {
  std::vector<FormattedStep> shown;
  shown.reserve(steps.list.size());
  for (const Step& step : steps.list) {
    shown.push_back({step.kind, StatusOf(step), Sentence(step, language, steps.eastern_digits)});
  }
  return shown;
}

std::string FormatSteps(const Steps& steps, Language language) {
  std::string text;
  for (const Step& step : steps.list) {
    text += Sentence(step, language, steps.eastern_digits);
    text += '\n';
  }
  return text;
}

std::string ResultsText(const Steps& steps) { return ResultsText(steps, {}); }

std::string ResultsText(const Steps& steps, const std::vector<ExactAnswer>& answers) {
  // The exact forms that say more than the digits.
  std::vector<std::string_view> forms;
  for (const ExactAnswer& a : answers) {
    if (!a.exact.empty() && a.exact != a.text && a.exact.front() != 'x' && a.exact != "all") {
      forms.push_back(a.exact);
    }
  }
  const bool eastern = steps.eastern_digits;
  const auto exact_line = [&forms, eastern](Language language) {
    if (forms.empty()) return std::string();
    std::string line = language == Language::Arabic ? "الإجابة الدقيقة: " : "Exact answer: ";
    for (std::size_t i = 0; i < forms.size(); ++i) {
      if (i > 0) line += language == Language::Arabic ? "، " : ", ";
      line += language == Language::Arabic ? WriteDigits(ShownExactForm(forms[i]), eastern)
                                           : std::string(forms[i]);
    }
    return line + '\n';
  };
  const auto lines = [&steps, &exact_line](Language language) {
    std::string text;
    for (const Step& step : steps.list) {
      switch (step.kind) {
        case StepKind::Equation:
        case StepKind::SolutionSet:
        case StepKind::NothingToConvert:
        case StepKind::Converted:
        case StepKind::Error:
          text += Sentence(step, language, steps.eastern_digits);
          text += '\n';
          break;
        default:
          break;
      }
    }
    return text + exact_line(language);
  };
  if (steps.list.empty()) return {};
  return lines(Language::Arabic) + '\n' + lines(Language::English);
}

// Placeholders until the notations are written: the language's own.
std::vector<FormattedStep> FormatEachStep(const Steps& steps, const Writing& writing) {
  return FormatEachStep(steps, writing.language);
}
std::string FormatSteps(const Steps& steps, const Writing& writing) {
  return FormatSteps(steps, writing.language);
}

}  // namespace plandrix
