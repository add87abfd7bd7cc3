// The window in each language and notation: the decimal comma read in every
// box a press reads and written in everything the window writes, refused
// where the notation writes the point, and the language's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "i18n/translate.h"
#include "numtext/decimalmark.h"
#include "shell/frmplandrix.h"
#include "shell/texts.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

namespace plandrix {
namespace {

// What the window told its front end.
struct Told : ModelObserver {
  std::vector<Label> captions;
  std::vector<Box> boxes;
  std::optional<Box> mend;
  int tools = 0;
  void CaptionChanged(Label label) override { captions.push_back(label); }
  void BoxChanged(Box box) override { boxes.push_back(box); }
  void ErrorDismissed(Box box) override { mend = box; }
  void ToolsChanged() override { ++tools; }
};

using Typed = std::vector<std::pair<Box, std::string>>;

// One press of a panel: what it types, the family it plots with (mnuFunc's
// index, 0 for a solving or converting button) and the button.
struct Press {
  const char* name;
  Typed typed;
  Control button;
  int family = 0;
};

// The texts with their decimal commas as points.
Typed WithPoints(Typed typed) {
  for (auto& [box, text] : typed) {
    for (std::size_t at = 0; (at = text.find(',')) != std::string::npos;) text[at] = '.';
    for (std::size_t at; (at = text.find("،")) != std::string::npos;) {
      text = text.substr(0, at) + "." + text.substr(at + std::string_view("،").size());
    }
  }
  return typed;
}

class Notations : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Raise(Control::frmPlandrix, Event::Load);
    window.SetObserver(&told);
    platform.calls.clear();
  }
  void Choose(Notation notation) {
    window.Raise(Control::mnuNotation, Event::Click, static_cast<int>(notation));
  }
  void Choose(Language language) {
    window.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(language));
  }
  void Run(const Press& press, const Typed& typed) {
    if (press.family != 0) window.Raise(Control::mnuFunc, Event::Click, press.family);
    for (const auto& [box, text] : typed) window.SetText(box, text);
    window.Raise(press.button, Event::Click);
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> texts;
    for (const Box box : {Box::Text6, Box::Text7, Box::Text28, Box::Text37, Box::txtBottom}) {
      texts.push_back(window.Text(box));
    }
    return texts;
  }

  FakePlatform platform;
  frmPlandrix window{platform};
  Told told;
};

// Every panel, each with a decimal comma in boxes its press reads: the
// absolute value's c is read leniently by its plot, the rational family's
// boxes in an order of their own.
const Press kPresses[] = {
    {"absolute value",
     {{Box::Text1, "1"},
      {Box::Text2, "2,5"},
      {Box::Text3, "-1"},
      {Box::Text4, "0"},
      {Box::Text5, "4"}},
     Control::Command1},
    {"exponential",
     {{Box::Text20, "2,5"},
      {Box::Text21, "1"},
      {Box::Text22, "0"},
      {Box::Text23, "0،5"},
      {Box::Text24, "5"},
      {Box::Text25, "0"},
      {Box::Text26, "1"},
      {Box::Text27, "1"}},
     Control::Command5},
    {"logarithmic",
     {{Box::Text29, "1"},
      {Box::Text30, "0,5"},
      {Box::Text31, "1"},
      {Box::Text32, "0"},
      {Box::Text33, "2"},
      {Box::Text34, ""},
      {Box::Text35, "2"},
      {Box::Text36, "1,5"}},
     Control::Command6},
    {"decimal to fraction", {{Box::txtTop, "0,75"}}, Control::cmdDecimal},
    {"recurring to fraction", {{Box::txtTop, "-0,272727272727273"}}, Control::cmdDecimal},
    {"fraction to decimal", {{Box::txtTop, "1 1,5/2"}}, Control::cmdFraction},
    {"quadratic plot",
     {{Box::Text8, "0,5"},
      {Box::Text9, "1"},
      {Box::Text10, "-1,5"},
      {Box::Text11, "0"},
      {Box::Text12, "0"},
      {Box::Text13, "2"}},
     Control::Command4,
     1},
    {"rational plot",
     {{Box::Text14, "0,5"},
      {Box::Text15, "2"},
      {Box::Text16, "-1,5"},
      {Box::Text17, "0"},
      {Box::Text18, "0"},
      {Box::Text19, "-1"}},
     Control::Command4,
     5},
    {"absolute-value plot",
     {{Box::Text1, "1"},
      {Box::Text2, "2"},
      {Box::Text3, ",5"},
      {Box::Text4, "0"},
      {Box::Text5, "2,5"}},
     Control::Command4,
     12},
};

