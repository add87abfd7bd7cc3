/*
 * Pins the wording of run errors in Arabic, English and French, from a single line to the message
 * box of a real press. Most cases build a RunError by hand, often through At, and compare the
 * whole line that DescribeError makes of its kind, boxes and message in a given language and
 * notation. ErrorLines is then checked as a joining of such lines. The last test goes through the
 * window, where one overflow has to show up both in the platform's error box and as the last step.
 */
#include "shell/errormessage.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"

namespace plandrix {
namespace {

constexpr auto kAr = Language::Arabic;
constexpr auto kEn = Language::English;
constexpr auto kFr = Language::French;

// The French name of the absolute-value panel, as its translation gives it.
#define FR_ABSOLUTE "l’équation à valeur absolue"
// A macro, so that it joins the string literals beside it. French puts this no-break space before
// a colon and inside its quotation marks, and the expected lines must hold it and not a plain
// space.
#define NBSP "\u00a0"

// Makes an overflow with boxes attached. The default message is about a quantity called q, which
// is why q stands in most of the expected lines.
RunError At(std::initializer_list<Box> boxes, Message message = {MessageId::TooLarge, {"q"}}) {
  RunError e(ErrorKind::Overflow, std::move(message));
  e.AtBoxes(boxes);
  return e;
}

struct Described {
  // Shared by the rows that show one error in several languages, so the test adds the language's
  // code when a row fails.
  const char* name;
  RunError error;
  Language language;
  // Chosen apart from the language, since it changes the line too: the Arabic row for Text20
  // writes the unknown as x because its notation runs from left to right.
  Notation notation;
  // The whole line, so a change to a headline, a panel's name or the punctuation shows up here.
  std::string line;
};

// The boxes an error names, by their symbols in their panel, in each
// language.
const Described kDescribed[] = {
    {"no box, no message", RunError(ErrorKind::DivisionByZero), kAr, Notation::Mashriq,
     "خطأ: قسمة على صفر"},
    {"no box, no message", RunError(ErrorKind::DivisionByZero), kEn, Notation::International,
     "Error: Division by zero"},
    {"no box, no message", RunError(ErrorKind::DivisionByZero), kFr, Notation::Maghreb,
     "Erreur" NBSP ": Division par zéro"},
    {"a message, no box",
     RunError(ErrorKind::InvalidArgument, {MessageId::NegativeDiscriminant, {"-3"}}), kFr,
     Notation::Maghreb,
     "Erreur" NBSP ": Valeur non permise" NBSP
     ": D = B² − 4·A·C vaut -3 et est inférieur à 0, donc l’équation n’a pas de racine réelle"},
    {"one box", At({Box::Text1}), kAr, Notation::Mashriq,
     "خطأ: تجاوز الحد — الخانة a في معادلة المقياس (Text1): q أكبر مما تتسع له الأعداد"},
    {"one box", At({Box::Text1}), kEn, Notation::International,
     "Error: Overflow — box a of the absolute-value equation (Text1): q is too large for a "
     "number"},
    {"one box", At({Box::Text1}), kFr, Notation::Maghreb,
     "Erreur" NBSP ": Dépassement de capacité — case a de " FR_ABSOLUTE " (Text1)" NBSP
     ": q est trop grand pour un nombre"},
    {"two boxes of a product", At({Box::Text2, Box::Text1}), kAr, Notation::Mashriq,
     "خطأ: تجاوز الحد — الخانتان b و a في معادلة المقياس (Text2، Text1): q أكبر مما تتسع له "
     "الأعداد"},
    {"two boxes of a product", At({Box::Text2, Box::Text1}), kEn, Notation::International,
     "Error: Overflow — boxes b and a of the absolute-value equation (Text2, Text1): q is too "
     "large for a number"},
    {"two boxes of a product", At({Box::Text2, Box::Text1}), kFr, Notation::Maghreb,
     "Erreur" NBSP ": Dépassement de capacité — cases b et a de " FR_ABSOLUTE " (Text2, Text1)" NBSP
     ": q est trop grand pour un nombre"},
    {"three boxes", At({Box::Text5, Box::Text3, Box::Text1}), kAr, Notation::Mashriq,
     "خطأ: تجاوز الحد — الخانات e و c و a في معادلة المقياس (Text5، Text3، Text1): q أكبر مما "
     "تتسع له الأعداد"},
    {"three boxes", At({Box::Text5, Box::Text3, Box::Text1}), kEn, Notation::International,
     "Error: Overflow — boxes e, c and a of the absolute-value equation (Text5, Text3, Text1): q "
     "is too large for a number"},
    {"three boxes", At({Box::Text5, Box::Text3, Box::Text1}), kFr, Notation::Maghreb,
     "Erreur" NBSP ": Dépassement de capacité — cases e, c et a de " FR_ABSOLUTE
     " (Text5, Text3, Text1)" NBSP ": q est trop grand pour un nombre"},
    {"boxes of two panels name the first", At({Box::Text1, Box::txtTop}), kEn,
     Notation::International,
     "Error: Overflow — box a of the absolute-value equation (Text1): q is too large for a "
     "number"},
    {"boxes of two panels name the first", At({Box::Text1, Box::txtTop}), kAr, Notation::Mashriq,
     "خطأ: تجاوز الحد — الخانة a في معادلة المقياس (Text1): q أكبر مما تتسع له الأعداد"},
    // An Arabic line of a left-to-right notation writes the unknown as x.
    {"the unknown in the notation", At({Box::Text20}, {MessageId::OppositeSignsAtRoot, {"2"}}),
     kAr, Notation::Maghreb,
     "خطأ: تجاوز الحد — الخانة p في المعادلة الأسية (Text20): عند x = 2، وهي القيمة الوحيدة "
     "الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة"},
    // A box called by a word keeps the language's word in any notation.
    {"a typed text in the number box", At({Box::txtTop}, {MessageId::NotADecimal, {"3.5abc"}}), kAr,
     Notation::Maghreb,
     "خطأ: تجاوز الحد — الخانة «العدد» في لوحة التحويل (txtTop): \"3.5abc\" ليس عددًا عشريًا"},
    {"a typed text in the number box", At({Box::txtTop}, {MessageId::NotADecimal, {"3.5abc"}}), kEn,
     Notation::Mashriq,
     "Error: Overflow — box “number” of the conversion panel (txtTop): \"3.5abc\" is not a "
     "decimal"},
    {"a typed text in the number box", At({Box::txtTop}, {MessageId::NotADecimal, {"3.5abc"}}), kFr,
     Notation::Maghreb,
     "Erreur" NBSP ": Dépassement de capacité — case «" NBSP "nombre" NBSP "» du panneau de conversion (txtTop)" NBSP
     ": «" NBSP "3.5abc" NBSP "» n’est pas un nombre décimal"},
};

TEST(DescribeError, NamesEveryBoxOfTheQuantityThatFailedInEachLanguage) {
  for (const Described& d : kDescribed) {
    // Symbols and box names follow the order in which the error was given its boxes, not the
    // panel's: Text2 before Text1 reads "b and a". Where the boxes lie in two panels, those
    // outside the first box's panel are left out.
    EXPECT_EQ(DescribeError(d.error, d.language, d.notation), d.line)
        << d.name << " in " << LanguageCode(d.language);
  }
  // A box named first is kept: the reader's box, not the quantity's.
  RunError e(ErrorKind::Overflow);
  // The order of the two calls is the point: AtBoxes comes second and must not replace what AtBox
  // has set.
  e.AtBox(Box::Text4);
  e.AtBoxes({Box::Text2, Box::Text1});
  EXPECT_EQ(e.boxes(), std::vector<Box>{Box::Text4});
}

TEST(DescribeError, EachKindHasItsHeadlineInEachLanguage) {
  struct Headline {
    ErrorKind kind;
    const char* arabic;
    const char* english;
    const char* french;
  };
  const Headline kHeadlines[] = {
      {ErrorKind::NotANumber, "ليس عددًا", "Not a number", "Pas un nombre"},
      {ErrorKind::DivisionByZero, "قسمة على صفر", "Division by zero", "Division par zéro"},
      {ErrorKind::Overflow, "تجاوز الحد", "Overflow", "Dépassement de capacité"},
      {ErrorKind::InvalidArgument, "قيمة غير مسموح بها", "Invalid argument", "Valeur non permise"},
  };
  for (const Headline& h : kHeadlines) {
    // With no box attached the line goes straight from the headline to the message, and EmptyBox
    // takes no arguments, so the headline is the one part that differs between the kinds.
    const RunError e(h.kind, MessageId::EmptyBox);
    EXPECT_EQ(DescribeError(e, kAr), std::string("خطأ: ") + h.arabic + ": الخانة فارغة");
    EXPECT_EQ(DescribeError(e, kEn), std::string("Error: ") + h.english + ": the box is empty");
    EXPECT_EQ(DescribeError(e, kFr),
              std::string("Erreur" NBSP ": ") + h.french + NBSP ": la case est vide");
  }
}

// The message box: the interface's line, then the second language's under
// it when that is another language.
TEST(DescribeError, ErrorLinesGiveTheSecondLanguageUnderTheFirst) {
  const RunError e = At({Box::Text1});
  // The expected halves come from DescribeError itself, so the checks below are about which lines
  // are joined and in what order, and not about their wording.
  const std::string ar = DescribeError(e, kAr, Notation::Mashriq);
  const std::string en = DescribeError(e, kEn, Notation::Mashriq);
  const std::string fr = DescribeError(e, kFr, Notation::Mashriq);
  EXPECT_EQ(ErrorLines(e, kAr, kEn, Notation::Mashriq), ar + "\n" + en);
  EXPECT_EQ(ErrorLines(e, kFr, std::nullopt, Notation::Mashriq), fr);
  // The second language is the same as the first here, and the line must not appear twice.
  EXPECT_EQ(ErrorLines(e, kEn, kEn, Notation::Mashriq), en);
  EXPECT_EQ(ErrorLines(e, kFr, kAr, Notation::Mashriq), fr + "\n" + ar);
}

// A quantity too large for a box names the boxes it is made from, so that
// the pupil knows which to change; the window goes back to the first. The
// message box and the press's last step speak the window's languages.
TEST(DescribeError, AnOverflowNamesTheBoxesItComesFrom) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  // Typed into a, b, c, d and e in turn. Each number fits a double by itself, but c / b is 1E300 /
  // 1E-300 = 1E600, far past the largest, about 1.8E308. So the error names c and b, in the order
  // of the quotient.
  const char* typed[] = {"1", "1E-300", "1E300", "1", "0"};
  // The text boxes are numbered from 1, the array from 0.
  for (int i = 0; i < 5; ++i) window.SetText(TextBox(i + 1), typed[i]);
  window.Raise(Control::Command1, Event::Click);
  const std::string arabic =
      "خطأ: تجاوز الحد — الخانتان c و b في معادلة المقياس (Text3، Text2): −c / b خارج مدى "
      "الأعداد التي تتسع لها الخانة";
  const std::string english =
      "Error: Overflow — boxes c and b of the absolute-value equation (Text3, Text2): −c / b "
      "lies beyond the range of numbers a box can hold";
  // No language has been chosen yet, so this also pins what a new window speaks: Arabic, with
  // English under it.
  EXPECT_EQ(platform.last_error, arabic + "\n" + english);
  // Stops the test here if there are no steps, as back() on an empty list is undefined.
  ASSERT_FALSE(window.steps().list.empty());
  const Step& last = window.steps().list.back();
  EXPECT_EQ(last.kind, StepKind::Error);
  // The step keeps the two languages as separate parts, where the message box joins them with a
  // line break.
  ASSERT_GE(last.parts.size(), 2u);
  EXPECT_EQ(last.parts[0], arabic);
  EXPECT_EQ(last.parts[1], english);

  // The menu's index is the Language value itself. French brings no second line, so the box is
  // expected to hold one line.
  window.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(kFr));
  // The boxes still hold the same numbers, so a second press meets the same overflow and words it
  // in the new language.
  window.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(platform.last_error,
            "Erreur" NBSP ": Dépassement de capacité — cases c et b de " FR_ABSOLUTE
            " (Text3, Text2)" NBSP
            ": −c / b sort de l’étendue des nombres qu’une case peut contenir");
}

}  // namespace
}  // namespace plandrix
