/*
 * Checks the code that reads Qt Linguist .ts files, merges them into rows of source, English and
 * French, lists incomplete messages and writes the rows out as a C++ table. Small builders nest
 * into one another to make the XML: messages go into contexts, and contexts into a document. The
 * texts are written to a temporary directory and read back by path, so real file reading is
 * exercised too. Refusals arrive as TsError, whose text the tests search for the file, source or
 * translations at fault.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tstable.h"

namespace plandrix::ts {
namespace {

// A .ts file of the language holding messages (as lupdate writes them).
std::string Ts(const std::string& language, const std::string& messages) {
  // The pieces go in as they are, so a caller can also pass broken XML.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
         "language=\"" +
         language + "\" sourcelanguage=\"ar\">\n" + messages + "</TS>\n";
}

std::string Context(const std::string& name, const std::string& messages) {
  return "<context>\n<name>" + name + "</name>\n" + messages + "</context>\n";
}

// Neither text is escaped: a caller writes &lt; for a literal <, and can slip a real element into
// the source.
std::string Message(const std::string& source, const std::string& translation,
                    const std::string& type = "") {
  // An empty type leaves the attribute out altogether, which marks a finished translation.
  const std::string attribute = type.empty() ? "" : " type=\"" + type + "\"";
  return "<message>\n<source>" + source + "</source>\n<translation" + attribute + ">" +
         translation + "</translation>\n</message>\n";
}

// Owns the directory the test files live in. It is removed with this object, so a returned path is
// good only while the object lives.
class Files {
 public:
  QString Write(const std::string& name, const std::string& text) {
    const QString path = dir_.filePath(QString::fromStdString(name));
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns void and this method returns a path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    // The file's destructor flushes and closes it on return, before the caller can open the path.
    return path;
  }

 private:
  QTemporaryDir dir_;
};

// Reads the files in the order given and merges them in that order. A TsError from either stage
// passes through to the caller.
std::vector<Row> Merge(Files& files,
                       const std::vector<std::pair<std::string, std::string>>& named) {
  std::vector<Catalogue> catalogues;
  for (const auto& [name, text] : named)
    catalogues.push_back(ReadCatalogue(files.Write(name, text)));
  return MergeCatalogues(catalogues);
}

// The error's text, or "" when there is none.
std::string ErrorOf(Files& files, const std::vector<std::pair<std::string, std::string>>& named) {
  try {
    // The rows are dropped; only whether this throws matters. An exception of another type is not
    // caught and fails the test.
    Merge(files, named);
  } catch (const TsError& error) {
    return error.what();
  }
  return "";
}

// Six messages in three files become four rows: ب occurs three times, and fr_FR counts as French.
TEST(Ts2Table, TakesEachLanguageFromItsFilesSortedBySourceBytes) {
  Files files;
  const std::vector<Row> rows = Merge(
      files,
      {{"a_en.ts", Ts("en", Context("A", Message("ب", "b") + Message("z", "zed")))},
       {"a_fr.ts", Ts("fr_FR", Context("A", Message("ب", "bé") + Message("ا", "a")))},
       {"b_en.ts", Ts("en", Context("B", Message("ب", "b") + Message("&lt;x&gt;", "&lt;y&gt;")))}});
  // ASSERT, since the indexing below would run past the end of a shorter result.
  ASSERT_EQ(rows.size(), 4u);
  // Bytes: '<' (0x3c) < 'z' < ا (0xd8 0xa7) < ب (0xd8 0xa8).
  EXPECT_EQ(rows[0].source, "<x>");
  EXPECT_EQ(rows[0].english, "<y>");
  // A language that lacks the source leaves its field empty rather than dropping the row.
  EXPECT_EQ(rows[0].french, "");
  EXPECT_EQ(rows[1].source, "z");
  EXPECT_EQ(rows[2].source, "ا");
  EXPECT_EQ(rows[2].english, "");
  EXPECT_EQ(rows[2].french, "a");
  EXPECT_EQ(rows[3].source, "ب");
  EXPECT_EQ(rows[3].english, "b");  // the same in two areas is one row
  EXPECT_EQ(rows[3].french, "bé");
}

TEST(Ts2Table, LeavesOutWhatIsNotAFinishedTranslation) {
  Files files;
  // A plural message holds its texts in numerusform children instead of directly in the
  // translation.
  const std::string plural =
      "<message numerus=\"yes\">\n<source>%n</source>\n<translation>\n"
      "<numerusform>one</numerusform>\n<numerusform>many</numerusform>\n</translation>\n</"
      "message>\n";
  const std::vector<Row> rows = Merge(
      files,
      {{"a_fr.ts", Ts("fr", Context("A", Message("u", "pas fini", "unfinished") +
                                             Message("v", "parti", "vanished") +
                                             Message("o", "vieux", "obsolete") + Message("e", "") +
                                             plural + Message("f", "fini")))}});
  // Of the six messages only f has a plain, non-empty translation with no type.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].source, "f");
  EXPECT_EQ(rows[0].french, "fini");
}

TEST(Ts2Table, RefusesASourceTranslatedTwoWaysInOneLanguage) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
  };
  const Case cases[] = {
      {"two areas",
       {{"a_fr.ts", Ts("fr", Context("A", Message("نعم", "Oui")))},
        {"b_fr.ts", Ts("fr", Context("B", Message("نعم", "Si")))}}},
      {"two contexts of one file",
       {{"a_fr.ts",
         Ts("fr", Context("A", Message("نعم", "Oui")) + Context("B", Message("نعم", "Si")))}}},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case, so no file is left over from the one before.
    Files files;
    const std::string error = ErrorOf(files, c.files);
    EXPECT_NE(error.find("\"نعم\" is translated two ways"), std::string::npos)
        << c.name << ": " << error;
    EXPECT_NE(error.find("Oui"), std::string::npos) << c.name;
    EXPECT_NE(error.find("Si"), std::string::npos) << c.name;
    // The last file is where the second translation turns up, so the error has to name it.
    EXPECT_NE(error.find(c.files.back().first), std::string::npos) << c.name << ": " << error;
  }
  // Another language may translate it otherwise.
  Files files;
  EXPECT_EQ(ErrorOf(files, {{"a_fr.ts", Ts("fr", Context("A", Message("نعم", "Oui")))},
                            {"a_en.ts", Ts("en", Context("A", Message("نعم", "Yes")))}}),
            "");
}

TEST(Ts2Table, RefusesAMalformedFileNamingIt) {
  struct Case {
    const char* name;
    std::string text;
    // Text the error must contain, not the whole message.
    const char* says;
  };
  // The cut at 150 bytes falls just after "<source>x", inside an open element. The unclosed case
  // instead meets </TS> while message and context are still open.
  const Case cases[] = {
      {"cut short", Ts("fr", Context("A", Message("x", "y"))).substr(0, 150), "bad.ts:"},
      {"unclosed element", Ts("fr", "<context>\n<name>A</name>\n<message><source>x</source>\n"),
       "bad.ts:"},
      {"not XML", "TS language=fr", "bad.ts"},
      {"empty", "", "bad.ts"},
      {"other root", "<?xml version=\"1.0\"?>\n<html language=\"fr\"></html>\n",
       "its root is <html>"},
      {"no language", "<?xml version=\"1.0\"?>\n<TS version=\"2.1\"></TS>\n", "neither English"},
      {"another language", Ts("de", ""), "\"de\" is neither English"},
      {"message without source",
       Ts("fr", Context("A", "<message>\n<translation>y</translation>\n</message>\n")),
       "without a <source>"},
      {"message without translation",
       Ts("fr", Context("A", "<message>\n<source>x</source>\n</message>\n")),
       "\"x\" has no <translation>"},
      {"element inside a text", Ts("fr", Context("A", Message("x<b>y</b>", "z"))), "bad.ts:"},
      {"junk after the root", Ts("fr", "") + "<TS>", "bad.ts:"},
  };
  for (const Case& c : cases) {
    Files files;
    const std::string error = ErrorOf(files, {{"bad.ts", c.text}});
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": \"" << error << "\"";
  }
  try {
    // Read directly, as going through the helper would create the file.
    ReadCatalogue(QStringLiteral("/nonexistent/none_fr.ts"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const TsError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/none_fr.ts"), std::string::npos);
  }
}

TEST(Ts2Table, NamesEachIncompleteMessageWithItsFileAndSource) {
  Files files;
  const Catalogue catalogue = ReadCatalogue(files.Write(
      "x_fr.ts", Ts("fr", Context("Window", Message("أ", "", "unfinished") + Message("ب", "b") +
                                                Message("ج", "") + Message("د", "d", "vanished") +
                                                Message("ه", "à moitié", "unfinished")))));
  // The path given here, not the temporary one, heads each line of the result.
  const QStringList problems = Problems(catalogue, QStringLiteral("translations/x_fr.ts"));
  const QStringList want = {
      QStringLiteral("translations/x_fr.ts: unfinished (Window): \"أ\""),
      QStringLiteral("translations/x_fr.ts: empty (Window): \"ج\""),
      QStringLiteral("translations/x_fr.ts: vanished from the sources (Window): \"د\""),
      QStringLiteral("translations/x_fr.ts: unfinished (Window): \"ه\""),
  };
  // Comparing whole lists also fixes the order, that of the file, and shows that the finished ب is
  // not reported. أ is both empty and unfinished but appears once, as unfinished.
  EXPECT_EQ(problems, want);
}

TEST(Ts2Table, WritesLiteralsThatHoldTheTextAsItIs) {
  const QByteArray table = WriteTable({{"a\"b\\c", "line\none", "tab\there7"}, {"ب", "b", "bé"}});
  // Raw strings, so the backslashes are those of the generated source: newline is 10, octal 012,
  // and tab is 9, octal 011.
  EXPECT_TRUE(table.contains(R"("a\"b\\c")")) << table.constData();
  EXPECT_TRUE(table.contains(R"("line\012one")")) << table.constData();
  // Three octal digits always: the 7 after the tab stays a 7.
  EXPECT_TRUE(table.contains(R"("tab\011here7")")) << table.constData();
  // Arabic letters stay as UTF-8 and are not escaped.
  EXPECT_TRUE(table.contains("\"ب\"")) << table.constData();
  EXPECT_TRUE(table.contains("Translations() { return kTable; }"));
  // C++ has no zero-length arrays, so without rows the function returns an empty value and names
  // no table.
  EXPECT_TRUE(WriteTable({}).contains("Translations() { return {}; }"));
}

}  // namespace
}  // namespace plandrix::ts