// The Maghreb's comma reads as the International's point: the same answer,
// written with the comma, and the same curve.
TEST(NotationsOfTheWindow, EveryPanelReadsTheMaghrebsComma) {
  // The same press on two windows, one for each notation.
  const auto pressed = [](const Press& press, Notation notation, const Typed& typed,
                          FakePlatform& platform, frmPlandrix& window) {
    window.Raise(Control::mnuNotation, Event::Click, static_cast<int>(notation));
    if (press.family != 0) window.Raise(Control::mnuFunc, Event::Click, press.family);
    for (const auto& [box, text] : typed) window.SetText(box, text);
    window.Raise(press.button, Event::Click);
    ASSERT_EQ(platform.errors, 0) << platform.last_error;
  };
  for (const Press& press : kPresses) {
    SCOPED_TRACE(press.name);
    FakePlatform point_platform, comma_platform;
    frmPlandrix point{point_platform}, comma{comma_platform};
    pressed(press, Notation::International, WithPoints(press.typed), point_platform, point);
    pressed(press, Notation::Maghreb, press.typed, comma_platform, comma);
    bool answered = false;
    for (const Box box : {Box::Text6, Box::Text7, Box::Text28, Box::Text37, Box::txtBottom}) {
      EXPECT_EQ(comma.Text(box), InNotation(point.Text(box), Notation::Maghreb)) << BoxName(box);
      answered |= !comma.Text(box).empty();
    }
    if (press.family == 0) {
      EXPECT_TRUE(answered);
      continue;
    }
    ASSERT_TRUE(comma.plotted() && point.plotted());
    EXPECT_EQ(comma.plotted()->exact.a, point.plotted()->exact.a);
    EXPECT_EQ(comma.plotted()->exact.c, point.plotted()->exact.c);
    EXPECT_EQ(comma.plotted()->exact.e, point.plotted()->exact.e);
    EXPECT_EQ(comma.canvas().points(), point.canvas().points());
    EXPECT_FALSE(comma.canvas().points().empty());
    EXPECT_EQ(comma.marks(), point.marks());
  }
}

TEST_F(Notations, TheMaghrebWritesWithTheComma) {
  Choose(Notation::Maghreb);
  Run(kPresses[0], kPresses[0].typed);
  EXPECT_EQ(window.Text(Box::Text7), "-1,2");
  Run(kPresses[3], kPresses[3].typed);
  EXPECT_EQ(window.Text(Box::txtBottom), "3/4");
  Run(kPresses[5], kPresses[5].typed);
  EXPECT_EQ(window.Text(Box::txtBottom), "1,75");
  // Eastern Arabic digits keep their own separator.
  window.Raise(Control::mnuDigits, Event::Click, static_cast<int>(DigitStyle::Eastern));
  Run(kPresses[5], kPresses[5].typed);
  EXPECT_EQ(window.Text(Box::txtBottom), "١٫٧٥");
}

// A pupil copies a result the Maghreb wrote into a box of another panel.
TEST_F(Notations, AResultWrittenWithTheCommaReadsBack) {
  Choose(Notation::Maghreb);
  for (const DigitStyle digits : {DigitStyle::Western, DigitStyle::Eastern}) {
    window.Raise(Control::mnuDigits, Event::Click, static_cast<int>(digits));
    Run(kPresses[0], kPresses[0].typed);
    ASSERT_EQ(platform.errors, 0) << platform.last_error;
    window.SetText(Box::txtTop, std::string(window.Text(Box::Text7)));
    window.Raise(Control::cmdDecimal, Event::Click);
    ASSERT_EQ(platform.errors, 0) << platform.last_error;
    EXPECT_EQ(window.Text(Box::txtBottom),
              digits == DigitStyle::Western ? "-1    1/5" : "-١    ١/٥");
  }
}

