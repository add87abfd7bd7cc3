#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "app/boxcontrol.h"
#include "app/buttoncontrol.h"
#include "app/fixture.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// How many pixels of each column of the ink inside rect are ink: the shape
// of a line of text, read from left to right.
std::vector<int> Columns(const QImage& image, QRect rect, QRgb background) {
  std::vector<int> columns;
  for (int x = rect.left(); x <= rect.right(); ++x) {
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) ink += IsInk(image.pixel(x, y), background);
    columns.push_back(ink);
  }
  return columns;
}

// The share of ink the two column shapes do not have in common.
double Mismatch(const std::vector<int>& a, const std::vector<int>& b) {
  double differ = 0;
  double total = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int p = i < a.size() ? a[i] : 0;
    const int q = i < b.size() ? b[i] : 0;
    differ += std::abs(p - q);
    total += p + q;
  }
  return total > 0 ? differ / total : 0;
}

QString Describe(const std::vector<int>& columns) {
  QString text;
  for (int c : columns) text += QString::number(c) + ' ';
  return text;
}

bool Near(QRgb pixel, QColor colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <
         60;
}

}  // namespace

// A box that is not being edited shows its whole text from its first
// character, or its start and an ellipsis; the whole text stays the box's.
class BoxesTest : public WindowTest {
  Q_OBJECT

