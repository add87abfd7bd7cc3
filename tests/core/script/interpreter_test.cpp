/*
 * Runs small scripts against a real window on a fake platform and compares what they print, where
 * they stop and the message they stop with. RunText does the whole round for a script held in a
 * string: it makes the window, raises its Load event, runs the script and keeps the output and the
 * failure. Tests that look into the window or supply a stream of their own build the same pieces
 * by hand, in the same order. A failure ends a script but leaves what was printed before it, so
 * both can be checked.
 */
#include "script/interpreter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "support/fakeplatform.h"

namespace plandrix {
namespace {

// A script run on a window of its own: what it printed and where it stopped.
struct Ran {
  std::string out;
  // Empty when the script ran to its end, so tests check it before they read its line or message.
  std::optional<ScriptFailure> failure;
};

// Makes a new window for each call, so no typed text, count or language passes from one script to
// the next.
Ran RunText(const std::string& text) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  std::ostringstream out;
  ScriptInterpreter script(window, out);
  std::istringstream in(text);
  Ran ran;
  ran.failure = RunScript(script, in);
  ran.out = out.str();
  return ran;
}

TEST(RunScript, SkipsAByteOrderMarkAtTheStart) {
  for (const char* end : {"\n", "\r\n"}) {
    // The menu command is part of the proof: a new window's curve is x, so x^2 in the output shows
    // that the line behind the mark was carried out and not just passed over.
    const std::string line = std::string("menu mnuFunc 1") + end + "show CurveKind" + end;
    const Ran ran = RunText("\xEF\xBB\xBF" + line);
    // The message is streamed only when the check fails, and then there is a failure to read it
    // from.
    EXPECT_FALSE(ran.failure) << ran.failure->message;
    EXPECT_EQ(ran.out, "CurveKind=x^2\n");
  }
  // A comment may follow the mark too.
  EXPECT_FALSE(RunText("\xEF\xBB\xBF# a comment\n").failure);
}

TEST(RunScript, AByteOrderMarkAfterTheStartIsNoCommand) {
  // The escape \xBF ends at the s, which is no hex digit. A command that begins with a letter from
  // a to f would be drawn into it and would need a literal of its own.
  const Ran ran = RunText("show CurveKind\n\xEF\xBB\xBFshow CurveKind\n");
  ASSERT_TRUE(ran.failure);
  EXPECT_EQ(ran.failure->line, 2);
  EXPECT_EQ(ran.failure->message, "unknown command 'U+FEFFshow CurveKind'");
}

// A tick command steps its timer as many times as it says, once when it
// says nothing, not at all for 0.
TEST(RunScript, TicksAsManyTimesAsTold) {
  const struct {
    const char* script;
    const char* shown;
  } cases[] = {
      {"tick Timer3\n", "BannerCount=1\n"},
      {"tick Timer3 3\n", "BannerCount=3\n"},
      {"tick Timer4 2\n", "BannerCount=2\n"},
      {"tick Timer3 0\n", "BannerCount=0\n"},
  };
  for (const auto& c : cases) {
    // The count is that of a new window, which starts at 0, as the case with no ticks shows.
    const Ran ran = RunText(std::string(c.script) + "show BannerCount\n");
    EXPECT_FALSE(ran.failure) << c.script << ran.failure->message;
    EXPECT_EQ(ran.out, c.shown) << c.script;
  }
  EXPECT_EQ(RunText("tick Timer3 -1\n").failure->message, "tick count '-1' is not a count");
}

// points FILE writes each plotted point as a line "x y", to 17 digits.
TEST(RunScript, WritesThePointsToTheFileNamed) {
  // The process number in the name keeps test processes that run at the same time out of each
  // other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("plandrix-points-" + std::to_string(::getpid()));
  // Boxes 8 to 13 are a, b, c, d, e and n, so the curve is y = (x - 3)^3. At the left end, x = -8,
  // that is (-11)^3 = -1331, the first line expected below.
  const Ran ran = RunText(
      "menu mnuFunc 1\ntype Text8 1\ntype Text9 1\ntype Text10 -3\ntype Text13 3\n"
      "type Text11 0\ntype Text12 0\nclick Command4\npoints " +
      file.string() + "\n");
  ASSERT_FALSE(ran.failure) << ran.failure->message;
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The file goes as soon as its lines are in memory, so a check that fails below leaves nothing
  // behind.
  std::filesystem::remove(file);
  EXPECT_EQ(ran.out, "points=" + std::to_string(lines.size()) + "\n");
  ASSERT_GT(lines.size(), 1000u);
  EXPECT_EQ(lines.front(), "-8 -1331");
}

// steps prints the steps in the language named, or in the script's: English
// until a lang command chooses one, as scripts always read them; anything
// else after it is no command.
TEST(RunScript, PrintsTheStepsInTheLanguageAsked) {
  const std::string press =
      "type Text1 1\ntype Text2 2\ntype Text3 -3\ntype Text4 0\ntype Text5 5\nclick Command1\n";
  const std::string english = RunText(press + "steps en\n").out;
  const std::string arabic = RunText(press + "steps ar\n").out;
  EXPECT_NE(english.find("step: equation: The equation"), std::string::npos) << english;
  // Guards the comparisons below, which would prove little if both languages printed the same.
  EXPECT_NE(arabic, english);
  EXPECT_NE(arabic.find("step: equation: "), std::string::npos) << arabic;
  struct Case {
    std::string script;
    std::string steps;
  };
  // The first three cases expect the output of a script that names the language on steps itself.
  // The French one runs its own reference after lang fr, because that command also changes the
  // notation.
  const Case cases[] = {
      {press + "steps\n", english},
      {"lang ar\n" + press + "steps\n", arabic},
      {"lang en\nlang ar\n" + press + "steps\n", arabic},
      {"lang fr\n" + press + "steps\n", RunText("lang fr\n" + press + "steps fr\n").out},
  };
  for (const Case& c : cases) EXPECT_EQ(RunText(c.script).out, c.steps) << c.script;
  const Ran other = RunText(press + "steps de\n");
  ASSERT_TRUE(other.failure);
  EXPECT_EQ(other.failure->message, "unknown command 'steps de'");
}

// lang, notation and second choose as the menus do, and show prints what
// the window shows in them.
TEST(RunScript, ChoosesTheLanguageAndTheNotation) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  std::ostringstream out;
  ScriptInterpreter script(window, out);
  struct Case {
    std::string line;
    Language language;
    Notation notation;
    std::optional<Language> second;
  };
  // The order matters: all lines run on one window, and each row expects what the rows before it
  // left. A notation once chosen outlasts a change of language, while lang sets the second line
  // anew: English under Arabic, none under French or English.
  const Case cases[] = {
      {"lang fr", Language::French, Notation::Maghreb, std::nullopt},
      {"notation international", Language::French, Notation::International, std::nullopt},
      {"second ar", Language::French, Notation::International, Language::Arabic},
      {"lang en", Language::English, Notation::International, std::nullopt},
      {"notation mashriq", Language::English, Notation::Mashriq, std::nullopt},
      {"second en", Language::English, Notation::Mashriq, Language::English},
      {"second none", Language::English, Notation::Mashriq, std::nullopt},
      {"lang ar", Language::Arabic, Notation::Mashriq, Language::English},
  };
  for (const Case& c : cases) {
    script.Run(c.line);
    EXPECT_EQ(window.tools().language, c.language) << c.line;
    EXPECT_EQ(window.tools().notation, c.notation) << c.line;
    EXPECT_EQ(window.tools().second, c.second) << c.line;
  }
  // The notation decides how the number is written, not the language, which is still Arabic here:
  // 1/8 comes out with a decimal comma and Western digits.
  script.Run("notation maghreb");
  script.Run("type txtTop 1/8");
  script.Run("click cmdFraction");
  script.Run("show txtBottom");
  EXPECT_EQ(out.str(), "txtBottom=0,125\n");
}