// The notations of the point refuse the comma in every panel, naming the
// first box read that holds one, and write nothing.
TEST_F(Notations, ThePointsNotationsRefuseTheCommaNamingTheBox) {
  const Box first_comma[] = {Box::Text2,  Box::Text20, Box::Text30, Box::txtTop, Box::txtTop,
                             Box::txtTop, Box::Text8,  Box::Text16, Box::Text3};
  static_assert(std::size(first_comma) == std::size(kPresses));
  for (const Notation notation : {Notation::Mashriq, Notation::International}) {
    for (std::size_t i = 0; i < std::size(kPresses); ++i) {
      const Press& press = kPresses[i];
      SCOPED_TRACE(std::string(press.name) + " in " + std::string(NotationName(notation)));
      window.Raise(Control::Command2, Event::Click);  // no answer left from before
      window.SetText(Box::txtBottom, "");
      Choose(notation);
      platform.errors = 0;
      told.mend.reset();
      Run(press, press.typed);
      ASSERT_EQ(platform.errors, 1);
      EXPECT_EQ(platform.calls.back(), "error: not-a-number");
      EXPECT_EQ(told.mend, first_comma[i]);
      EXPECT_NE(platform.last_error.find("(" + std::string(BoxName(first_comma[i])) + ")"),
                std::string::npos)
          << platform.last_error;
      EXPECT_NE(
          platform.last_error.find("the decimal mark in this notation is the point: write 2.5, "
                                   "not 2,5"),
          std::string::npos)
          << platform.last_error;
      for (const std::string& text : Results()) EXPECT_EQ(text, "");
      if (press.family != 0) {
        EXPECT_FALSE(window.plotted());
        EXPECT_TRUE(window.canvas().points().empty());
      } else {
        ASSERT_FALSE(window.steps().list.empty());
        EXPECT_EQ(window.steps().list.back().kind, StepKind::Error);
      }
    }
  }
}

TEST_F(Notations, TheValuesTableAndTheLabelsWriteTheComma) {
  Choose(Notation::Maghreb);
  Run(kPresses[6], kPresses[6].typed);  // y = 0,5·(x − 1,5)²
  ASSERT_TRUE(window.plotted());
  const std::vector<ValueRow> rows = window.ValuesTable(0.5);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[1].x, "-7,5");
  EXPECT_EQ(rows[1].value, "40,5");  // 0,5·(−9)²
  const Mark intercept{MarkKind::Intercept, 0, 1.125};
  EXPECT_EQ(window.MarkLabel(intercept), "(0 ; 1,125)");
  const std::optional<Traced> traced = window.TraceAt(2.5, 0);
  ASSERT_TRUE(traced);
  EXPECT_EQ(window.TraceLabel(*traced), "(2,5 ; 0,5)");
  Choose(Notation::International);
  EXPECT_EQ(window.ValuesTable(0.5)[1].x, "-7.5");
  EXPECT_EQ(window.TraceLabel(*traced), "(2.5, 0.5)");
}

// Where the function is undefined the table says so in the interface's
// language, and why.
TEST_F(Notations, TheValuesTableSaysUndefinedInTheLanguage) {
  Run(kPresses[7], WithPoints(kPresses[7].typed));  // 0.5 / (2x − 1.5): no value at 0.75
  const struct {
    Language language;
    std::string_view undefined, why;
  } cases[] = {
      {Language::Arabic, kUndefinedValue, "قسمة على صفر: صفر مرفوع لأس سالب"},
      {Language::English, "undefined", "division by zero: 0 to a negative power"},
      {Language::French, "non définie", "division par zéro\u00a0: 0 à une puissance négative"},
  };
  for (const auto& c : cases) {
    Choose(c.language);
    Choose(Notation::International);
    const std::vector<ValueRow> rows = window.ValuesTable(0.25);
    const auto pole = std::find_if(rows.begin(), rows.end(),
                                   [](const ValueRow& row) { return row.x == "0.75"; });
    ASSERT_NE(pole, rows.end());
    ASSERT_TRUE(pole->reason);
    EXPECT_EQ(pole->value, c.undefined);
    EXPECT_EQ(WhyUndefined(*pole->reason, c.language), c.why);
  }
}

