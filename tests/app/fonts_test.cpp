// The fonts the program names, against the texts it shows: every character
// of every text in the sources (the steps' sentences, the messages, the
// layout's captions, help and menus, in every language, the front end's own)
// and in the translations' .ts files is in one of the named fonts, and each named font is a file of
// a package the program depends on, so that the installed package shows no box where the build tree
// shows a symbol.

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <vector>

#include "app/style.h"

using namespace plandrix::app;

namespace {

// The string literals of a C++ source, as UTF-8 (escapes \u and \U read;
// other escapes, byte values mostly, left out).
QByteArray LiteralsOf(const QByteArray& code) {
  QByteArray texts;
  const qsizetype n = code.size();
  const auto is_word = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  for (qsizetype i = 0; i < n; ++i) {
    const char c = code[i];
    if (c == '/' && i + 1 < n && code[i + 1] == '/') {
      i = code.indexOf('\n', i);
      if (i < 0) break;
    } else if (c == '/' && i + 1 < n && code[i + 1] == '*') {
      i = code.indexOf("*/", i + 2);
      if (i < 0) break;
      ++i;
    } else if (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(code[i - 1])))) {
      // A character literal (not a digit separator), skipped whole.
      for (++i; i < n && code[i] != '\''; ++i) i += code[i] == '\\';
    } else if (c == '"' && i > 0 && code[i - 1] == 'R' &&
               (i < 2 || !is_word(code[i - 2]) || code[i - 2] == '8')) {
      const qsizetype open = code.indexOf('(', i);
      const QByteArray close = ')' + code.mid(i + 1, open - i - 1) + '"';
      const qsizetype end = code.indexOf(close, open);
      if (open < 0 || end < 0) break;
      texts += code.mid(open + 1, end - open - 1) + '\n';
      i = end + close.size() - 1;
    } else if (c == '"') {
      for (++i; i < n && code[i] != '"'; ++i) {
        if (code[i] != '\\') {
          texts += code[i];
          continue;
        }
        const char escape = i + 1 < n ? code[i + 1] : '\0';
        const int digits = escape == 'u' ? 4 : escape == 'U' ? 8 : 0;
        if (digits > 0) {
          bool ok = false;
          const char32_t point = code.mid(i + 2, digits).toUInt(&ok, 16);
          if (ok) texts += QString::fromUcs4(&point, 1).toUtf8();
          i += digits;
        }
        ++i;
      }
      texts += '\n';
    }
  }
  return texts;
}

// Each character of the translations of the .ts files in folder, with a
// file it is in.
QMap<char32_t, QString> CharactersOfTheTranslations(const QString& folder) {
  QMap<char32_t, QString> found;
  QDirIterator files(folder, {QStringLiteral("*.ts")}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      // The sources are the Arabic of the code, read with it.
      if (xml.name() != QLatin1String("translation")) continue;
      for (char32_t point : xml.readElementText().toUcs4()) {
        if (!found.contains(point)) found.insert(point, QFileInfo(path).fileName());
      }
    }
  }
  return found;
}

// Each character the sources' texts and the translations hold, with a file
// it is in.
QMap<char32_t, QString> CharactersOfTheTexts() {
  QMap<char32_t, QString> found =
      CharactersOfTheTranslations(QStringLiteral(PLANDRIX_SOURCE_DIR "/translations"));
  for (const char* folder : {"src/core", "src/app"}) {
    QDirIterator files(QStringLiteral(PLANDRIX_SOURCE_DIR "/") + folder,
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      for (char32_t point : QString::fromUtf8(LiteralsOf(file.readAll())).toUcs4()) {
        if (!found.contains(point)) found.insert(point, QFileInfo(path).fileName());
      }
    }
  }
  // The Eastern Arabic digits are made from the Western ones, not written.
  for (char32_t digit = 0x0660; digit <= 0x0669; ++digit) {
    if (!found.contains(digit)) found.insert(digit, QStringLiteral("digits.h"));
  }
  return found;
}