// "steps en", "steps ar" and "steps fr" print each language's own lines,
// plain or as MathML; anything else after it is no command.
TEST(RunScript, PrintsEachLanguagesLinesPlainOrAsMathML) {
  const std::string press =
      "type Text1 1\ntype Text2 2\ntype Text3 -3\ntype Text4 0\ntype Text5 5\nclick Command1\n";
  const struct {
    const char* command;
    const char* equation;
  } cases[] = {
      {"steps", "step: equation: The equation: |2x − 3| = 5\n"},
      {"steps en", "step: equation: The equation: |2x − 3| = 5\n"},
      {"steps fr", "step: equation: L’équation\u00A0: |2x − 3| = 5\n"},
      {"steps ar", "step: equation: المعادلة: "},
      {"steps mathml fr", "step: equation: L’équation\u00A0: <math>"},
      {"steps mathml ar", "step: equation: المعادلة: <math dir=\"rtl\">"},
  };
  for (const auto& c : cases) {
    const std::string out = RunText(press + c.command + "\n").out;
    // Compares the beginning of the output only, so the Arabic and MathML rows can stop before the
    // formula.
    EXPECT_TRUE(out.starts_with(c.equation)) << c.command << ": " << out;
  }
  for (const char* refused : {"steps de", "steps mathml xx", "steps ar fr"}) {
    const Ran other = RunText(press + refused + "\n");
    ASSERT_TRUE(other.failure) << refused;
    EXPECT_EQ(other.failure->message, "unknown command '" + std::string(refused) + "'");
  }
}

