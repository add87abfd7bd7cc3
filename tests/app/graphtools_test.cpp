// The graph's tools in the window: the marks, the dashed asymptote, the
// trace and its label where the mapping puts them, the curve's width, and
// the values table's window.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPainter>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <tuple>

#include "app/graphlayers.h"
#include "app/valuesdialog.h"
#include "fixture.h"

namespace plandrix::app {
namespace {

const QRgb kMarkWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kTraceCream = qRgb(0xFF, 0xFF, 0xC0);
const QRgb kOlive = qRgb(0xC0, 0xC0, 0x00);
const QRgb kGreen = qRgb(0x00, 0xFF, 0x00);

bool Near(QRgb a, QRgb b) { return !IsInk(a, b); }

}  // namespace

class GraphToolsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> w_;
  QTemporaryDir settings_;

  QPoint At(double x, double y) { return w_->sheet()->ToWidget({float(x), float(y)}).toPoint(); }
  QImage Grab() { return w_->sheet()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The pixel at a point of the sheet, in logical pixels.
  QRgb Pixel(const QImage& image, QPoint at) {
    const double ratio = image.devicePixelRatio();
    return image.pixel(int(at.x() * ratio), int(at.y() * ratio));
  }
  void Plot(int family, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    w_->model.Raise(Control::mnuFunc, Event::Click, family);
    w_->TypeAll(boxes);
    w_->Click("Command4");
  }
  void PlotAbsolute() {  // |2x - 3| - 5: roots -1 and 4, intercept -2
    Plot(12, {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
  }
  // a·(b·x + c)^n + d·x + e, the first family.
  void PlotPower(const char* a, const char* b, const char* c, const char* n, const char* d,
                 const char* e) {
    Plot(1,
         {{"Text8", a}, {"Text9", b}, {"Text10", c}, {"Text13", n}, {"Text11", d}, {"Text12", e}});
  }
  void PlotHyperbola() { PlotPower("1", "1", "-3", "-1", "0", "0"); }  // 1/(x - 3): a pole at 3

  // The sheet at the size of the data row's screen.
  bool SizedAsTheRowSays() {
    QFETCH(int, width);
    QFETCH(int, height);
    return w_->SizeSheet(width, height);
  }

 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }
  void init() {
    QSettings().clear();
    w_ = std::make_unique<WindowFixture>();
  }
  void cleanup() { w_.reset(); }

  void marksStandWhereTheMappingPutsThem_data() { AddScreenRows(); }
  void marksStandWhereTheMappingPutsThem() {
    if (!SizedAsTheRowSays()) QSKIP("the window system keeps the window's size");
    PlotAbsolute();
    const QImage image = Grab();
    for (auto [x, y] : {std::pair{-1.0, 0.0}, {4.0, 0.0}, {0.0, -2.0}}) {
      QVERIFY2(Near(Pixel(image, At(x, y)), kMarkWhite),
               qPrintable(QStringLiteral("no dot at (%1, %2)").arg(x).arg(y)));
    }
    // Nowhere else on the axis.
    QVERIFY(!Near(Pixel(image, At(2, 0)), kMarkWhite));

    // The graph as it leaves the window (saved, printed, copied) has them too.
    QImage exported(w_->sheet()->size(), QImage::Format_RGB32);
    exported.fill(Qt::black);
    {
      QPainter painter(&exported);
      w_->sheet()->PaintGraph(painter);
    }
    QVERIFY(Near(exported.pixel(At(4, 0)), kMarkWhite));
    QVERIFY(Near(exported.pixel(At(0, -2)), kMarkWhite));

    // Off, they are not drawn.
    w_->model.Raise(Control::mnuMarks, Event::Click);
    QVERIFY(!Near(Pixel(Grab(), At(4, 0)), kMarkWhite));
  }

  void aPoleIsADashedOliveLineAndNoRoot_data() { AddScreenRows(); }
  void aPoleIsADashedOliveLineAndNoRoot() {
    if (!SizedAsTheRowSays()) QSKIP("the window system keeps the window's size");
    PlotHyperbola();
    const QImage image = Grab();
    // Down the column of x = 3, between y = 5.5 and y = 0.5, clear of the
    // tick labels: olive dashes with gaps between them.
    // The line may fall on either pixel beside the column the mapping
    // rounds to.
    int olive = 0, other = 0, changes = 0;
    for (int column = At(3, 0).x() - 1; column <= At(3, 0).x() + 1; ++column) {
      int o = 0, n = 0, c = 0;
      bool was_olive = false;
      for (int row = At(3, 5.5).y(); row <= At(3, 0.5).y(); ++row) {
        const QRgb pixel = Pixel(image, {column, row});
        if (Near(pixel, kGreen)) continue;  // the curve, where it runs up beside the pole
        const bool is_olive = Near(pixel, kOlive);
        (is_olive ? o : n) += 1;
        if (is_olive != was_olive) ++c;
        was_olive = is_olive;
      }
      if (o > olive) std::tie(olive, other, changes) = std::tuple(o, n, c);
    }
    QVERIFY2(
        olive > 0 && other > 0 && changes >= 4,
        qPrintable(
            QStringLiteral("olive %1, other %2, changes %3").arg(olive).arg(other).arg(changes)));
    for (const Mark& mark : w_->model.marks()) QVERIFY(mark.kind != MarkKind::Root);
  }

  void theTraceFollowsThePointer_data() { AddScreenRows(); }
  void theTraceFollowsThePointer() {
    if (!SizedAsTheRowSays()) QSKIP("the window system keeps the window's size");
    PlotAbsolute();
    Sheet* sheet = w_->sheet();
    const TraceOverlay* trace = sheet->trace();
    // At the pointer's x to 0.01, with the model's value and label.
    const QPoint pointer = At(1, 3);
    QTest::mouseMove(sheet, pointer);
    QTRY_VERIFY(trace->at().has_value());
    const std::optional<Traced> want = w_->model.TraceAt(sheet->ToUser(pointer).x, 0);
    QVERIFY(want && std::abs(want->x - 1) < 0.05);
    QCOMPARE(trace->at()->x, float(want->x));
    QCOMPARE(trace->at()->y, float(want->y));
    QCOMPARE(trace->label(), QString::fromStdString(w_->model.TraceLabel(*want)));
    QTRY_VERIFY(Near(Pixel(Grab(), At(want->x, want->y)), kTraceCream));
    // Over a tick label of the graph too.
    QTest::mouseMove(sheet->Control("Label21"), sheet->Control("Label21")->rect().center());
    QTRY_VERIFY(trace->at() && std::abs(trace->at()->x - 1) < 0.1);

    // Within 3 pixels of a root, the trace stands on it.
    QTest::mouseMove(sheet, At(4, 3) + QPoint(2, 0));
    QTRY_COMPARE(trace->label(), QStringLiteral("(4, 0)"));

    // Off the graph, over the panels, nothing.
    QTest::mouseMove(sheet, At(10, 0));
    QTRY_VERIFY(!trace->at().has_value());

    // The arrow keys step it by 0.01 once the graph has the focus.
    QVERIFY(sheet->TraceTo(1));
    QCOMPARE(trace->label(), QStringLiteral("(1, -4)"));
    sheet->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(sheet, Qt::Key_Right);
    QCOMPARE(trace->label(), QStringLiteral("(1.01, -4.02)"));
  }

  // Where the curve runs off the graph, the label waits at its edge, above
  // the point's x: not over the panels below.
  void theTraceLabelStaysInsideTheGraph_data() {
    QTest::addColumn<double>("x");
    QTest::newRow("far below") << -4.0;  // (x - 3)^3 = -343
    QTest::newRow("far above") << 7.5;   // 91.125
    QTest::newRow("at the left end") << -8.0;
  }
  void theTraceLabelStaysInsideTheGraph() {
    QFETCH(double, x);
    QVERIFY(w_->SizeSheet(800, 562));
    PlotPower("1", "1", "-3", "3", "0", "0");
    Sheet* sheet = w_->sheet();
    const QImage before = Grab();  // the panels' boxes have the trace's cream too
    QVERIFY(sheet->TraceTo(x));
    QVERIFY(sheet->trace()->at().has_value());
    const QImage image = Grab();
    const QRectF area = sheet->GraphArea().adjusted(-2, -2, 2, 2);
    QRect cream;
    for (int row = 0; row < image.height(); ++row) {
      for (int column = 0; column < image.width(); ++column) {
        if (image.pixel(column, row) == kTraceCream && before.pixel(column, row) != kTraceCream) {
          cream |= QRect(column, row, 1, 1);
        }
      }
    }
    QVERIFY(!cream.isEmpty());
    QVERIFY2(area.contains(QRectF(cream)),
             qPrintable(QStringLiteral("the label spans %1,%2 to %3,%4")
                            .arg(cream.left())
                            .arg(cream.top())
                            .arg(cream.right())
                            .arg(cream.bottom())));
    QVERIFY(std::abs(cream.center().x() - At(x, 0).x()) < 120);
  }

  void noTraceWhereTheCurveIsUndefined() {
    PlotHyperbola();
    Sheet* sheet = w_->sheet();
    QVERIFY(!sheet->TraceTo(3));
    QVERIFY(!sheet->trace()->at().has_value());
    QVERIFY(sheet->TraceTo(2));
    QCOMPARE(sheet->trace()->label(), QStringLiteral("(2, -1)"));
    // With tracing off, nothing follows the pointer.
    w_->model.Raise(Control::mnuTrace, Event::Click);
    QVERIFY(!sheet->trace()->at().has_value());
    QVERIFY(!sheet->TraceTo(2));
  }

  void theCurveWidensInDesignPixels() {
    // y = 2 everywhere: a horizontal stroke.
    PlotPower("0", "1", "0", "1", "0", "2");
    const auto thickness = [this] {
      const QImage image = Grab();
      const QPoint at = At(-5, 2);
      int green = 0;
      for (int row = at.y() - 20; row <= at.y() + 20; ++row) {
        green += Near(Pixel(image, {at.x(), row}), kGreen);
      }
      return green;
    };
    const int one = thickness();
    QVERIFY(one >= 1);
    w_->model.Raise(Control::mnuWidth, Event::Click, 3);
    QCOMPARE(w_->Action("mnuWidth_3")->isChecked(), true);
    QCOMPARE(thickness(), 3 * one);
  }

  // Opened as narrow as it may be, the window widens to show each value whole.
  void theValuesTableCutsNoValue() {
    QSettings().setValue("valuesWindow/size", QSize(280, 400));
    PlotHyperbola();  // -0.0909090909090909 at -8
    ValuesDialog* dialog = w_->window.OpenValues();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTableWidget* table = dialog->table();
    const QFontMetrics metrics(table->font());
    QVERIFY(table->columnWidth(0) + table->columnWidth(1) <= table->viewport()->width());
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < 2; ++c) {
        const QTableWidgetItem* item = table->item(r, c);
        const int need = metrics.horizontalAdvance(item->text());
        QVERIFY2(table->visualItemRect(item).width() > need,
                 qPrintable(QStringLiteral("%1 needs %2, has %3")
                                .arg(item->text())
                                .arg(need)
                                .arg(table->visualItemRect(item).width())));
      }
    }
  }

