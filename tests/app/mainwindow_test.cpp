#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "app/recordingplatform.h"
#include "app/sheet.h"
#include "app/stepsdialog.h"
#include "shell/layout.h"
#include "shell/texts.h"
#include "steps/format.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// The design sheet's size in logical pixels at scale 1.
constexpr int kSheetWidth = kDesignWidth / kTwipsPerPixel;
constexpr int kSheetHeight = kDesignHeight / kTwipsPerPixel;

bool IsGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }
bool IsOlive(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 60; }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RecordingPlatform> platform_;
  std::unique_ptr<frmPlandrix> model_;
  std::unique_ptr<MainWindow> window_;

  Sheet* sheet() { return window_->sheet(); }
  QLineEdit* Edit(const char* box) { return sheet()->BoxEdit(*FindBox(box)); }
  QAbstractButton* Button(const char* name) {
    return qobject_cast<QAbstractButton*>(sheet()->Control(name));
  }
  void Type(const char* box, const QString& text) {
    QLineEdit* edit = Edit(box);
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      // Key by key, as typed; keyClicks takes only Latin-1.
      for (QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
    }
  }
  void TypeAll(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (auto [box, text] : boxes) Type(box, text);
  }
  void TypeLogarithmExample() {  // log2(x) + log2(x + 2) = log2(8)
    TypeAll({{"Text29", "1"},
             {"Text30", "0"},
             {"Text31", "1"},
             {"Text32", "2"},
             {"Text33", "2"},
             {"Text35", "2"},
             {"Text36", "8"}});
  }
  void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  void Menu(const char* item) {
    auto* action = window_->menuBar()->findChild<QAction*>(item);
    QVERIFY2(action, item);
    action->trigger();
  }
  // Sizes the window so that its sheet has exactly this size.
  void SizeSheet(int width, int height) {
    QSize frame = window_->size() - sheet()->size();
    window_->resize(QSize(width, height) + frame);
    QTRY_COMPARE(sheet()->size(), QSize(width, height));
  }
  void PlotCubic() {
    Menu("mnuFunc_1");
    const char* boxes[] = {"Text8", "Text9", "Text10", "Text13", "Text11", "Text12"};
    const char* values[] = {"1", "1", "-3", "3", "0", "0"};
    for (int i = 0; i < 6; ++i) Type(boxes[i], values[i]);
    Click("Command4");
  }

 private slots:
  void init() {
    platform_ = std::make_unique<RecordingPlatform>();
    model_ = std::make_unique<frmPlandrix>(*platform_);
    window_ = std::make_unique<MainWindow>(*model_);
    model_->Raise("frmPlandrix", Event::Load);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    platform_->calls.clear();
  }
  void cleanup() {
    window_.reset();
    model_.reset();
    platform_.reset();
  }

  void pressesWriteTheirBoxes_data() {
    QTest::addColumn<QStringList>("typed");  // box=text pairs
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("absolute value")
        << QStringList{"Text1=1", "Text2=2", "Text3=-3", "Text4=0", "Text5=5"} << "Command1"
        << QStringList{"Text6=4", "Text7=-1"};
    QTest::newRow("absolute value, Eastern digits")
        << QStringList{"Text1=١", "Text2=٢", "Text3=-٣", "Text4=٠", "Text5=٥"} << "Command1"
        << QStringList{"Text6=4", "Text7=-1"};
    QTest::newRow("absolute value, a half-line and its boundary")
        << QStringList{"Text1=1", "Text2=2", "Text3=3", "Text4=2", "Text5=3"} << "Command1"
        << QStringList{QString::fromUtf8("Text6=س > \u200E-1.5"), "Text7=-1.5"};
    QTest::newRow("absolute value, b = 0: every number")
        << QStringList{"Text1=1", "Text2=0", "Text3=3", "Text4=0", "Text5=3"} << "Command1"
        << QStringList{QString::fromUtf8("Text6=كل الأعداد"), "Text7="};
    QTest::newRow("exponential") << QStringList{"Text20=3", "Text21=1", "Text22=0", "Text23=1",
                                                "Text24=9", "Text25=0", "Text26=1", "Text27=1"}
                                 << "Command5" << QStringList{"Text28=2"};
    QTest::newRow("logarithm, -4 rejected")
        << QStringList{"Text29=1", "Text30=0", "Text31=1", "Text32=2",
                       "Text33=2", "Text35=2", "Text36=8"}
        << "Command6" << QStringList{"Text28=2", "Text37="};
    QTest::newRow("decimal to fraction")
        << QStringList{"txtTop=0.75"} << "cmdDecimal" << QStringList{"txtBottom=3/4"};
    QTest::newRow("fraction to decimal")
        << QStringList{"txtTop=3 1/2"} << "cmdFraction" << QStringList{"txtBottom=3.5"};
    QTest::newRow("clear") << QStringList{"Text1=7", "Text37=8", "txtTop=9"} << "Command2"
                           << QStringList{"Text1=", "Text37=", "txtTop=9"};
  }
  void pressesWriteTheirBoxes() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    for (const QString& pair : typed) {
      QStringList parts = pair.split('=');
      Type(parts[0].toUtf8().constData(), parts[1]);
    }
    Click(button.toUtf8().constData());
    for (const QString& pair : expected) {
      QStringList parts = pair.split('=');
      QByteArray box = parts[0].toUtf8();
      QCOMPARE(Edit(box.constData())->text(), parts[1]);
      QCOMPARE(QString::fromStdString(model_->Text(*FindBox(box.constData()))), parts[1]);
    }
    QVERIFY2(platform_->calls.empty(), platform_->calls.empty() ? "" : platform_->calls[0].c_str());
  }

  void aFailedPressShowsItsErrorAndWritesNothing() {
    Type("Text6", "old");
    Type("Text1", "abc");
    Click("Command1");
    QCOMPARE(platform_->calls, std::vector<std::string>{"error: not-a-number"});
    QCOMPARE(Edit("Text6")->text(), QString("old"));
    QVERIFY(model_->running());
  }

  void enterPressesThePanelsButton() {
    TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    QTest::keyClick(Edit("Text3"), Qt::Key_Return);
    QCOMPARE(Edit("Text6")->text(), QString("4"));
    Type("txtTop", "1 1/4");
    QTest::keyClick(Edit("txtTop"), Qt::Key_Enter);
    QCOMPARE(Edit("txtBottom")->text(), QString("1.25"));
  }

  void menusChooseAndTell() {
    Menu("mnuFunc_5");
    QCOMPARE(model_->CurveKind(), std::string("1/absx"));
    Menu("mnuFunc_12");
    QCOMPARE(model_->CurveKind(), std::string("absx"));
    Menu("mnuAbout");
    QCOMPARE(platform_->calls, std::vector<std::string>{"message: " + std::string(kAboutMessage)});
  }

  void closingRunsTheSequenceButExitDoesNot() {
    window_->close();
    QCOMPARE(platform_->calls, (std::vector<std::string>{"zoom: O 2000", "beep", "close"}));
    QVERIFY(!model_->running());
    QVERIFY(window_->close());  // once the model has closed, the window may go

    cleanup();
    init();
    Click("Command3");
    QCOMPARE(platform_->calls, (std::vector<std::string>{"zoom: O 2000", "beep", "close"}));

    cleanup();
    init();
    Menu("mnuExit");
    QCOMPARE(platform_->calls, std::vector<std::string>{"exit"});
  }

  void timerTicksChangeTheBanners() {
    QLabel* label4 = sheet()->Banner(Label::Label4);
    QLabel* label6 = sheet()->Banner(Label::Label6);
    QCOMPARE(label4->text(), QString());
    QCOMPARE(label6->text(),
             QString::fromUtf8(kLabel6Design.data(), static_cast<qsizetype>(kLabel6Design.size())));
    model_->Raise("Timer3", Event::Tick);
    QCOMPARE(label4->text(), QString::fromStdString(model_->Caption(Label::Label4)));
    QVERIFY(!label4->text().isEmpty());
    QCOMPARE(label4->layoutDirection(), Qt::RightToLeft);
  }

  void focusWalksTheDesignedOrder() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->FocusFirst();
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& c : Controls()) {
      if (c.focus >= 0) order.push_back(&c);
    }
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->focus < b->focus; });
    for (const ControlSpec* c : order) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      QCOMPARE(focused, sheet()->Control(c->name, c->index));
      QTest::keyClick(focused, Qt::Key_Tab);
    }
  }

  void everyBoxAndButtonCanBeSpoken() {
    for (const Sheet::Placed& p : sheet()->controls()) {
      if (p.spec->kind != ControlKind::TextBox && p.spec->kind != ControlKind::Button) continue;
      QString name = p.widget->accessibleName();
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

  void stepsWindowFollowsTheLastPress() {
    Menu("mnuSteps");
    auto* dialog = window_->findChild<StepsDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);

    // |2x - 3| = 5: both roots kept, shown in the kept colour.
    TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    Click("Command1");
    QString plain = dialog->PlainText();
    QVERIFY2(plain.contains(QChar(0x0633)) && plain.contains("case"), qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("4")) && plain.contains(QStringLiteral("-1")));
    auto* view = dialog->findChild<QTextBrowser*>();
    QVERIFY(view);
    QVERIFY(view->toHtml().contains("#006b1f"));

    // log2(x) + log2(x + 2) = log2(8): -4 is rejected, in the rejected colour.
    TypeLogarithmExample();
    Click("Command6");
    QVERIFY(dialog->PlainText() != plain);
    QVERIFY2(dialog->PlainText().contains("-4"), qPrintable(dialog->PlainText()));
    QVERIFY(view->toHtml().contains("#b00020"));

    auto* copy = dialog->findChild<QAbstractButton*>("copySteps");
    QVERIFY(copy);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), dialog->PlainText());
    if (qEnvironmentVariableIsSet("PLANDRIX_SAVE_GRABS")) {
      dialog->grab().save(qEnvironmentVariable("PLANDRIX_SAVE_GRABS") + "/steps.png");
    }
  }

  void aFailedPressEndsItsStepsWithTheError() {
    Type("Text29", "1");
    Type("Text30", "0");
    Type("Text31", "1");
    Type("Text32", "2");
    Type("Text33", "1");  // base 1: no logarithm
    Type("Text35", "2");
    Type("Text36", "8");
    Click("Command6");
    StepsDialog* dialog = window_->OpenSteps();
    QVERIFY2(dialog->PlainText().contains("Text33"), qPrintable(dialog->PlainText()));
  }

  // Laid out by Qt in a right-to-left line, a formula inside an Arabic step
  // still reads left to right: in log2(x + 2) the x stands left of the 2.
  void arabicStepsKeepFormulasLeftToRight() {
    TypeLogarithmExample();
    Click("Command6");
    QString sentence = QString::fromStdString(
        ArabicSentence(model_->steps().list.at(0), model_->steps().eastern_digits));
    QTextLayout layout(sentence, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    qsizetype x = sentence.lastIndexOf(QChar(0x0633));  // the x of x + 2
    qsizetype two = sentence.indexOf(QLatin1Char('2'), x);
    QVERIFY2(x >= 0 && two > x, qPrintable(sentence));
    QVERIFY2(line.cursorToX(int(x)) < line.cursorToX(int(two)), qPrintable(sentence));
  }

  // An answer in Arabic stays at the right of its box, as numbers do, and
  // reads right to left with its number's sign before the digits: س at the
  // right, then the relation, then -1.5.
  void arabicAnswersReadRightToLeftAtTheRight() {
    SizeSheet(kSheetWidth, kSheetHeight);
    TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "2"}, {"Text5", "3"}});
    Click("Command1");
    QLineEdit* box = Edit("Text6");
    const QString text = box->text();
    QVERIFY2(text.startsWith(QChar(0x0633)), qPrintable(text));
    QImage image = box->grab().toImage();
    const QColor back = box->palette().color(QPalette::Base);
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
        if (qGray(image.pixel(x, y)) < qGray(back.rgb()) - 100) right = x;
      }
    }
    QVERIFY2(right > image.width() * 0.85,
             qPrintable(QString("ink ends at %1 of %2").arg(right).arg(image.width())));
    QTextLayout layout(text, box->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qsizetype minus = text.indexOf(QLatin1Char('-'));
    const qsizetype one = text.indexOf(QLatin1Char('1'));
    QVERIFY2(line.cursorToX(0) > line.cursorToX(int(one)), qPrintable(text));
    QVERIFY2(line.cursorToX(int(minus)) < line.cursorToX(int(one)), qPrintable(text));
  }

  // Every caption stays within its box, the banners' second captions too,
  // at the design size and larger: this system's fonts run wider than the
  // ones the sheet was designed with.
  void captionsFitTheirBoxes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("design size") << kSheetWidth << kSheetHeight;
    QTest::newRow("projector, 1.3 times") << 1024 << 720;
  }
  void captionsFitTheirBoxes() {
    QFETCH(int, width);
    QFETCH(int, height);
    SizeSheet(width, height);
    QRect sheet_area = sheet()->DesignArea().toAlignedRect();
    for (int phase = 0; phase < 2; ++phase) {
      for (const Sheet::Placed& p : sheet()->controls()) {
        auto* label = qobject_cast<QLabel*>(p.widget);
        if (!label || label->text().trimmed().size() <= 2 || p.spec->fore == p.spec->back) continue;
        QRect room = label->geometry() & sheet_area;
        QFontMetricsF metrics(label->font());
        QRectF need = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6),
                                           Qt::TextWordWrap | Qt::AlignLeft, label->text());
        QVERIFY2(need.width() <= room.width() + 1 && need.height() <= room.height() * 1.25 + 1,
                 qPrintable(QString("%1 \"%2\": needs %3 x %4 in %5 x %6")
                                .arg(label->objectName(), label->text())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height())));
      }
      // Past the thresholds the banners show their second captions.
      for (int tick = 0; tick < 45; ++tick) model_->Raise("Timer3", Event::Tick);
      model_->Raise("Timer4", Event::Tick);
      for (int tick = 0; tick < 10; ++tick) model_->Raise("Timer4", Event::Tick);
    }
  }

  // The curve, the axes and the tick labels agree at any window size.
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
    SizeSheet(width, height);
    PlotCubic();
    QImage image = sheet()->grab().toImage();
    if (qEnvironmentVariableIsSet("PLANDRIX_SAVE_GRABS")) {
      image.save(QString("%1/sheet-%2x%3.png")
                     .arg(qEnvironmentVariable("PLANDRIX_SAVE_GRABS"))
                     .arg(width)
                     .arg(height));
    }
    double s = sheet()->scale();
    QVERIFY(std::abs(s - std::min(double(width) / kSheetWidth, double(height) / kSheetHeight)) <
            1e-9);
    auto pixel = [&](QPointF at) {
      return image.pixel(int(std::floor(at.x() * image.devicePixelRatio())),
                         int(std::floor(at.y() * image.devicePixelRatio())));
    };

    // Samples of (x - 3)^3 in the open part of the graph.
    for (double x : {1.5, 2.0, 3.5, 3.9, 4.2}) {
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
    QVERIFY(qobject_cast<QLabel*>(sheet()->childAt(hidden.toPoint())));
    QVERIFY(!IsGreen(pixel(hidden)));

    // The tick label "1" right of the origin stands over x = 1.
    QWidget* one = sheet()->Control("Label21");
    QVERIFY(one);
    double x1 = sheet()->ToWidget({1, 0}).x();
    QVERIFY2(one->geometry().left() <= x1 && x1 <= one->geometry().right() + 1,
             qPrintable(QString("x=1 at %1, label from %2 to %3")
                            .arg(x1)
                            .arg(one->geometry().left())
                            .arg(one->geometry().right())));
    bool glyph = false;
    for (int y = one->geometry().top(); y <= one->geometry().bottom(); ++y) {
      for (int dx = -2; dx <= 2; ++dx) glyph = glyph || IsOlive(pixel(QPointF(x1 + dx, y)));
    }
    QVERIFY(glyph);
  }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