// A character that is drawn: not a control, nor a mark that only steers the
// direction or the breaking of a line.
bool Drawn(char32_t point) {
  const QChar::Category category = QChar::category(point);
  return category != QChar::Other_Control && category != QChar::Other_Format &&
         category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

struct FontFile {
  QString path;
  QRawFont font;
};

// The drawn characters that none of the fonts has, each with its file.
QStringList Missing(const QMap<char32_t, QString>& characters,
                    const std::vector<const FontFile*>& fonts) {
  QStringList missing;
  for (auto it = characters.cbegin(); it != characters.cend(); ++it) {
    if (!Drawn(it.key())) continue;
    bool shown = false;
    for (const FontFile* file : fonts) shown = shown || file->font.supportsCharacter(it.key());
    if (!shown) {
      const char32_t point = it.key();
      missing << QStringLiteral("%1 U+%2 (%3)")
                     .arg(QString::fromUcs4(&point, 1))
                     .arg(static_cast<uint>(point), 4, 16, QLatin1Char('0'))
                     .arg(it.value());
    }
  }
  return missing;
}

// The font files of the packages the program depends on, by dpkg's list.
std::vector<FontFile> PackagedFonts(QString& error) {
  std::vector<FontFile> fonts;
  for (const QString& package : QStringLiteral(PLANDRIX_FONT_PACKAGES).split(QLatin1Char(' '))) {
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), package});
    if (!dpkg.waitForFinished(30000) || dpkg.exitCode() != 0) {
      error += QStringLiteral("%1 is not installed; ").arg(package);
      continue;
    }
    for (const QString& path : QString::fromUtf8(dpkg.readAllStandardOutput()).split('\n')) {
      if (!path.endsWith(QLatin1String(".ttf")) && !path.endsWith(QLatin1String(".otf"))) continue;
      QRawFont font(path, 12);
      if (font.isValid()) fonts.push_back({path, font});
    }
  }
  return fonts;
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT

  std::vector<FontFile> fonts_;

  // The packaged files of the named families.
  std::vector<const FontFile*> Named(const QStringList& families) const {
    std::vector<const FontFile*> named;
    for (const FontFile& file : fonts_) {
      if (families.contains(file.font.familyName())) named.push_back(&file);
    }
    return named;
  }

 private slots:
  void initTestCase() {
    QString error;
    fonts_ = PackagedFonts(error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  // Each family the program names is installed by a package it depends on.
  void everyNamedFontIsPackaged_data() {
    QTest::addColumn<QString>("family");
    QStringList families = TextFamilies() + ReadingFamilies();
    families.removeDuplicates();
    for (const QString& family : families) {
      QTest::addRow("%s", qPrintable(family)) << family;
    }
  }
  void everyNamedFontIsPackaged() {
    QFETCH(QString, family);
    QVERIFY2(!Named({family}).empty(),
             qPrintable(family + " is in none of " + PLANDRIX_FONT_PACKAGES));
  }

  // Every character is in a named font, for the sheet's order of the fonts
  // and for the reading windows'.
  void everyCharacterIsInANamedFont_data() {
    QTest::addColumn<QStringList>("families");
    QTest::newRow("the sheet and the toolkit's texts") << TextFamilies();
    QTest::newRow("the steps and values windows") << ReadingFamilies();
  }
  void everyCharacterIsInANamedFont() {
    QFETCH(QStringList, families);
    const std::vector<const FontFile*> named = Named(families);
    const QMap<char32_t, QString> characters = CharactersOfTheTexts();
    // The symbols a missing font showed first, among them.
    for (char32_t symbol : {U'✔', U'✘', U'⚠', U'∪', U'₁', U'ب', U'≥'}) {
      QVERIFY2(characters.contains(symbol), qPrintable(QString::fromUcs4(&symbol, 1)));
    }
    const QStringList missing = Missing(characters, named);
    QVERIFY2(missing.isEmpty(), qPrintable("in no named font: " + missing.join(", ")));
  }

  // The translations are read, entities and all: the French typography's
  // characters come from their .ts files.
  void theTranslationsAreRead() {
    const QMap<char32_t, QString> characters =
        CharactersOfTheTranslations(QStringLiteral(PLANDRIX_SOURCE_DIR "/translations"));
    for (char32_t french : {U'é', U'è', U'à', U'ç', U'’', U'«', U'»', U'\u00A0'}) {
      QVERIFY2(characters.value(french).endsWith(QLatin1String("_fr.ts")),
               qPrintable(QString::fromUcs4(&french, 1)));
    }
  }

  // A translation with a character no named font has is found, with its file.
  void aTranslatedGlyphNoFontHasIsFound() {
    QTemporaryDir dir;
    QFile ts(dir.filePath(QStringLiteral("sheet_fr.ts")));
    QVERIFY(ts.open(QIODevice::WriteOnly));
    ts.write(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"fr\" sourcelanguage=\"ar\"><context><name>Sheet</name>"
        "<message><source>\u062D\u0644</source>"
        "<translation>R\u00E9soudre\u00A0: \U0001F9EE &#x1F9EE;</translation></message>"
        "</context></TS>\n");
    ts.close();
    const QMap<char32_t, QString> characters = CharactersOfTheTranslations(dir.path());
    QCOMPARE(characters.value(U'\U0001F9EE'), QStringLiteral("sheet_fr.ts"));
    QCOMPARE(characters.value(U'\u00E9'), QStringLiteral("sheet_fr.ts"));
    QCOMPARE(Missing(characters, Named(TextFamilies())),
             QStringList{QStringLiteral("\U0001F9EE U+1f9ee (sheet_fr.ts)")});
  }

  // The toolkit's own texts are in the named font, not in the system's
  // guess for a sans-serif one.
  void theToolkitsTextsUseTheNamedFont() {
    UseProgramFonts();
    QCOMPARE(QFontInfo(QApplication::font()).family(), TextFamilies().constFirst());
  }

  // The packages a build installs to run the program hold the fonts too.
  void setupInstallsTheFonts() {
    QFile setup(QStringLiteral(PLANDRIX_SOURCE_DIR "/scripts/setup.sh"));
    QVERIFY(setup.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(setup.readAll());
    const QRegularExpressionMatch list =
        QRegularExpression(QStringLiteral("PLANDRIX_BUILD_PACKAGES=\\((.*?)\n\\)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(text);
    QVERIFY(list.hasMatch());
    QStringList words;
    for (const QString& line : list.captured(1).split('\n')) {
      words += line.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    for (const QString& package : QStringLiteral(PLANDRIX_FONT_PACKAGES).split(QLatin1Char(' '))) {
      QVERIFY2(words.contains(package), qPrintable(package + " is not in PLANDRIX_BUILD_PACKAGES"));
    }
  }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
