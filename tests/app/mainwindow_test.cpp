/*
 * Drives the main window as a user would, then compares what the boxes show, what the model holds
 * and what the recording platform was asked to do. The tests work on w_, which ties window, model
 * and platform together, and a test that needs a clean start midway calls OpenWindow() again.
 * Tests with a matching _data function run once for each of its rows. Since the platform only
 * records, closing, exiting and errors can be checked as exact lists of calls, in order.
 */
#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/fixture.h"
#include "app/helpdialog.h"
#include "app/qtplatform.h"
#include "app/sheet.h"
#include "app/windowroles.h"
#include "layout/layout.h"
#include "shell/texts.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// Bounds rather than exact colours let a pixel slightly blended with its neighbours still count.
// No pixel passes both tests, since green needs red below 60 and olive needs it above 150.
bool IsGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }
bool IsOlive(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 60; }

}  // namespace

// The window's presses, menus, timers and closing, through its widgets.
class MainWindowTest : public WindowTest {
  Q_OBJECT

  Sheet* sheet() { return w_->sheet(); }
  // These values make the curve (x - 3)^3, the one plotLandsWhereTheMappingPutsIt samples.
  void PlotCubic() {
    w_->Action("mnuFunc_1")->trigger();
    w_->TypeAll({{"Text8", "1"},
                 {"Text9", "1"},
                 {"Text10", "-3"},
                 {"Text13", "3"},
                 {"Text11", "0"},
                 {"Text12", "0"}});
    w_->Click("Command4");
  }