// The result boxes follow the notation chosen after the press; a
// half-line's unknown is x where formulas read left to right.
TEST_F(Notations, ResultsAreWrittenAgainInTheNotationChosen) {
  const Typed half_line = {{Box::Text1, "1"},
                           {Box::Text2, "2"},
                           {Box::Text3, "-3"},
                           {Box::Text4, "2"},
                           {Box::Text5, "-3"}};
  Run(kPresses[0], half_line);
  EXPECT_EQ(window.Text(Box::Text6), "س > \u200E1.5");
  EXPECT_EQ(window.Text(Box::Text7), "1.5");
  told.boxes.clear();
  Choose(Notation::Maghreb);
  EXPECT_EQ(window.Text(Box::Text6), "x > \u200E1,5");
  EXPECT_EQ(window.Text(Box::Text7), "1,5");
  EXPECT_NE(std::find(told.boxes.begin(), told.boxes.end(), Box::Text7), told.boxes.end());
  Choose(Notation::International);
  EXPECT_EQ(window.Text(Box::Text6), "x > \u200E1.5");
  // A box typed into is the pupil's, and stays as typed.
  window.SetText(Box::Text7, "1.5");
  Choose(Notation::Maghreb);
  EXPECT_EQ(window.Text(Box::Text7), "1.5");
}

// |x| = |x| holds for every x: the box says so in the interface's language.
TEST_F(Notations, EveryNumberIsSaidInTheLanguage) {
  const Typed every = {{Box::Text1, "1"},
                       {Box::Text2, "0"},
                       {Box::Text3, "2"},
                       {Box::Text4, "0"},
                       {Box::Text5, "2"}};
  Run(kPresses[0], every);
  EXPECT_EQ(window.Text(Box::Text6), "كل الأعداد");
  Choose(Language::French);
  EXPECT_EQ(window.Text(Box::Text6), "tous les nombres");
  Choose(Language::English);
  EXPECT_EQ(window.Text(Box::Text6), "every number");
  EXPECT_EQ(window.Exact(Box::Text6), "all");
}

TEST_F(Notations, ChoosingALanguageBringsItsNotationAndSecondLine) {
  struct Case {
    Language language;
    Notation notation;
    std::optional<Language> second;
  };
  const Case cases[] = {
      {Language::French, Notation::Maghreb, std::nullopt},
      {Language::English, Notation::International, std::nullopt},
      {Language::Arabic, Notation::Mashriq, Language::English},
  };
  for (const Case& c : cases) {
    Choose(Notation::Maghreb == c.notation ? Notation::Mashriq : Notation::Maghreb);
    Choose(c.language);
    EXPECT_EQ(window.tools().language, c.language);
    EXPECT_EQ(window.tools().notation, c.notation);
    EXPECT_EQ(window.tools().second, c.second);
  }
  // A notation of its own keeps the language and the second line.
  Choose(Notation::Maghreb);
  EXPECT_EQ(window.tools().language, Language::Arabic);
  EXPECT_EQ(window.tools().notation, Notation::Maghreb);
  EXPECT_EQ(window.tools().second, Language::English);
  window.Raise(Control::mnuSecond, Event::Click, kLanguageCount);
  EXPECT_EQ(window.tools().second, std::nullopt);
  window.Raise(Control::mnuSecond, Event::Click, static_cast<int>(Language::French));
  EXPECT_EQ(window.tools().second, Language::French);
  EXPECT_EQ(window.tools().notation, Notation::Maghreb);
}

TEST_F(Notations, ARefusedIndexChangesNothing) {
  Choose(Language::French);
  const Tools before = window.tools();
  told.tools = 0;
  told.captions.clear();
  const std::pair<Control, int> refused[] = {
      {Control::mnuLanguage, kLanguageCount},   {Control::mnuLanguage, -1},
      {Control::mnuNotation, kNotationCount},   {Control::mnuNotation, -1},
      {Control::mnuSecond, kLanguageCount + 1}, {Control::mnuSecond, -1},
  };
  for (const auto& [control, index] : refused) {
    EXPECT_FALSE(window.Raise(control, Event::Click, index)) << ControlName(control) << index;
  }
  EXPECT_EQ(window.tools().language, before.language);
  EXPECT_EQ(window.tools().notation, before.notation);
  EXPECT_EQ(window.tools().second, before.second);
  EXPECT_EQ(told.tools, 0);
  EXPECT_TRUE(told.captions.empty());
}

