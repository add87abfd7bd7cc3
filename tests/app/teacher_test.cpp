#include <QApplication>
#include <QClipboard>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "app/boxcontrol.h"
#include "app/fixture.h"
#include "app/stepsdialog.h"

using namespace plandrix;
using namespace plandrix::app;

// Teacher mode on the desktop: the answers wait behind "?" and the steps
// window shows one step more for each key that points the way it reads.
class TeacherTest : public SettingsWindowTest {
  Q_OBJECT

  void PressAbsoluteExample() {  // |2x - 3| = 5
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    w_->Click("Command1");
  }
  StepsDialog* Steps() { return w_->window.findChild<StepsDialog*>(); }
  void Key(Qt::Key key) {
    QTextBrowser* view = Steps()->findChild<QTextBrowser*>();
    QTest::keyClick(view, key);
  }

 private slots:
  void f4HidesTheAnswersInTheirBoxes() {
    PressAbsoluteExample();
    QCOMPARE(w_->Edit("Text6")->text(), QStringLiteral("4"));
    w_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    w_->window.FocusFirst();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(w_->model.teacher());
    QVERIFY(w_->Action("mnuTeacher")->isChecked());
    auto* box = static_cast<BoxControl*>(w_->Edit("Text6"));
    QVERIFY(box->hidden());
    QVERIFY(box->isReadOnly());
    // Not in the widget: copying the box or reading it aloud gives nothing away.
    QCOMPARE(box->text(), QStringLiteral("?"));
    QVERIFY(!static_cast<BoxControl*>(w_->Edit("Text1"))->hidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(w_->Edit("Text6")->text(), QStringLiteral("4"));
    QVERIFY(!box->isReadOnly());
  }

  // The steps read right to left: the left arrow and Space go on, the right
  // arrow goes back, End shows them all, and the answer comes with the last.
  void theKeysOfTheStepsWindowRevealStepByStep() {
    w_->Action("mnuTeacher")->trigger();
    PressAbsoluteExample();
    QVERIFY(Steps() && Steps()->isVisible());  // a press in teacher mode opens them
    const std::size_t all = w_->model.steps().list.size();
    QCOMPARE(w_->model.StepsShown(), std::size_t{1});
    QVERIFY(!Steps()->PlainText().contains(QStringLiteral("{4, -1}")));
    Key(Qt::Key_Left);
    QCOMPARE(w_->model.StepsShown(), std::size_t{2});
    // The class sees how far it has come.
    const QString shown = Steps()->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Teacher mode: step 2 of %1").arg(all)),
             qPrintable(shown));
    Key(Qt::Key_Space);
    QCOMPARE(w_->model.StepsShown(), std::size_t{3});
    Key(Qt::Key_Right);
    QCOMPARE(w_->model.StepsShown(), std::size_t{2});
    QCOMPARE(w_->Edit("Text6")->text(), QStringLiteral("?"));
    Key(Qt::Key_End);
    QCOMPARE(w_->model.StepsShown(), all);
    QCOMPARE(w_->Edit("Text6")->text(), QStringLiteral("4"));
    QCOMPARE(w_->Edit("Text7")->text(), QStringLiteral("-1"));
    QVERIFY(Steps()->PlainText().contains(QStringLiteral("{4, -1}")));
    // Out of teacher mode the keys are the view's own again.
    w_->Action("mnuTeacher")->trigger();
    Key(Qt::Key_Right);
    QCOMPARE(w_->model.StepsShown(), all);
  }
};

QTEST_MAIN(TeacherTest)
#include "teacher_test.moc"
