// The window in each language and notation: its menus, title, direction and
// sheet after a choice, the choices kept between runs, and a first start
// from the system's locale.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "app/menustyle.h"
#include "app/qtplatform.h"
#include "app/shownlanguage.h"
#include "app/stepsdialog.h"
#include "app/style.h"
#include "app/valuesdialog.h"
#include "app/windowroles.h"
#include "fixture.h"
#include "i18n/translate.h"
#include "shell/texts.h"

namespace plandrix::app {
namespace {

// The menu bar's menus as shown: each one's name and caption, in order.
QStringList ShownMenus(QMenuBar* bar) {
  QStringList shown;
  for (QAction* action : bar->actions()) {
    if (action->menu()) shown << action->menu()->objectName() + QLatin1Char('=') + action->text();
  }
  return shown;
}

QStringList DesignedMenus(Language language) {
  QStringList designed;
  for (const MenuSpec& spec : MenusFor(language)) {
    designed << Q(spec.name) + QLatin1Char('=') + Q(spec.caption);
  }
  return designed;
}

// What the message box that opens next shows: its direction and its button.
QString NextMessage(QWidget* window) {
  QString seen = QStringLiteral("no message box");
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->windowRole() != QLatin1String(kMessageRole)) return;
    seen = QStringLiteral("%1 %2").arg(box->layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr",
                                       box->buttons().value(0)->text());
    box->accept();
  });
  ShowMessageBox(window, true, QStringLiteral("—"));
  return seen;
}

}  // namespace

class LanguageTest : public SettingsWindowTest {
  Q_OBJECT

  void Choose(const char* item, int index) {
    QAction* action = w_->Action(qPrintable(QStringLiteral("%1_%2").arg(item).arg(index)));
    QVERIFY2(action, item);
    action->trigger();
  }

