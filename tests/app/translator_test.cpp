// The program's translations as Qt's translator gives them: the .qm files
// the build makes from the .ts files, found and installed for each language.

#include "app/translator.h"

#include <QCoreApplication>
#include <QtTest>

#include "app/style.h"
#include "shell/texts.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

QString Translated(std::string_view source) {
  const QByteArray text(source.data(), static_cast<qsizetype>(source.size()));
  return QCoreApplication::translate("Window", text.constData());
}

}  // namespace

class TranslatorTest : public QObject {
  Q_OBJECT

 private slots:
  void EachLanguageReplacesTheOneBefore_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("menu_item");
    QTest::addColumn<QString>("count");
    // French twice: once in place of English, once in place of Arabic.
    const QString arabic_item = Q(kStepsMenuItem);
    const QString arabic_count = Q(kRevealCountArabic);
    QTest::newRow("fr") << int(Language::French) << QStringLiteral("Étapes de la résolution")
                        << QStringLiteral("Mode enseignant\u00a0: étape %1 sur %2");
    QTest::newRow("en") << int(Language::English) << QStringLiteral("Solution steps")
                        << QStringLiteral("Teacher mode: step %1 of %2");
    QTest::newRow("fr after en") << int(Language::French)
                                 << QStringLiteral("Étapes de la résolution")
                                 << QStringLiteral("Mode enseignant\u00a0: étape %1 sur %2");
    QTest::newRow("ar") << int(Language::Arabic) << arabic_item << arabic_count;
    QTest::newRow("fr after ar") << int(Language::French)
                                 << QStringLiteral("Étapes de la résolution")
                                 << QStringLiteral("Mode enseignant\u00a0: étape %1 sur %2");
  }
  void EachLanguageReplacesTheOneBefore() {
    QFETCH(int, language);
    QFETCH(QString, menu_item);
    QFETCH(QString, count);
    QVERIFY(InstallTranslator(static_cast<Language>(language)));
    QCOMPARE(Translated(kStepsMenuItem), menu_item);
    QCOMPARE(Translated(kRevealCountArabic), count);
    // A text no file translates stays as it is.
    QCOMPARE(Translated("لا ترجمة لهذا"), QStringLiteral("لا ترجمة لهذا"));
  }
};

QTEST_GUILESS_MAIN(TranslatorTest)
#include "translator_test.moc"