 private slots:
  void longTextsShowFromTheirFirstCharacter_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("typed");  // box=text pairs
    QTest::addColumn<QString>("button");     // none: the typed box is the one looked at
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const Screen& s : kScreens) {
      QTest::addRow("|3x - 1| = 1, %s", s.name)
          << s.width << s.height
          << QStringList{"Text1=1", "Text2=3", "Text3=-1", "Text4=0", "Text5=1"} << "Command1"
          << "Text6"
          << "0.666666666666667";
      QTest::addRow("2^x = 3, %s", s.name)
          << s.width << s.height << QStringList{"Text20=2", "Text21=1", "Text22=0", "Text23=1",
                                                "Text24=3", "Text25=0", "Text26=1", "Text27=1"}
          << "Command5"
          << "Text28"
          << "1.58496250072116";
      QTest::addRow("a long coefficient typed, %s", s.name)
          << s.width << s.height << QStringList{"Text9=-123456789.987654321"} << ""
          << "Text9"
          << "-123456789.987654321";
    }
  }
  void longTextsShowFromTheirFirstCharacter() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QVERIFY(w_->SizeSheet(width, height));
    for (const QString& pair : typed) {
      const QStringList parts = pair.split('=');
      w_->Type(parts[0].toUtf8().constData(), parts[1]);
    }
    if (!button.isEmpty()) w_->Click(button.toUtf8().constData());
    auto* edit = static_cast<BoxControl*>(w_->Edit(box.toUtf8().constData()));
    w_->Edit("txtBottom")->setFocus();
    QVERIFY(!edit->hasFocus());

    // The whole text is the box's: its text, its tooltip's first line (a
    // result's exact form may follow), what copy takes, what a screen
    // reader reads.
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->toolTip().section(QLatin1Char('\n'), 0, 0), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), text);
    edit->selectAll();
    edit->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    edit->deselect();

    // It shows all of it in a font no smaller than 60 % of its own, or its
    // start and an ellipsis.
    const BoxControl::Shown shown = edit->Fitted();
    QVERIFY2(shown.font.pixelSize() >= edit->font().pixelSize() * 0.6 - 1,
             qPrintable(
                 QString("%1 px of %2").arg(shown.font.pixelSize()).arg(edit->font().pixelSize())));
    const bool elided = shown.text.endsWith(QChar(0x2026));
    QVERIFY2(shown.text == text || (elided && text.startsWith(shown.text.chopped(1))),
             qPrintable(shown.text));

    // What is painted is that text from its first character: the same shape
    // of ink as the text drawn on its own.
    const QColor base = edit->palette().color(QPalette::Base);
    const QImage painted = edit->grab().toImage();
    const int frame = edit->FrameWidth() + 1;
    const QRect inside = painted.rect().adjusted(frame, frame, -frame, -frame);
    QImage text_only(painted.size(), QImage::Format_RGB32);
    text_only.fill(base);
    {
      QPainter p(&text_only);
      p.drawImage(inside, painted, inside);
    }
    const QRect ink = InkRect(text_only, base.rgb());
    QVERIFY(!ink.isEmpty());
    QImage alone(painted.width() * 3, painted.height(), QImage::Format_RGB32);
    alone.fill(base);
    {
      QPainter p(&alone);
      p.setFont(shown.font);
      p.setPen(edit->palette().color(QPalette::Text));
      p.drawText(QRect(frame, 0, alone.width(), alone.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 shown.text);
    }
    const QRect want = InkRect(alone, base.rgb());
    const std::vector<int> seen = Columns(text_only, ink, base.rgb());
    const std::vector<int> drawn = Columns(alone, want, base.rgb());
    // Glyphs may fall on other fractions of a pixel: the shapes agree but
    // for their antialiased edges.
    QVERIFY2(std::abs(ink.width() - want.width()) <= 1 &&
                 std::abs(ink.height() - want.height()) <= 1 && Mismatch(seen, drawn) < 0.2,
             qPrintable(QString("painted %1 x %2 px: %3\nalone %4 x %5 px: %6")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(Describe(seen))
                            .arg(want.width())
                            .arg(want.height())
                            .arg(Describe(drawn))));
  }

  // An answer in Arabic stays at the right of its box, as numbers do, and
  // reads right to left with its number's sign before the digits: س at the
  // right, then the relation, then -1.5.
  // A result's tooltip gives its exact form under its digits; the Tools
  // choice writes the form into the box, and a typed text has none.
  void aResultsTooltipGivesItsExactForm() {
    for (const auto& [box, text] : {std::pair{"Text29", "1"},
                                    {"Text30", "0"},
                                    {"Text31", "1"},
                                    {"Text32", "1"},
                                    {"Text33", "10"},
                                    {"Text35", "10"},
                                    {"Text36", "3"}}) {
      w_->Type(box, QString::fromUtf8(text));
    }
    w_->Click("Command6");
    QLineEdit* edit = w_->Edit("Text28");
    QCOMPARE(edit->text(), QStringLiteral("1.30277563773199"));
    QCOMPARE(edit->toolTip(), QStringLiteral("1.30277563773199\n= (-1 + √13)/2"));
    w_->model.Raise(Control::mnuExact, Event::Click);
    QCOMPARE(edit->text(), QStringLiteral("(-1 + √13)/2"));
    QCOMPARE(edit->toolTip(), QStringLiteral("(-1 + √13)/2"));
    w_->model.Raise(Control::mnuExact, Event::Click);
    w_->Type("Text28", QStringLiteral("5"));
    QCOMPARE(edit->toolTip(), QStringLiteral("5"));
  }

  void arabicAnswersReadRightToLeftAtTheRight() {
    QVERIFY(w_->SizeSheet(kSheetWidth, kSheetHeight));
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "2"}, {"Text5", "3"}});
    w_->Click("Command1");
    QLineEdit* box = w_->Edit("Text6");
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
    // As painted: the rightmost ink is the س, drawn on its own in the box's font.
    const QRgb base = back.rgb();
    const int frame = static_cast<BoxControl*>(box)->FrameWidth() + 1;
    const QRect inside = image.rect().adjusted(frame, frame, -frame, -frame);
    const QRect ink = InkRect(image.copy(inside), base).translated(inside.topLeft());
    QImage alone(image.size(), QImage::Format_RGB32);
    alone.fill(base);
    {
      QPainter p(&alone);
      p.setFont(static_cast<BoxControl*>(box)->Fitted().font);
      p.setPen(box->palette().color(QPalette::Text));
      p.drawText(alone.rect(), Qt::AlignCenter, QString(QChar(0x0633)));
    }
    const QRect seen = InkRect(alone, base);
    const QRect last(ink.right() - seen.width() + 1, ink.top(), seen.width(), ink.height());
    QVERIFY2(Mismatch(Columns(image, last, base), Columns(alone, seen, base)) < 0.2,
             qPrintable(QString("rightmost %1\nس alone %2")
                            .arg(Describe(Columns(image, last, base)))
                            .arg(Describe(Columns(alone, seen, base)))));
  }

  // A focused box or button wears a frame of the design's colours around its
  // edge, and the frame crosses none of its text.
  void theFocusFrameIsClearAndCrossesNoText_data() { AddScreenRows(); }
  void theFocusFrameIsClearAndCrossesNoText() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(w_->SizeSheet(width, height));
    w_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    w_->Type("Text1", "88");
    struct Control {
      QWidget* widget;
      int frame;
      QColor colour;
      QColor text;
    };
    auto* box = static_cast<BoxControl*>(w_->Edit("Text1"));
    auto* button = static_cast<ButtonControl*>(w_->Button("Command1"));
    const Control controls[] = {
        {box, box->FrameWidth(), QColor(0x80, 0x00, 0x80), box->palette().color(QPalette::Text)},
        {button, button->FrameWidth(), QColor(0xFF, 0xFF, 0xC0), Qt::black},
    };
    for (const Control& c : controls) {
      w_->Edit("txtBottom")->setFocus();
      const QImage before = c.widget->grab().toImage();
      c.widget->setFocus();
      QTRY_VERIFY(c.widget->hasFocus());
      const QImage focused = c.widget->grab().toImage();
      int framed = 0;
      int ring = 0;
      for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
          const bool edge = x < c.frame || y < c.frame || x >= focused.width() - c.frame ||
                            y >= focused.height() - c.frame;
          if (!edge) continue;
          ++ring;
          framed += Near(focused.pixel(x, y), c.colour);
          QVERIFY2(!Near(before.pixel(x, y), c.text),
                   qPrintable(c.widget->objectName() + ": text under the frame"));
        }
      }
      QVERIFY2(c.frame >= 2 && framed == ring,
               qPrintable(QString("%1: %2 of %3 edge pixels framed, %4 px wide")
                              .arg(c.widget->objectName())
                              .arg(framed)
                              .arg(ring)
                              .arg(c.frame)));
    }
  }
};

QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
