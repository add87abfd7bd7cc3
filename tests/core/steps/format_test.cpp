/*
 * Checks how recorded steps become sentences and copied text in Arabic and English. Real presses
 * of the solvers and converters supply the Steps, which also carry whether the boxes were typed in
 * Eastern digits. The formatter then turns them into single sentences, a list with statuses, or
 * one block of text, and the tests compare these views with each other. The Arabic checks depend
 * on invisible isolate characters, so helpers here either strip the isolated runs or show them as
 * visible marks.
 */
#include "steps/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"
#include "support/marks.h"
#include "support/solved.h"

namespace plandrix {
namespace {

// U+2066 opens a left-to-right isolate and U+2069 closes it. Each takes three bytes in UTF-8, so
// scans must step by size() and not by one.
constexpr std::string_view kIsolate = "\u2066";
constexpr std::string_view kEnd = "\u2069";

// One press of every panel, typed with Western or with Eastern digits.
std::vector<Steps> EveryPanel(bool eastern) {
  // Both branches must list the same presses in the same order, because the Eastern test pairs the
  // two results by index. A press added to one branch has to be added to the other.
  std::vector<Steps> all;
  if (eastern) {
    all.push_back(Solve(PanelId::Absolute, {"١", "١", "١", "٢", "٠"}).steps);
    all.push_back(Solve(PanelId::Absolute, {"١", "١", "-٢", "١", "-٢"}).steps);  // a half-line
    all.push_back(Solve(PanelId::Absolute, {"١", "٠", "٣", "٠", "٣"}).steps);    // b = 0, every x
    all.push_back(Solve(PanelId::Absolute, {"١", "٠", "-٣", "٠", "٥"}).steps);   // b = 0, no x
    all.push_back(Solve(PanelId::Exponential, {"٢", "٣", "-١", "٥", "٤", "١", "٢", "١٠"}).steps);
    all.push_back(Solve(PanelId::Exponential, {"-٨", "-٣", "-٢", "٢", "-٨", "-٢", "١", "٢"}).steps);
    all.push_back(Solve(PanelId::Logarithmic, {"١", "٠", "١", "٢", "٢", "", "٢", "٨"}).steps);
  } else {
    all.push_back(Solve(PanelId::Absolute, {"1", "1", "1", "2", "0"}).steps);
    all.push_back(Solve(PanelId::Absolute, {"1", "1", "-2", "1", "-2"}).steps);
    all.push_back(Solve(PanelId::Absolute, {"1", "0", "3", "0", "3"}).steps);
    all.push_back(Solve(PanelId::Absolute, {"1", "0", "-3", "0", "5"}).steps);
    all.push_back(Solve(PanelId::Exponential, {"2", "3", "-1", "5", "4", "1", "2", "10"}).steps);
    all.push_back(Solve(PanelId::Exponential, {"-8", "-3", "-2", "2", "-8", "-2", "1", "2"}).steps);
    all.push_back(Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"}).steps);
  }
  const char* decimals[][2] = {{"0.833333333333333", "٠٫٨٣٣٣٣٣٣٣٣٣٣٣٣٣٣"}, {"3.14159", "٣٫١٤١٥٩"}};
  for (const auto& typed : decimals) {
    // A new Steps for each conversion keeps every press a separate entry with its own digit flag.
    Steps steps;
    ConvertDecimalToFraction(typed[eastern ? 1 : 0], steps);
    all.push_back(steps);
  }
  Steps steps;
  ConvertFractionToDecimal(eastern ? "-٣ ١/٣" : "-3 1/3", steps);
  all.push_back(steps);
  return all;
}

bool HasAsciiDigit(std::string_view text) {
  // Searching bytes is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or above,
  // so an Eastern digit cannot match.
  return text.find_first_of("0123456789") != std::string_view::npos;
}

// The text outside the isolates, which reads right to left; fails on an
// isolate that is not closed before the next one opens.
std::string OutsideIsolates(std::string_view sentence) {
  std::string outside;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = sentence.find(kIsolate, at);
    const std::size_t close = sentence.find(kEnd, at);
    // With no isolate left to open, a remaining end mark would be a stray one. The rest of the
    // sentence is all outside.
    if (open == std::string_view::npos) {
      EXPECT_EQ(close, std::string_view::npos) << sentence;
      outside += sentence.substr(at);
      return outside;
    }
    EXPECT_LT(open, close) << sentence;
    // When this is the last isolate, next is npos, the largest value, so the comparison below
    // still holds for a proper close.
    const std::size_t next = sentence.find(kIsolate, open + kIsolate.size());
    EXPECT_TRUE(close != std::string_view::npos && close < next) << sentence;
    // EXPECT does not stop the function. Without this return, adding the mark's size to npos would
    // wrap round and send the scan back to the start.
    if (close == std::string_view::npos) return outside;
    outside += sentence.substr(at, open - at);
    at = close + kEnd.size();
  }
}

TEST(ArabicSentences, IsolateEveryNumberAndWriteSeenForX) {
  for (const Steps& steps : EveryPanel(false)) {
    ASSERT_FALSE(steps.eastern_digits);
    for (const Step& step : steps.list) {
      const std::string sentence = ArabicSentence(step, false);
      SCOPED_TRACE(sentence);
      // An empty sentence would pass each of the checks below, so it has to be ruled out first.
      ASSERT_FALSE(sentence.empty());
      // Every number and Latin name of a formula is inside an isolate.
      const std::string outside = OutsideIsolates(sentence);
      EXPECT_FALSE(HasAsciiDigit(outside)) << outside;
      EXPECT_EQ(outside.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                std::string::npos)
          << outside;
      // Stricter than the check above: other Latin names may stand inside an isolate, but the
      // unknown must be written as س everywhere, so x may not appear even there.
      EXPECT_EQ(sentence.find('x'), std::string::npos);
      EXPECT_FALSE(HasEasternDigits(sentence));
    }
  }
}

TEST(ArabicSentences, ShowEasternDigitsWhenThePressWasTypedInThem) {
  const std::vector<Steps> western = EveryPanel(false);
  const std::vector<Steps> eastern = EveryPanel(true);
  ASSERT_EQ(western.size(), eastern.size());
  for (std::size_t i = 0; i < eastern.size(); ++i) {
    // The flag comes from the typed boxes and is what makes the formatter choose Eastern digits.
    ASSERT_TRUE(eastern[i].eastern_digits);
    // Eastern digits are the same press: the same steps with the same values.
    ASSERT_EQ(eastern[i].list.size(), western[i].list.size());
    const std::vector<FormattedStep> shown = FormatEachStep(eastern[i], Language::Arabic);
    const std::vector<FormattedStep> english = FormatEachStep(eastern[i], Language::English);
    for (std::size_t k = 0; k < shown.size(); ++k) {
      // The recorded parts are the same for both scripts; Eastern digits appear only when the
      // Arabic sentence is written.
      EXPECT_EQ(eastern[i].list[k].parts, western[i].list[k].parts);
      SCOPED_TRACE(shown[k].text);
      EXPECT_FALSE(HasAsciiDigit(shown[k].text));
      // A step without numbers has no digits to show. The English sentence of the same step tells
      // whether there was a number to write.
      EXPECT_TRUE(HasEasternDigits(shown[k].text) || !HasAsciiDigit(english[k].text));
      // English keeps the digits that the boxes show.
      EXPECT_FALSE(HasEasternDigits(english[k].text)) << english[k].text;
      EXPECT_EQ(english[k].text.find(kIsolate), std::string::npos);
    }
  }
}

TEST(ArabicSentences, WriteTheDecimalPointAsTheArabicSeparator) {
  // The boxes give |2x − 3| = 5. The second step finds where the inside is zero, 2x = 3 or x =
  // 1.5, and splits the cases there, so one sentence holds a decimal, whole numbers and several
  // signs.
  const Outcome s = Solve(PanelId::Absolute, {"١", "٢", "-٣", "٠", "٥"});
  // The formulas run right to left with the sentence; only the numbers are
  // isolated (⟨ ⟩), and the blanks inside a formula do not break (␣).
  EXPECT_EQ(Marked(ArabicSentence(s.steps.list[1], true)),
            "⟨٢⟩س␣−␣⟨٣⟩␣=␣⟨٠⟩ عند س␣=␣⟨١٫٥⟩، فنفصل حالتين: الحالة الأولى س␣>␣⟨١٫٥⟩ وفيها "
            "⟨٢⟩س␣−␣⟨٣⟩␣>␣⟨٠⟩، والحالة الثانية س␣≤␣⟨١٫٥⟩ وفيها ⟨٢⟩س␣−␣⟨٣⟩␣≤␣⟨٠⟩");
}

TEST(FormattedSteps, CarryTheStatusForColouring) {
  // The press is |x + 1| = 2x. The case x > -1 gives x = 1, which fits and is kept; the other
  // gives x = -1/3, which is not at or below -1 and is rejected.
  const Outcome s = Solve(PanelId::Absolute, {"1", "1", "1", "2", "0"});
  std::vector<StepStatus> judged;
  for (const FormattedStep& step : FormatEachStep(s.steps, Language::Arabic)) {
    if (step.kind == StepKind::CaseRoot) {
      judged.push_back(step.status);
    } else {
      EXPECT_EQ(step.status, StepStatus::Plain) << step.text;
    }
  }
  EXPECT_EQ(judged, (std::vector<StepStatus>{StepStatus::Kept, StepStatus::Rejected}));
  EXPECT_EQ(StatusOf({StepKind::Error, {"خطأ", "Error"}}), StepStatus::Error);
}

TEST(FormattedSteps, CopyAsOneLinePerStep) {
  const Outcome s = Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"});
  for (Language language : {Language::Arabic, Language::English}) {
    std::string want;
    // Each line ends with a newline, the last one included, so an empty list must give an empty
    // text.
    for (const FormattedStep& step : FormatEachStep(s.steps, language)) want += step.text + "\n";
    EXPECT_EQ(FormatSteps(s.steps, language), want);
  }
  EXPECT_EQ(FormatSteps({}, Language::English), "");
  // An error step holds its message in both languages, Arabic first, and each sentence function
  // picks its own.
  const Step error{StepKind::Error, {"خطأ: قسمة على صفر", "Error: Division by zero"}};
  EXPECT_EQ(EnglishSentence(error), "Error: Division by zero");
  EXPECT_EQ(ArabicSentence(error, true), "خطأ: قسمة على صفر");
}

// Copying the results takes what was asked and what was answered, Arabic
// first, and leaves out how.
TEST(ResultsText, HoldsTheEquationAndTheAnswerInBothLanguages) {
  // 2x − 3 is 5 at x = 4 and -5 at x = -1. The outcome is not const because its steps are cut down
  // further on.
  Outcome s = Solve(PanelId::Absolute, {"1", "2", "-3", "0", "5"});
  const std::string text = ResultsText(s.steps);
  // The first newline ends the last Arabic line and the second makes the blank line. Adding 2
  // skips both to reach the English half; adding 1 keeps the newline that belongs to the Arabic
  // half.
  const std::size_t blank = text.find("\n\n");
  ASSERT_NE(blank, std::string::npos) << text;
  EXPECT_EQ(text.substr(blank + 2), "The equation: |2x − 3| = 5\nThe solution set: {4, -1}\n");
  const std::string arabic = text.substr(0, blank + 1);
  EXPECT_EQ(arabic, Sentence(s.steps.list.front(), Language::Arabic, false) + "\n" +
                        Sentence(s.steps.list.back(), Language::Arabic, false) + "\n");
  EXPECT_EQ(arabic.find("Check"), std::string::npos);

  Steps converted;
  ConvertDecimalToFraction("0.75", converted);
  EXPECT_TRUE(ResultsText(converted).ends_with("\nSo 0.75 = 3/4\n")) << ResultsText(converted);

  // A failed press: its equation and the error that ended it.
  s.steps.list.resize(1);
  s.steps.Add(StepKind::Error, {"خطأ: قسمة على صفر", "Error: Division by zero"});
  EXPECT_TRUE(
      ResultsText(s.steps).ends_with("The equation: |2x − 3| = 5\nError: Division by zero\n"))
      << ResultsText(s.steps);
  EXPECT_EQ(ResultsText({}), "");
}

// The copy carries each answer's exact form where it says more than its
// digits, after each language's lines.
TEST(ResultsText, CarriesTheExactFormsOfTheAnswers) {
  // The root shown solves x² + x − 3 = 0: the discriminant is 1 + 12 = 13, which is no perfect
  // square, so the decimal digits cannot say all that the exact form does.
  const Outcome s = Solve(PanelId::Logarithmic, {"1", "0", "1", "1", "10", "", "10", "3"});
  const std::vector<ExactAnswer> answers = {{s.answer[0], s.answer.Exact(0)},
                                            {s.answer[1], s.answer.Exact(1)}};
  const std::string text = ResultsText(s.steps, answers);
  EXPECT_TRUE(text.ends_with("\nExact answer: (-1 + sqrt(13))/2\n")) << text;
  // Arabic writes the root sign where English writes sqrt. The two newlines show that the exact
  // form closes the Arabic half, just before the blank line.
  EXPECT_NE(text.find("الإجابة الدقيقة: (-1 + √13)/2\n\n"), std::string::npos) << text;
  // Whole roots and half-lines say nothing more.
  const Outcome whole = Solve(PanelId::Absolute, {"1", "1", "-2", "1", "-2"});
  // Passing the answers must change nothing here: the text has to equal the one made from the
  // steps alone.
  EXPECT_EQ(ResultsText(whole.steps, {{whole.answer[0], whole.answer.Exact(0)},
                                      {whole.answer[1], whole.answer.Exact(1)}}),
            ResultsText(whole.steps));
}

}  // namespace
}  // namespace plandrix
