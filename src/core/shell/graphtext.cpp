/*
 * Turns a plotted graph into sentences of plain text. DescribeGraphLines asks DescribeGraph for
 * one language or two; DescribeGraph settles whether there is a function to name and which form of
 * its formula to use, and Describe sorts the window's marks by kind and joins the sentences.
 * Nothing is kept between calls: the window is read afresh, so the text reflects the marks as they
 * stand at the call.
 */
#include "shell/graphtext.h"

#include <string>
#include <string_view>
#include <vector>

#include "numtext/digits.h"
#include "numtext/numtext.h"
#include "panels/caption.h"
#include "plot/values.h"

namespace plandrix {
namespace {

// The description's words in one language.
struct GraphWords {
  // The three sets below fill these fields by position, and all are string_view, so swapped lines
  // would still compile and put the wrong words in a sentence.
  std::string_view nothing;  // nothing is plotted
  std::string_view roots;    // before the list of roots
  std::string_view no_roots;
  std::string_view intercept;  // before the intercept
  std::string_view no_intercept;
  std::string_view poles;  // before the list of vertical asymptotes
  std::string_view no_poles;
  std::string_view x_is;       // "x = " of an asymptote
  std::string_view separator;  // between the items of a list
  std::string_view stop;       // ends each sentence
};

constexpr GraphWords kArabic{
    "لا يوجد منحنى مرسوم",
    "الجذور: ",
    "لا جذور",
    "المقطع من محور الصادات: ",
    "لا يقطع محور الصادات",
    "خطوط التقارب الرأسية: ",
    "لا خطوط تقارب رأسية",
    "س = ",
    "، ",
    ". ",
};
constexpr GraphWords kEnglish{
    "Nothing is plotted",
    "Roots: ",
    "No roots",
    "y intercept: ",
    "Does not meet the y axis",
    "Vertical asymptotes: ",
    "No vertical asymptotes",
    "x = ",
    ", ",
    ". ",
};
// The no-break spaces keep a colon or semicolon on the same line as the word before it.
constexpr GraphWords kFrench{
    "Aucune courbe n’est tracée",
    "Racines\u00a0: ",
    "Aucune racine",
    "Ordonnée à l’origine\u00a0: ",
    "Ne coupe pas l’axe des ordonnées",
    "Asymptotes verticales\u00a0: ",
    "Aucune asymptote verticale",
    "x = ",
    "\u00a0; ",
    ". ",
};

const GraphWords& WordsOf(Language language) {
  return InLanguage(language, kArabic, kEnglish, kFrench);
}

std::string Describe(const frmPlandrix& window, const GraphWords& words,
                     const std::string& function) {
  // Digits follow the plot's own setting, not the language of the sentence, so both languages
  // write a pole with the same digits.
  const bool eastern = window.PlotWritesEastern();
  std::vector<std::string> roots, intercepts, poles;
  for (const Mark& mark : window.marks()) {
    switch (mark.kind) {
      case MarkKind::Root:
        roots.push_back(window.MarkLabel(mark));
        break;
      case MarkKind::Intercept:
        intercepts.push_back(window.MarkLabel(mark));
        break;
      case MarkKind::Pole:
        poles.push_back(std::string(words.x_is) + WriteDigits(ToShortText(mark.x, 6), eastern));
        break;
    }
  }
  // An empty list gives the "none" phrase alone, without the head, so no heading is left with
  // nothing after it.
  const auto list = [&words](std::string_view head, std::string_view none,
                             const std::vector<std::string>& items) {
    if (items.empty()) return std::string(none);
    std::string text(head);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text += words.separator;
      text += items[i];
    }
    return text;
  };
  // With roots labelled 1 and 2, an intercept labelled 2 and no poles, the English text after the
  // function reads ". Roots: 1, 2. y intercept: 2. No vertical asymptotes."
  std::string text = function;
  text += words.stop;
  text += list(words.roots, words.no_roots, roots);
  text += words.stop;
  text += list(words.intercept, words.no_intercept, intercepts);
  text += words.stop;
  text += list(words.poles, words.no_poles, poles);
  // Drops the blank that would trail the last sentence. substr counts bytes, so stop must begin
  // with a one-byte character, as ". " does.
  text += words.stop.substr(0, 1);
  return text;
}

}  // namespace

std::string DescribeGraph(const frmPlandrix& window, Language language) {
  const auto& plotted = window.plotted();
  // Empty both when nothing is plotted and when the plotted kind has no caption; either way the
  // answer is the "nothing" phrase, and the marks are not read.
  const std::optional<Bilingual> function =
      plotted ? FunctionCaption(plotted->kind, plotted->coefficients, window.PlotWritesEastern())
              : std::nullopt;
  const GraphWords& words = WordsOf(language);
  if (!function) return std::string(words.nothing);
  // The formula as the notation writes it: with س in an Arabic sentence of
  // the Mashriq, with x in any other.
  const bool arabic = language == Language::Arabic && window.tools().notation == Notation::Mashriq;
  return Describe(window, words, arabic ? function->arabic : function->english);
}

std::string DescribeGraphLines(const frmPlandrix& window) {
  const Tools& tools = window.tools();
  std::string lines = DescribeGraph(window, tools.language);
  if (tools.second && *tools.second != tools.language) {
    lines.append("\n").append(DescribeGraph(window, *tools.second));
  }
  return lines;
}

}  // namespace plandrix
