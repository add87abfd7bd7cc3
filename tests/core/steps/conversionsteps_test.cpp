// The steps the two conversions record as they build txtBottom's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "steps/format.h"
#include "steps/recurring.h"
#include "steps/step.h"
#include "support/raised.h"

namespace plandrix {
namespace {

// The parts are compared as raw strings in this order, so swapping two of them fails, as does
// writing an ASCII hyphen for the "−" of a subtraction.
struct Expected {
  StepKind kind;
  std::vector<std::string> parts;
};

// The plain function pointer lets one table type serve both converters. The steps are listed in
// the order the converter must record them.
struct Converted {
  const char* typed;
  std::string (*convert)(std::string_view, Steps&);
  const char* result;
  std::vector<Expected> steps;
};

// Runs one conversion and compares its result, then its steps one by one. The trace prints the
// recorded steps as English sentences when a check below it fails, so a mismatch can be read
// without a debugger.
void ExpectSteps(const Converted& c) {
  Steps steps;
  EXPECT_EQ(c.convert(c.typed, steps), c.result);
  SCOPED_TRACE(FormatSteps(steps, Language::English));
  // Must be an ASSERT: the loop indexes both lists by the expected count, and a shorter recorded
  // list would be read past its end. It leaves only this helper, so the caller's remaining cases
  // still run.
  ASSERT_EQ(steps.list.size(), c.steps.size());
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    EXPECT_EQ(steps.list[i].kind, c.steps[i].kind) << i;
    EXPECT_EQ(steps.list[i].parts, c.steps[i].parts) << i;
  }
}

TEST(DecimalToFractionSteps, FindTheGroupRemoveItAndReduce) {
  // For 0.8(3), 100x is 83.(3) and 10x is 8.(3); subtracting cancels the tail and leaves 90x = 75,
  // then dividing by 15 gives 5/6. The steps work on the fractional digits alone: 3.14159 records
  // 14159, and the 3 returns only in the result. Reduce is recorded even when the divisor is 1.
  const Converted cases[] = {
      {"0.333",
       ConvertDecimalToFraction,
       "1/3",
       {{StepKind::RecurringGroup, {"333", "", "3"}},
        {StepKind::RemoveGroup, {"0.(3)", "10x − x = 3", "9x = 3", "3/9"}},
        {StepKind::Reduce, {"3", "9", "3", "1/3"}},
        {StepKind::Converted, {"0.333", "1/3"}}}},
      {"3.14159",
       ConvertDecimalToFraction,
       "3    14159/100000",
       {{StepKind::ExactDecimal, {"14159"}},
        {StepKind::ExactFraction, {"0.14159", "14159/100000"}},
        {StepKind::Reduce, {"14159", "100000", "1", "14159/100000"}},
        {StepKind::Converted, {"3.14159", "3    14159/100000"}}}},
      {"0.833333333333333",
       ConvertDecimalToFraction,
       "5/6",
       {{StepKind::RecurringGroup, {"833333333333333", "8", "3"}},
        {StepKind::RemoveGroup, {"0.8(3)", "100x − 10x = 83 − 8", "90x = 75", "75/90"}},
        {StepKind::Reduce, {"75", "90", "15", "5/6"}},
        {StepKind::Converted, {"0.833333333333333", "5/6"}}}},
      {"0.12121212",
       ConvertDecimalToFraction,
       "4/33",
       {{StepKind::RecurringGroup, {"12121212", "", "12"}},
        {StepKind::RemoveGroup, {"0.(12)", "100x − x = 12", "99x = 12", "12/99"}},
        {StepKind::Reduce, {"12", "99", "3", "4/33"}},
        {StepKind::Converted, {"0.12121212", "4/33"}}}},
      // Trailing zeros are no group: 0.2500 is 25/100.
      {" ٠٫٢٥٠٠ ",
       ConvertDecimalToFraction,
       "1/4",
       {{StepKind::ExactDecimal, {"2500"}},
        {StepKind::ExactFraction, {"0.25", "25/100"}},
        {StepKind::Reduce, {"25", "100", "25", "1/4"}},
        {StepKind::Converted, {"0.2500", "1/4"}}}},
      {"3", ConvertDecimalToFraction, "", {{StepKind::NothingToConvert, {"3"}}}},
  };
  for (const Converted& c : cases) {
    SCOPED_TRACE(c.typed);
    ExpectSteps(c);
  }
}

TEST(FractionToDecimalSteps, ShowTheWholePartTheDivisionAndTheSign) {
  // 2 3/4 becomes 2·4 + 3 = 11, and 11 ÷ 4 = 2.75. A negative whole part sets its sign aside
  // first: -3 1/2 is worked as 7 ÷ 2 = 3.5 and the minus returns in the result. With no whole part
  // typed, "0" is recorded and the Improper step is left out. RecurringRoot comes after Converted,
  // since it comments on the finished decimal.
  const Converted cases[] = {
      {"2 3/4",
       ConvertFractionToDecimal,
       "2.75",
       {{StepKind::WholePart, {"2"}},
        {StepKind::Improper, {"2", "3", "4", "11"}},
        {StepKind::Division, {"11", "4", "2.75"}},
        {StepKind::Converted, {"2 3/4", "2.75"}}}},
      {"-3 1/2",
       ConvertFractionToDecimal,
       "-3.5",
       {{StepKind::WholePart, {"-3"}},
        {StepKind::SignRule, {"-3", "3", "1", "2"}},
        {StepKind::Improper, {"3", "1", "2", "7"}},
        {StepKind::Division, {"7", "2", "3.5"}},
        {StepKind::Converted, {"-3 1/2", "-3.5"}}}},
      {"1/3",
       ConvertFractionToDecimal,
       "0.333333333333333",
       {{StepKind::WholePart, {"0"}},
        {StepKind::Division, {"1", "3", "0.333333333333333"}},
        {StepKind::Converted, {"1/3", "0.333333333333333"}},
        {StepKind::RecurringRoot, {"0.333333333333333", "0.(3)", "1/3"}}}},
      {"1/7",
       ConvertFractionToDecimal,
       "0.142857142857143",
       {{StepKind::WholePart, {"0"}},
        {StepKind::Division, {"1", "7", "0.142857142857143"}},
        {StepKind::Converted, {"1/7", "0.142857142857143"}},
        {StepKind::RecurringRoot, {"0.142857142857143", "0.(142857)", "1/7"}}}},
      {"3.5", ConvertFractionToDecimal, "", {{StepKind::NothingToConvert, {"3.5"}}}},
  };
  for (const Converted& c : cases) {
    SCOPED_TRACE(c.typed);
    ExpectSteps(c);
  }
}

TEST(FractionToDecimalSteps, AZeroDenominatorStopsAfterTheWholePart) {
  Steps steps;
  // The list belongs to the test and is passed by reference, so what was recorded before the error
  // is still there to inspect afterwards.
  ExpectRaised(RaisedBy([&] { ConvertFractionToDecimal("2 1/0", steps); }),
               ErrorKind::DivisionByZero, "txtTop");
  ASSERT_EQ(steps.list.size(), 1u);
  EXPECT_EQ(steps.list[0].parts, std::vector<std::string>{"2"});
}

// A step that shows the typed text quotes it as a message does: cut short,
// its unseen characters by code point, in either language.
TEST(ConversionSteps, ATypedTextIsQuotedAsAMessageQuotesIt) {
  // Far longer than the 400 bytes allowed for a sentence below, so the case can pass only if the
  // quote is cut.
  const std::string huge(50000, '7');
  const struct {
    const char* what;
    Step step;
    const char* shows;  // what the sentence must hold
  } cases[] = {
      {"a huge text, nothing to convert", {StepKind::NothingToConvert, {huge}}, "…"},
      {"a huge text converted", {StepKind::Converted, {huge, huge}}, "…"},
      {"a right-to-left mark", {StepKind::NothingToConvert, {"3\u200F"}}, "3U+200F"},
      {"an escape", {StepKind::Converted, {"0.5\x1b[31m", "1/2"}}, "0.5U+001B[31m"},
  };
  for (const auto& c : cases) {
    for (const Language language : {Language::English, Language::Arabic}) {
      const std::string sentence = Sentence(c.step, language, false);
      EXPECT_LT(sentence.size(), 400u) << c.what;
      EXPECT_NE(sentence.find(c.shows), std::string::npos) << c.what << ": " << sentence;
      // Looks for the digit and the mark together, so this check concerns the typed text rather
      // than a mark elsewhere in the sentence.
      EXPECT_EQ(sentence.find("3\u200F"), std::string::npos) << c.what;
      EXPECT_EQ(sentence.find('\x1b'), std::string::npos) << c.what;
    }
  }
  // Through the converter: its step for a huge box ends the quote with "…".
  Steps steps;
  // A run of digits with no fractional part has nothing to convert, hence the empty result and the
  // single step.
  EXPECT_EQ(ConvertDecimalToFraction(huge, steps), "");
  ASSERT_EQ(steps.list.size(), 1u);
  const std::string sentence = Sentence(steps.list[0], Language::English, false);
  EXPECT_LT(sentence.size(), 400u);
  EXPECT_NE(sentence.find(std::string(40, '7') + "…"), std::string::npos) << sentence;
}

TEST(RecurringRoot, OnlyAFullFifteenDigitTextIsTakenForARecurringOne) {
  struct Shown {
    const char* text;
    const char* bar;  // "" when no step is added
    const char* fraction;
  };
  // Fifteen digits are needed but not enough: 3.00000000000001 has them and shows no group. A zero
  // before the point does not count, and the last digit may be rounded, as in -2.66666666666667.
  // An exponent moves the group: 3.33333333333333E-05 is 0.0000(3), or 1/30000.
  const Shown cases[] = {
      {"0.333333333333333", "0.(3)", "1/3"},
      {"-2.66666666666667", "-2.(6)", "-8/3"},
      {"3.33333333333333E-05", "0.0000(3)", "1/30000"},
      {"1.11", "", ""},              // exactly what it shows
      {"0.33333333333333", "", ""},  // 14 digits: exact, however recurring it looks
      {"0.25", "", ""},
      {"3.00000000000001", "", ""},
      {"4", "", ""},
  };
  for (const Shown& c : cases) {
    Steps steps;
    AddRecurring(steps, c.text);
    // An empty bar marks a text that must add nothing; the list is then empty, so the case ends
    // before its first element is read.
    if (*c.bar == '\0') {
      EXPECT_TRUE(steps.list.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(steps.list.size(), 1u) << c.text;
    EXPECT_EQ(steps.list[0].parts, (std::vector<std::string>{c.text, c.bar, c.fraction}));
  }
}

}  // namespace
}  // namespace plandrix