// A mirrored sheet moves its graph to the other side: the same points under
// the mirrored mapping, positive x still to the right, and a start in a
// left-to-right notation begins with it.
TEST_F(Notations, TheGraphsMappingFollowsTheNotationsDirection) {
  struct Redrawn : ModelObserver {
    int plots = 0;
    void PlotChanged() override { ++plots; }
  } plots;
  window.SetObserver(&plots);
  for (const Notation notation :
       {Notation::International, Notation::Maghreb, Notation::Mashriq, Notation::Mashriq}) {
    SCOPED_TRACE(NotationName(notation));
    const UserScale before = window.canvas().scale();
    const int told_before = plots.plots;
    Choose(notation);
    const UserScale& now = window.canvas().scale();
    const UserScale expected = GraphScale(notation);
    EXPECT_EQ(now.left, expected.left);
    EXPECT_EQ(now.right, expected.right);
    EXPECT_LT(now.left, now.right);
    // Only a change of direction redraws.
    EXPECT_EQ(plots.plots - told_before, before.left == expected.left ? 0 : 1);
  }
  FakePlatform fresh_platform;
  frmPlandrix fresh(fresh_platform);
  fresh.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(Language::English));
  fresh.Raise(Control::frmPlandrix, Event::Load);
  EXPECT_EQ(fresh.canvas().scale().left, GraphScale(Notation::International).left);
}

// The banners keep the design's Arabic and show it in the interface's
// language, telling the front end of each when the language changes.
TEST_F(Notations, TheBannersFollowTheLanguage) {
  for (int i = 0; i < 45; ++i) window.Raise(Control::Timer3, Event::Tick);
  window.Raise(Control::Timer4, Event::Tick);
  std::vector<std::string> arabic;
  for (int i = 0; i < kLabelCount; ++i) arabic.push_back(window.Caption(static_cast<Label>(i)));
  EXPECT_EQ(window.Caption(Label::Label6), kBannerCaptions[1].second);
  for (const Language language : {Language::English, Language::French, Language::Arabic}) {
    told.captions.clear();
    Choose(language);
    std::vector<Label> each;
    for (int i = 0; i < kLabelCount; ++i) {
      const auto label = static_cast<Label>(i);
      each.push_back(label);
      EXPECT_EQ(window.Caption(label), Translate(arabic[static_cast<std::size_t>(i)], language))
          << LabelName(label);
    }
    EXPECT_EQ(told.captions, each);
  }
  EXPECT_EQ(window.Caption(Label::Label6), kBannerCaptions[1].second);
  // A caption the timer sets later is shown in the language too.
  Choose(Language::French);
  // Round to the counter's start, where Label4 shows its first caption.
  do {
    window.Raise(Control::Timer3, Event::Tick);
  } while (window.BannerCount() != 2);
  EXPECT_EQ(window.Caption(Label::Label4), Translate(kBannerCaptions[0].first, Language::French));
  // Choosing the language it has tells nothing of the captions.
  told.captions.clear();
  Choose(Language::French);
  EXPECT_TRUE(told.captions.empty());
}

TEST(WindowStartUp, ShowsLabel6sDesignTextInArabic) {
  FakePlatform platform;
  frmPlandrix window(platform);
  EXPECT_EQ(window.Caption(Label::Label6), kLabel6Design);
}

// The message box gives the interface's line, then the second line's.
TEST_F(Notations, AnErrorIsToldInTheInterfacesLanguageThenTheSecond) {
  const std::string arabic = "خطأ: قسمة على صفر";
  const std::string english = "Error: Division by zero";
  struct Case {
    Language language;
    std::optional<Language> second;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {Language::Arabic, Language::English, {arabic, english}},
      {Language::Arabic, std::nullopt, {arabic}},
      {Language::English, std::nullopt, {english}},
      {Language::English, Language::Arabic, {english, arabic}},
      {Language::English, Language::English, {english}},
  };
  for (const Case& c : cases) {
    Choose(c.language);
    window.Raise(Control::mnuSecond, Event::Click,
                 c.second ? static_cast<int>(*c.second) : kLanguageCount);
    window.SetText(Box::txtTop, "1/0");
    window.Raise(Control::cmdFraction, Event::Click);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end = 0; at <= platform.last_error.size(); at = end + 1) {
      end = platform.last_error.find('\n', at);
      if (end == std::string::npos) end = platform.last_error.size();
      lines.push_back(platform.last_error.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), c.lines.size()) << platform.last_error;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].starts_with(c.lines[i])) << lines[i];
    }
  }
}

}  // namespace
}  // namespace plandrix