 private slots:
  void pressesWriteTheirBoxes_data() {
    QTest::addColumn<QStringList>("typed");  // box=text pairs
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    // |2x - 3| = 5 splits into 2x - 3 = 5 and 2x - 3 = -5, giving 4 and -1.
    QTest::newRow("absolute value")
        << QStringList{"Text1=1", "Text2=2", "Text3=-3", "Text4=0", "Text5=5"} << "Command1"
        << QStringList{"Text6=4", "Text7=-1"};
    QTest::newRow("absolute value, Eastern digits")
        << QStringList{"Text1=١", "Text2=٢", "Text3=-٣", "Text4=٠", "Text5=٥"} << "Command1"
        << QStringList{"Text6=4", "Text7=-1"};
    // |2x + 3| = 2x + 3 holds wherever 2x + 3 is not negative, so the first box gets the
    // inequality and the second its end point, -1.5. The left-to-right mark is part of the
    // expected text.
    QTest::newRow("absolute value, a half-line and its boundary")
        << QStringList{"Text1=1", "Text2=2", "Text3=3", "Text4=2", "Text5=3"} << "Command1"
        << QStringList{QString::fromUtf8("Text6=س > \u200E-1.5"), "Text7=-1.5"};
    // With b = 0 the equation becomes |3| = 3, which is true whatever x is; the second box must be
    // empty.
    QTest::newRow("absolute value, b = 0: every number")
        << QStringList{"Text1=1", "Text2=0", "Text3=3", "Text4=0", "Text5=3"} << "Command1"
        << QStringList{QString::fromUtf8("Text6=كل الأعداد"), "Text7="};
    QTest::newRow("exponential") << QStringList{"Text20=3", "Text21=1", "Text22=0", "Text23=1",
                                                "Text24=9", "Text25=0", "Text26=1", "Text27=1"}
                                 << "Command5" << QStringList{"Text28=2"};
    // log2(x) + log2(x + 2) = log2(8) leads to x(x + 2) = 8, with roots 2 and -4. At -4 both
    // logarithms would have negative arguments, so Text37 stays empty.
    QTest::newRow("logarithm, -4 rejected")
        << QStringList{"Text29=1", "Text30=0", "Text31=1", "Text32=2",
                       "Text33=2", "Text35=2", "Text36=8"}
        << "Command6" << QStringList{"Text28=2", "Text37="};
    QTest::newRow("decimal to fraction")
        << QStringList{"txtTop=0.75"} << "cmdDecimal" << QStringList{"txtBottom=3/4"};
    QTest::newRow("fraction to decimal")
        << QStringList{"txtTop=3 1/2"} << "cmdFraction" << QStringList{"txtBottom=3.5"};
    // The converter's txtTop is outside what this button clears, so its 9 must survive.
    QTest::newRow("clear") << QStringList{"Text1=7", "Text37=8", "txtTop=9"} << "Command2"
                           << QStringList{"Text1=", "Text37=", "txtTop=9"};
  }
  void pressesWriteTheirBoxes() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    for (const QString& pair : typed) {
      // split keeps empty parts, so "Text7=" yields an empty second part, meaning an empty box.
      // The text itself must not contain an equals sign, because only parts[1] is used.
      QStringList parts = pair.split('=');
      w_->Type(parts[0].toUtf8().constData(), parts[1]);
    }
    w_->Click(button.toUtf8().constData());
    for (const QString& pair : expected) {
      QStringList parts = pair.split('=');
      QByteArray box = parts[0].toUtf8();
      QCOMPARE(w_->Edit(box.constData())->text(), parts[1]);
      // The widget and the model are compared separately, so a result that reaches just one of
      // them fails.
      QCOMPARE(QString::fromStdString(w_->model.Text(*FindBox(box.constData()))), parts[1]);
    }
    // A press that succeeds asks nothing of the platform. The message has a branch for the empty
    // list because it may be evaluated even when the check passes, and calls[0] would then be out
    // of range.
    const std::vector<std::string>& calls = w_->platform.calls;
    QVERIFY2(calls.empty(), calls.empty() ? "" : calls[0].c_str());
  }

  void aFailedPressShowsItsErrorAndWritesNothing() {
    w_->Type("Text6", "old");
    w_->Type("Text1", "abc");
    w_->Click("Command1");
    // Comparing the whole list proves there was exactly one error and nothing else. The recorder
    // keeps the error's kind, not its text.
    QCOMPARE(w_->platform.calls, std::vector<std::string>{"error: not-a-number"});
    QCOMPARE(w_->Edit("Text6")->text(), QString("old"));
    QVERIFY(w_->model.running());
  }

  void enterPressesThePanelsButton() {
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    // Return is the main key and Enter the keypad's; the two halves of this test cover one each.
    // The focused box decides which calculation runs.
    QTest::keyClick(w_->Edit("Text3"), Qt::Key_Return);
    QCOMPARE(w_->Edit("Text6")->text(), QString("4"));
    w_->Type("txtTop", "1 1/4");
    QTest::keyClick(w_->Edit("txtTop"), Qt::Key_Enter);
    QCOMPARE(w_->Edit("txtBottom")->text(), QString("1.25"));
  }

  // A message reads from the right as the window does, its one button
  // captioned in Arabic at the left.
  void messagesReadRightToLeft() {
    QString seen;
    // Queued before the box opens, this runs inside the box's own event loop, while ShowMessageBox
    // is still waiting. It stores its findings in seen for checking afterwards, as a failed
    // QCOMPARE in here would leave only the lambda.
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->windowRole() != QLatin1String(kMessageRole)) {
        seen = QStringLiteral("no message box");
        return;
      }
      QAbstractButton* ok = box->buttons().value(0);
      seen =
          QStringLiteral("%1 %2 %3")
              .arg(box->layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr", ok->text(),
                   ok->mapTo(box, ok->rect().center()).x() < box->width() / 2 ? "left" : "right");
      // Ends the box's loop, so that ShowMessageBox returns and the comparison can run.
      box->accept();
    });
    ShowMessageBox(&w_->window, true,
                   QString::fromUtf8(kAboutMessage.data(), kAboutMessage.size()));
    QCOMPARE(seen, QStringLiteral("rtl موافق left"));
  }

  // However small the sheet's one-line list, a click opens the whole help at
  // a size that reads from the back of a classroom, no line cut.
  void theHelpReadsAtEverySize_data() { AddScreenRows(); }
  void theHelpReadsAtEverySize() {
    QFETCH(int, width);
    QFETCH(int, height);
    if (!w_->SizeSheet(width, height)) QSKIP("the window system keeps the window's size");
    auto* sheet_list = qobject_cast<QListWidget*>(sheet()->Control("List1"));
    QVERIFY(sheet_list);
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list.
    const QRect first = sheet_list->visualItemRect(sheet_list->item(0));
    QTest::mouseClick(sheet_list->viewport(), Qt::LeftButton, {}, first.center());
    // By name: the program's dialogs share QDialog's type information.
    auto* help = static_cast<HelpDialog*>(w_->window.findChild<QDialog*>("helpDialog"));
    QVERIFY(help && help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QListWidget* list = help->list();
    QCOMPARE(list->count(), int(HelpLines().size()));
    QCOMPARE(list->item(3)->text(),
             QString::fromUtf8(HelpLines()[3].data(), int(HelpLines()[3].size())).trimmed());
    // QFontInfo reports the font really used, which can differ from the one requested.
    QVERIFY(QFontInfo(list->font()).pixelSize() >= 20);
    const int room = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
      const QRect item = list->visualItemRect(list->item(i));
      QVERIFY2(item.width() <= room, qPrintable(list->item(i)->text()));
    }
    // Enter on the list from the keyboard, and the Help menu, open the same window.
    help->hide();
    sheet_list->setFocus();
    sheet_list->setCurrentRow(0);
    QTest::keyClick(sheet_list, Qt::Key_Return);
    QVERIFY(help->isVisible());
    help->hide();
    w_->Action("mnuHelpList")->trigger();
    // The same pointer as before: opening the help again shows the existing dialog instead of
    // adding another.
    QCOMPARE(w_->window.findChild<QDialog*>("helpDialog"), help);
    QVERIFY(help->isVisible());
  }

  void menusChooseAndTell() {
    w_->Action("mnuFunc_5")->trigger();
    QCOMPARE(QString::fromUtf8(CurveKindName(w_->model.curve_kind())), QStringLiteral("1/absx"));
    w_->Action("mnuFunc_12")->trigger();
    QCOMPARE(QString::fromUtf8(CurveKindName(w_->model.curve_kind())), QStringLiteral("absx"));
    w_->Action("mnuAbout")->trigger();
    // The single entry also shows that choosing a curve asks nothing of the platform.
    QCOMPARE(w_->platform.calls,
             std::vector<std::string>{"message: " + std::string(kAboutMessage)});
  }

  void closingRunsTheSequenceButExitDoesNot() {
    w_->window.close();
    // The recorder's CloseWindow only notes the call, so the window does not go by itself and the
    // test has to close it a second time below.
    QCOMPARE(w_->platform.calls, (std::vector<std::string>{"zoom: O 2000", "beep", "close"}));
    QVERIFY(!w_->model.running());
    QVERIFY(w_->window.close());  // once the model has closed, the window may go

    // A new window starts with an empty record; otherwise the next comparison would find the first
    // closing's three calls too.
    OpenWindow();
    w_->Click("Command3");
    QCOMPARE(w_->platform.calls, (std::vector<std::string>{"zoom: O 2000", "beep", "close"}));

    OpenWindow();
    w_->Action("mnuExit")->trigger();
    QCOMPARE(w_->platform.calls, std::vector<std::string>{"exit"});
  }

  void timerTicksChangeTheBanners() {
    QLabel* label4 = sheet()->Banner(Label::Label4);
    QLabel* label6 = sheet()->Banner(Label::Label6);
    QCOMPARE(label4->text(), QString());
    QCOMPARE(label6->text(),
             QString::fromUtf8(kLabel6Design.data(), static_cast<qsizetype>(kLabel6Design.size())));
    // The tick is raised by hand, so the test need not wait for a real interval.
    w_->model.Raise(Control::Timer3, Event::Tick);
    QCOMPARE(label4->text(), QString::fromStdString(w_->model.Caption(Label::Label4)));
    // Without this, two empty strings would satisfy the comparison above.
    QVERIFY(!label4->text().isEmpty());
    QCOMPARE(label4->layoutDirection(), Qt::RightToLeft);
  }

  void focusWalksTheDesignedOrder() {
    w_->window.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the walk
    // cannot start earlier.
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    w_->window.FocusFirst();
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& c : Controls()) {
      // A negative focus marks a control that is not part of the Tab order.
      if (c.focus >= 0) order.push_back(&c);
    }
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->focus < b->focus; });
    for (const ControlSpec* c : order) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      QCOMPARE(focused, sheet()->Control(c->name, c->index));
      // Tab is sent after the check, so each pass of the loop tests where the previous Tab landed,
      // and the first tests FocusFirst.
      QTest::keyClick(focused, Qt::Key_Tab);
    }
  }

  void everyBoxAndButtonCanBeSpoken() {
    for (const Sheet::Placed& p : sheet()->controls()) {
      if (p.spec->kind != ControlKind::TextBox && p.spec->kind != ControlKind::Button) continue;
      QString name = p.widget->accessibleName();
      // One of the letters beh, alef or lam stands for an Arabic name, and the run of three small
      // Latin letters below for a second name in Latin script; both must be present.
      QVERIFY2(name.contains(QChar(0x0628)) || name.contains(QChar(0x0627)) ||
                   name.contains(QChar(0x0644)),
               qPrintable(p.widget->objectName() + ": " + name));
      QVERIFY2(name.contains(QRegularExpression("[a-z]{3}")),
               qPrintable(p.widget->objectName() + ": " + name));
    }
    auto* list = qobject_cast<QListWidget*>(sheet()->Control("List1"));
    QVERIFY(list);
    QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(list->count(), static_cast<int>(HelpLines().size()));
  }

  // The curve and the axes agree at any window size, and the labels hide
  // the curve beneath them.
  void plotLandsWhereTheMappingPutsIt_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("design size") << kSheetWidth << kSheetHeight;
    QTest::newRow("projector, 1.3 times") << 1024 << 720;
    QTest::newRow("wide, limited by height") << 1400 << 700;
  }
  void plotLandsWhereTheMappingPutsIt() {
    QFETCH(int, width);
    QFETCH(int, height);
    // Unlike the help test, this one fails if the size is refused, since the positions checked
    // below depend on it.
    QVERIFY(w_->SizeSheet(width, height));
    PlotCubic();
    QImage image = sheet()->grab().toImage();
    if (qEnvironmentVariableIsSet("PLANDRIX_SAVE_GRABS")) {
      image.save(QString("%1/sheet-%2x%3.png")
                     .arg(qEnvironmentVariable("PLANDRIX_SAVE_GRABS"))
                     .arg(width)
                     .arg(height));
    }
    double s = sheet()->scale();
    // The smaller of the two ratios wins, so the whole sheet fits and keeps its proportions.
    QVERIFY(std::abs(s - std::min(double(width) / kSheetWidth, double(height) / kSheetHeight)) <
            1e-9);
    // Widget positions are in logical pixels and the grabbed image in device pixels. At a ratio of
    // 2, for example, 10.6 becomes 21.2 and pixel 21 is read.
    auto pixel = [&](QPointF at) {
      return image.pixel(int(std::floor(at.x() * image.devicePixelRatio())),
                         int(std::floor(at.y() * image.devicePixelRatio())));
    };

    // Samples of (x - 3)^3 in the open part of the graph.
    for (double x : {1.5, 2.0, 3.5, 3.9, 4.2}) {
      // For x = 1.5 this is (-1.5)^3 = -3.375, and for x = 4.2 it is 1.728.
      double y = (x - 3) * (x - 3) * (x - 3);
      QPointF at = sheet()->ToWidget({float(x), float(y)});
      QVERIFY2(IsGreen(pixel(at)),
               qPrintable(QString("x=%1 at %2,%3").arg(x).arg(at.x()).arg(at.y())));
    }
    // Both axes, away from the curve and the tick labels.
    QVERIFY(IsOlive(pixel(sheet()->ToWidget({-5.5f, 0}))));
    QVERIFY(IsOlive(pixel(sheet()->ToWidget({0, 4.5f}))));

    // Where the curve runs behind a label, the label hides it.
    QPointF hidden = sheet()->ToWidget({1, -8});
    // The curve passes exactly here, as (1 - 3)^3 = -8. Finding a label at the point first ensures
    // that the missing green is due to the label.
    QVERIFY(qobject_cast<QLabel*>(sheet()->childAt(hidden.toPoint())));
    QVERIFY(!IsGreen(pixel(hidden)));
  }
};

// The include below supplies the meta-object code for the Q_OBJECT class defined in this source
// file, through which Qt Test finds the private slots to run.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