// A stream that gives one line and then fails, as a disk might.
class FailingAfterOneLine : public std::streambuf {
 public:
  // The readable part stops one short of the array to leave out its closing NUL. line_ already
  // holds its text here, as members are initialized before the constructor's body runs.
  FailingAfterOneLine() { setg(line_, line_, line_ + sizeof line_ - 1); }

 protected:
  // Called once the first line is used up. std::istream catches the exception and sets its bad
  // bit, so RunScript meets a stream gone bad and has to tell that from an ordinary end.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  // 15 characters and a NUL: a longer text needs a larger array.
  char line_[16] = "show CurveKind\n";
};

TEST(RunScript, AReadErrorFailsTheLineItStoppedAt) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  std::ostringstream out;
  ScriptInterpreter script(window, out);
  FailingAfterOneLine failing;
  std::istream in(&failing);
  const std::optional<ScriptFailure> failure = RunScript(script, in);
  // The line read before the error has been carried out, and the failure belongs to the line after
  // it.
  EXPECT_EQ(out.str(), "CurveKind=x\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 2);
  EXPECT_EQ(failure->message, "the script cannot be read further");
}

TEST(OpenScript, RefusesAFolderAndAMissingFile) {
  // On Linux a folder can be opened for reading and fails only when read, so a plain check that
  // the opening worked would not be enough.
  EXPECT_FALSE(OpenScript(std::filesystem::temp_directory_path().string()));
  EXPECT_FALSE(OpenScript("/nonexistent/plandrix/script"));
  EXPECT_TRUE(OpenScript(std::string(PLANDRIX_TESTS_DIR) + "/scenarios/plot.script"));
}

struct Refused {
  const char* name;
  // A std::string with its length given, because one case holds a NUL, at which a plain C string
  // would end.
  std::string line;
  std::string message;
};

// Every message that quotes the script quotes it safely and briefly.
const Refused kRefused[] = {
    {"a command with an escape", "\x1B[2Jclear", "unknown command 'U+001B[2Jclear'"},
    {"a box with a mark", "type Text1\u200F 5", "unknown box 'Text1U+200F'"},
    {"a menu index with NUL", std::string("menu mnuFunc 1\0", 15),
     "menu index '1U+0000' is not a whole number"},
    {"a tick count of bad bytes", "tick Timer3 \xFF\xFE",
     "tick count '\uFFFD\uFFFD' is not a count"},
    {"a timer with a tab", "tick Timer\t3", "unknown timer 'TimerU+00093'"},
    {"a label with an isolate", "show \u2066Label4", "unknown box or label 'U+2066Label4'"},
    {"a button with a zero-width space", "click Command\u200B1", "unknown button 'CommandU+200B1'"},
    {"a menu item", "menu mnu\u200EFunc 1", "unknown menu item 'mnuU+200EFunc 1'"},
    {"a language by its name", "lang French", "unknown language 'French'"},
    {"a language in capitals", "lang FR", "unknown language 'FR'"},
    {"no language", "lang", "unknown language ''"},
    {"a notation by its language", "notation arabic", "unknown notation 'arabic'"},
    {"a notation with a blank after it", "notation maghreb ", "unknown notation 'maghreb '"},
    {"a second line of no language", "second de", "unknown second line 'de'"},
    {"a long line", "x" + std::string(1'000'000, 'y'),
     "unknown command 'x" + std::string(39, 'y') + "…'"},
};

TEST(RunScript, QuotesWhatItRefusesSafely) {
  // An invisible or control character is quoted as its code, so a tab before 3 gives U+00093, and
  // each invalid byte becomes U+FFFD. A long text is cut to its first 40 characters and an
  // ellipsis: one x and 39 y of a million.
  for (const Refused& r : kRefused) {
    const Ran ran = RunText(r.line + "\n");
    ASSERT_TRUE(ran.failure) << r.name;
    EXPECT_EQ(ran.failure->message, r.message) << r.name;
  }
}

}  // namespace
}  // namespace plandrix