 private slots:
  // After a language is chosen from the View menu the window is in it: its
  // title and menus, each menu's direction and style, the application's
  // direction and a message box's; the menus of the language before are gone.
  void windowFollowsTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("French") << static_cast<int>(Language::French) << false;
    QTest::newRow("English") << static_cast<int>(Language::English) << false;
    QTest::newRow("Arabic after English") << static_cast<int>(Language::Arabic) << true;
  }
  void windowFollowsTheLanguage() {
    QFETCH(int, language);
    QFETCH(bool, rtl);
    const auto chosen = static_cast<Language>(language);
    w_->Action("mnuTeacher")->trigger();
    if (chosen == Language::Arabic) Choose("mnuLanguage", static_cast<int>(Language::English));
    Choose("mnuLanguage", language);
    QCOMPARE(w_->model.tools().language, chosen);
    QCOMPARE(w_->window.windowTitle(), Q(WindowCaptionFor(chosen)));
    QMenuBar* bar = w_->window.menuBar();
    QCOMPARE(ShownMenus(bar), DesignedMenus(chosen));
    const Qt::LayoutDirection direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QApplication::layoutDirection(), direction);
    QCOMPARE(bar->layoutDirection(), direction);
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
      QCOMPARE(menu->layoutDirection(), direction);
      QCOMPARE(dynamic_cast<MenuStyle*>(menu->style()) != nullptr, rtl);
    }
    // One item of each name, the one checked that the model holds.
    QCOMPARE(bar->findChildren<QAction*>(QStringLiteral("mnuLanguage_%1").arg(language)).size(), 1);
    QVERIFY(w_->Action(qPrintable(QStringLiteral("mnuLanguage_%1").arg(language)))->isChecked());
    QVERIFY(w_->Action("mnuTeacher")->isChecked());
    QVERIFY(w_->Action(qPrintable(QStringLiteral("mnuNotation_%1")
                                      .arg(static_cast<int>(DefaultNotation(chosen)))))
                ->isChecked());
    QCOMPARE(NextMessage(&w_->window),
             QStringLiteral("%1 %2").arg(rtl ? "rtl" : "ltr", Q(Translate(kOkCaption, chosen))));
  }

  // The sheet takes the design of the language and notation, each control
  // at its place there, and the boxes keep what was typed in them.
  void sheetFollowsTheNotation_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("notation");
    for (int l = 0; l < kLanguageCount; ++l) {
      for (int n = 0; n < kNotationCount; ++n) {
        QTest::addRow("%s %s", LanguageCode(static_cast<Language>(l)).data(),
                      NotationName(static_cast<Notation>(n)).data())
            << l << n;
      }
    }
  }
  void sheetFollowsTheNotation() {
    QFETCH(int, language);
    QFETCH(int, notation);
    QVERIFY(w_->SizeSheet(kSheetWidth, kSheetHeight));
    w_->TypeAll({{"Text2", "2"}, {"Text3", "-3"}, {"Text4", "5"}});
    Choose("mnuLanguage", language);
    Choose("mnuNotation", notation);
    const auto design =
        ControlsFor(static_cast<Language>(language), static_cast<Notation>(notation));
    for (const Sheet::Placed& placed : w_->sheet()->controls()) {
      const ControlSpec* spec = placed.spec;
      QVERIFY2(spec >= design.data() && spec < design.data() + design.size(), spec->name.data());
      if (spec->kind != ControlKind::TextBox && spec->kind != ControlKind::Button) continue;
      const QRect place(spec->left / kTwipsPerPixel, spec->top / kTwipsPerPixel,
                        spec->width / kTwipsPerPixel, spec->height / kTwipsPerPixel);
      // Within a pixel of its design place: the places are rounded.
      const QRect at = placed.widget->geometry();
      QVERIFY2(std::abs(at.left() - place.left()) <= 1 && std::abs(at.top() - place.top()) <= 1,
               spec->name.data());
    }
    QCOMPARE(w_->Edit("Text2")->text(), QStringLiteral("2"));
    QCOMPARE(w_->Edit("Text3")->text(), QStringLiteral("-3"));
    QCOMPARE(w_->Edit("Text4")->text(), QStringLiteral("5"));
    QCOMPARE(w_->model.Text(*FindBox("Text4")), std::string("5"));
  }

  // The program's own windows open in the language, and one open when the
  // language changes is made again in it; the values table names its
  // columns and steps as the notation writes them.
  void ownWindowsFollow() {
    w_->window.OpenSteps();
    Choose("mnuLanguage", static_cast<int>(Language::French));
    QVERIFY(QTest::qWaitFor([this] {
      auto* steps = w_->window.findChild<StepsDialog*>(QStringLiteral("stepsDialog"));
      return steps && steps->isVisible() && steps->layoutDirection() == Qt::LeftToRight &&
             steps->windowTitle() == Q(Translate(kStepsTitle, Language::French));
    }));
    ValuesDialog* values = w_->window.OpenValues();
    auto* table = values->findChild<QTableWidget*>(QStringLiteral("valuesTable"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("x"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("f(x)"));
    QCOMPARE(table->layoutDirection(), Qt::LeftToRight);
    auto* step = values->findChild<QComboBox*>(QStringLiteral("valuesStep"));
    QCOMPARE(step->itemText(1), QStringLiteral("0,5"));
    Choose("mnuNotation", static_cast<int>(Notation::Mashriq));
    QVERIFY(QTest::qWaitFor([this] {
      auto* shown = w_->window.findChild<ValuesDialog*>(QStringLiteral("valuesDialog"));
      auto* columns =
          shown ? shown->findChild<QTableWidget*>(QStringLiteral("valuesTable")) : nullptr;
      return columns && shown->isVisible() &&
             columns->horizontalHeaderItem(0)->text() == QStringLiteral("س") &&
             columns->layoutDirection() == Qt::RightToLeft &&
             shown->findChild<QComboBox*>(QStringLiteral("valuesStep"))->itemText(1) ==
                 QStringLiteral("0.5");
    }));
  }

  // The steps window's own lines (before any press) are in the interface's
  // language, with the second line's under them when it is another.
  void stepsWindowsOwnLines_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("second");  // kLanguageCount for none
    QTest::addColumn<QStringList>("lines");
    const QString arabic = Q(kNoStepsArabic), english = Q(kNoStepsEnglish);
    const QString french = Q(Translate(kNoStepsArabic, Language::French));
    QTest::newRow("Arabic, English under it") << 0 << 1 << QStringList{arabic, english};
    QTest::newRow("English alone") << 1 << kLanguageCount << QStringList{english};
    QTest::newRow("English, Arabic under it") << 1 << 0 << QStringList{english, arabic};
    QTest::newRow("French, English under it") << 2 << 1 << QStringList{french, english};
    QTest::newRow("French, French under it: once") << 2 << 2 << QStringList{french};
  }
  void stepsWindowsOwnLines() {
    QFETCH(int, language);
    QFETCH(int, second);
    QFETCH(QStringList, lines);
    Choose("mnuLanguage", language == 0 ? 1 : 0);
    Choose("mnuLanguage", language);
    Choose("mnuSecond", second);
    StepsDialog* steps = w_->window.OpenSteps();
    auto* view = steps->findChild<QTextBrowser*>();
    QVERIFY(view);
    // The plain text gives a no-break space as a blank.
    QStringList blanked = lines;
    for (QString& line : blanked) line.replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(view->toPlainText().split(QLatin1Char('\n')), blanked);
    const QTextBlock block = view->document()->firstBlock();
    QCOMPARE(block.textDirection(), language == 0 ? Qt::RightToLeft : Qt::LeftToRight);
  }

  // The language, the notation and the second line chosen are there at the
  // next start, whatever the system's locale.
  void choicesKeptBetweenRuns() {
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("ar_EG")});
    Choose("mnuLanguage", static_cast<int>(Language::French));
    Choose("mnuNotation", static_cast<int>(Notation::International));
    Choose("mnuSecond", static_cast<int>(Language::Arabic));
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("en_US")});
    const Tools& tools = w_->model.tools();
    QCOMPARE(tools.language, Language::French);
    QCOMPARE(tools.notation, Notation::International);
    QCOMPARE(tools.second, std::optional(Language::Arabic));
    QCOMPARE(w_->window.windowTitle(), Q(WindowCaptionFor(Language::French)));
    QVERIFY(w_->Action("mnuNotation_1")->isChecked());
    QVERIFY(w_->Action("mnuSecond_0")->isChecked());
    // None for the second line is a choice kept as well.
    Choose("mnuSecond", kLanguageCount);
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("en_US")});
    QCOMPARE(w_->model.tools().second, std::nullopt);
    QCOMPARE(w_->model.tools().notation, Notation::International);
  }

  // With no language chosen yet, a start speaks the locale's language in
  // its notation, and follows the locale while none is chosen; once one is
  // chosen, that one stands whatever the locale.
  void startFromTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("fr_FR") << "fr_FR" << static_cast<int>(Language::French);
    QTest::newRow("fr_MA") << "fr_MA" << static_cast<int>(Language::French);
    QTest::newRow("en_GB") << "en_GB" << static_cast<int>(Language::English);
    QTest::newRow("ar_EG") << "ar_EG" << static_cast<int>(Language::Arabic);
    QTest::newRow("C") << "C" << static_cast<int>(Language::Arabic);
  }
  void startFromTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, language);
    const auto expected = static_cast<Language>(language);
    const QString other =
        expected == Language::English ? QStringLiteral("fr_FR") : QStringLiteral("en_GB");
    const Language other_language =
        expected == Language::English ? Language::French : Language::English;
    w_->window.KeepToolsBetweenRuns({{}, {}, locale});
    QCOMPARE(w_->model.tools().language, expected);
    QCOMPARE(w_->model.tools().notation, DefaultNotation(expected));
    QCOMPARE(w_->window.windowTitle(), Q(WindowCaptionFor(expected)));
    w_->Action("mnuMarks")->trigger();  // another choice kept, not the language
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns({{}, {}, other});
    QCOMPARE(w_->model.tools().language, other_language);
    Choose("mnuLanguage", language);
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns({{}, {}, other});
    QCOMPARE(w_->model.tools().language, expected);
  }

  // Values no run writes (an edited file) are passed over: the locale's
  // language and its notation and second line.
  void editedSettingsPassedOver() {
    QSettings settings;
    settings.setValue("view/language", "de");
    settings.setValue("tools/notation", "western");
    settings.setValue("tools/second", "klingon");
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("en_AU")});
    QCOMPARE(w_->model.tools().language, Language::English);
    QCOMPARE(w_->model.tools().notation, Notation::International);
    QCOMPARE(w_->model.tools().second, std::nullopt);
  }

  // The system's own locale, as the environment names it (LC_ALL=fr_FR.UTF-8
  // for this program): a first start in French.
  void firstStartFromTheSystem() {
    w_->window.KeepToolsBetweenRuns();
    QCOMPARE(w_->model.tools().language, Language::French);
    QCOMPARE(w_->model.tools().notation, Notation::Maghreb);
  }

  // The command line's language and notation stand for its run only: the
  // next start has what was kept, even after other choices were kept.
  void commandLineForThisRunOnly() {
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("ar_EG")});
    Choose("mnuLanguage", static_cast<int>(Language::French));
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns(
        {Language::English, Notation::Mashriq, QStringLiteral("ar_EG")});
    QCOMPARE(w_->model.tools().language, Language::English);
    QCOMPARE(w_->model.tools().notation, Notation::Mashriq);
    QCOMPARE(w_->window.windowTitle(), Q(WindowCaptionFor(Language::English)));
    w_->Action("mnuMarks")->trigger();  // a choice kept, beside the run's own
    CloseWindow();
    OpenWindow();
    w_->window.KeepToolsBetweenRuns({{}, {}, QStringLiteral("ar_EG")});
    QCOMPARE(w_->model.tools().language, Language::French);
    QCOMPARE(w_->model.tools().notation, Notation::Maghreb);
    QCOMPARE(w_->model.tools().marks, false);
  }
};

}  // namespace plandrix::app

// The system's locale is read from the environment once: French for every
// window of this program whose locale is not given.
int main(int argc, char* argv[]) {
  qputenv("LC_ALL", "fr_FR.UTF-8");
  QApplication app(argc, argv);
  plandrix::app::LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