  void theValuesTableFollowsThePlot() {
    PlotPower("1", "1", "-3", "3", "0", "0");  // (x - 3)^3
    w_->Action("mnuValues")->trigger();
    auto* dialog = w_->window.findChild<ValuesDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    QTableWidget* table = dialog->table();
    QCOMPARE(table->rowCount(), 17);
    // Each number in a left-to-right isolate, which keeps its sign before it.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("\u2066-1331\u2069"));
    QCOMPARE(table->item(8, 1)->text(), QStringLiteral("\u2066-27\u2069"));
    QCOMPARE(table->item(11, 1)->text(), QStringLiteral("\u20660\u2069"));

    // A new press, the same window: where 1/(x - 3) is undefined, it says so and why.
    PlotHyperbola();
    QCOMPARE(table->item(11, 0)->text(), QStringLiteral("\u20663\u2069"));
    QCOMPARE(table->item(11, 1)->text(), QStringLiteral("غير معرّفة"));
    QVERIFY(table->item(11, 1)->toolTip().contains(QStringLiteral("division by zero")));

    dialog->findChild<QComboBox*>("valuesStep")->setCurrentIndex(2);  // 0.25
    QCOMPARE(table->rowCount(), 65);
    dialog->CopyToClipboard();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("س\tد(س)\n-8\t-0.0909090909090909\n")));

    // The digits the Tools menu chooses.
    w_->Action("mnuDigits_2")->trigger();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("\u2066-٨\u2069"));
  }
};

}  // namespace plandrix::app

QTEST_MAIN(plandrix::app::GraphToolsTest)
#include "graphtools_test.moc"
