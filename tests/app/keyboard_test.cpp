#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/fixture.h"
#include "app/stepsdialog.h"
#include "app/valuesdialog.h"
#include "shell/texts.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// The colour most of a row of pixels has: the menu's own, under its texts.
QRgb Background(const QImage& image, int y) {
  QHash<QRgb, int> seen;
  for (int x = 0; x < image.width(); ++x) ++seen[image.pixel(x, y)];
  return std::max_element(seen.begin(), seen.end()).key();
}

// Gives an empty name while no popup is open or the popup is not a QMenu, so a polled comparison
// simply tries again until the menu appears.
QString OpenMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu ? menu->objectName() : QString();
}

}  // namespace

// Everything the menus do can be reached from the keyboard, whatever its
// layout, and after an error the caret waits in the box the message named.
class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> w_;

  // By name: the program's dialogs share QDialog's type information.
  QDialog* Dialog(const char* name) { return w_->window.findChild<QDialog*>(QLatin1String(name)); }

 private slots:
  void init() {
    w_ = std::make_unique<WindowFixture>();
    // Activation is asynchronous, and QApplication::focusWidget() stays null until it is done. The
    // tests hand that pointer straight to keyClick, so the wait comes before the focus is set.
    w_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    w_->window.FocusFirst();
  }
  void cleanup() {
    // A test that fails halfway returns with its menu still open, so the popup is closed before
    // its window is destroyed.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    w_.reset();
  }

  void f10OpensTheMenusAndTheArrowsWalkThem() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(OpenMenu(), QStringLiteral("mnuFile"));
    // Right to left: the next menu stands to the left.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    QTRY_COMPARE(OpenMenu(), QStringLiteral("mnuPlandrix"));
    // Reached with the keyboard, a menu opens on its first item.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->activeAction(), w_->Action("mnuFunc_1"));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    // No popup left shows that Return chose an item and did not open a submenu.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QString::fromUtf8(CurveKindName(w_->model.curve_kind())), QStringLiteral("1/absx"));
  }

  void shortcutsReachTheFamiliesTheStepsAndTheGreeting_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << "x^2";
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << "1/absx";
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << int(Qt::ControlModifier) << "absx";
  }
  void shortcutsReachTheFamiliesTheStepsAndTheGreeting() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, kind);
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromUtf8(CurveKindName(w_->model.curve_kind())), kind);

    QTest::keyClick(focused, Qt::Key_F1);
    // The whole list is compared, so this also shows that the Ctrl shortcut before it raised no
    // message or error.
    QCOMPARE(w_->platform.calls,
             std::vector<std::string>{"message: " + std::string(kAboutMessage)});
    QTest::keyClick(focused, Qt::Key_F2);
    auto* steps = w_->window.findChild<StepsDialog*>();
    QVERIFY(steps && steps->isVisible());
  }

  // Each key from the main window, the steps window and the values table,
  // but for the key that opened the window it is pressed in.
  void functionKeysWorkFromEveryWindow_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    for (const QString from : {"main", "steps", "values"}) {
      for (int key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
        if ((from == "steps" && key == Qt::Key_F2) || (from == "values" && key == Qt::Key_F3)) {
          continue;
        }
        const QString row = QStringLiteral("%1 F%2").arg(from).arg(key - Qt::Key_F1 + 1);
        QTest::newRow(qPrintable(row)) << from << key;
      }
    }
  }
  void functionKeysWorkFromEveryWindow() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QWidget* window = &w_->window;
    if (from == "steps") window = w_->window.OpenSteps();
    if (from == "values") window = w_->window.OpenValues();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Each opened window is hidden again, so that the key is seen to open it.
    for (QDialog* dialog : w_->window.findChildren<QDialog*>()) {
      if (dialog != window) dialog->hide();
    }
    // Through the window system, as a key pressed reaches the program: a key
    // sent to a widget would find shortcuts of any window.
    QTest::keyClick(window->windowHandle(), Qt::Key(key));
    if (key == Qt::Key_F1) {
      QCOMPARE(w_->platform.calls,
               std::vector<std::string>{"message: " + std::string(kAboutMessage)});
    } else if (key == Qt::Key_F2) {
      QTRY_VERIFY(Dialog("stepsDialog") && Dialog("stepsDialog")->isVisible());
    } else {
      QTRY_VERIFY(Dialog("valuesDialog") && Dialog("valuesDialog")->isVisible());
    }
  }

  // Right to left, a caption stands against the right edge and its shortcut
  // towards the left, clear of the border.
  void menuItemsStandFromTheRight() {
    auto* file = w_->window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    file->popup(w_->window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    const QImage image = file->grab().toImage();
    int items = 0;
    for (QAction* action : file->actions()) {
      if (action->shortcut().isEmpty()) continue;
      ++items;
      // Within the menu's frame, whose lines would count as ink.
      const QRect item = file->actionGeometry(action).adjusted(2, 2, -2, -2);
      const int row = item.center().y();
      const QRgb back = Background(image, row);
      const QRect ink = InkRect(image.copy(item), back).translated(item.topLeft());
      QVERIFY2(!ink.isEmpty(), qPrintable(action->text()));
      QVERIFY2(ink.right() >= image.width() - 40,
               qPrintable(action->text() + " ends at " + QString::number(ink.right()) + " of " +
                          QString::number(image.width())));
      QVERIFY2(ink.left() >= item.left() + 4,
               qPrintable(action->shortcut().toString() + " starts at " +
                          QString::number(ink.left() - item.left())));
    }
    QVERIFY(items > 0);
  }

  void theMenusReadRightToLeft() {
    QMenuBar* bar = w_->window.menuBar();
    QCOMPARE(bar->layoutDirection(), Qt::RightToLeft);
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 5);
    for (int i = 1; i < menus.size(); ++i) {
      QVERIFY2(bar->actionGeometry(menus[i]).right() < bar->actionGeometry(menus[i - 1]).left(),
               qPrintable(menus[i]->text() + " stands right of " + menus[i - 1]->text()));
      QCOMPARE(menus[i]->menu()->layoutDirection(), Qt::RightToLeft);
    }
    // The Tools menu comes after the functions, its sets of choices in
    // submenus that read right to left too.
    QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("mnuTools"));
    QCOMPARE(menus[3]->menu()->objectName(), QStringLiteral("mnuView"));
    for (int m : {2, 3}) {
      for (QMenu* submenu : menus[m]->menu()->findChildren<QMenu*>()) {
        QCOMPARE(submenu->layoutDirection(), Qt::RightToLeft);
      }
    }
  }

  void afterAnErrorTheCaretWaitsInTheBoxItNamed_data() {
    QTest::addColumn<QStringList>("typed");  // box=text pairs
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::newRow("a letter in c")
        << QStringList{"Text1=1", "Text2=2", "Text3=c", "Text4=0", "Text5=5"} << "Command1"
        << "Text3";
    QTest::newRow("a logarithm to base 1")
        << QStringList{"Text29=1", "Text30=0", "Text31=1", "Text32=2",
                       "Text33=1", "Text35=2", "Text36=8"}
        << "Command6"
        << "Text33";
    // The text starts with a valid number, so reading only as far as the first bad character would
    // not be enough to pass.
    QTest::newRow("not a decimal") << QStringList{"txtTop=3.5abc"} << "cmdDecimal"
                                   << "txtTop";
  }
  void afterAnErrorTheCaretWaitsInTheBoxItNamed() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, box);
    for (const QString& pair : typed) {
      const QStringList parts = pair.split('=');
      w_->Type(parts[0].toUtf8().constData(), parts[1]);
    }
    // No row expects txtBottom, so a caret found in the named box was moved there by the error and
    // not left over from typing.
    w_->Edit("txtBottom")->setFocus();
    w_->Click(button.toUtf8().constData());
    QCOMPARE(w_->platform.calls.size(), std::size_t(1));
    QLineEdit* named = w_->Edit(box.toUtf8().constData());
    QTRY_COMPARE(QApplication::focusWidget(), named);
    // The whole text is selected, so that typing replaces it. Two empty strings would also compare
    // equal, which the next check rules out.
    QCOMPARE(named->selectedText(), named->text());
    QVERIFY(!named->text().isEmpty());
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
