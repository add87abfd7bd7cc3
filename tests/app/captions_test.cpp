#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/captioncontrol.h"
#include "app/fixture.h"
#include "app/style.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// Far enough around a label for any glyph it could draw.
constexpr int kMargin = 60;

// The ink of a label's caption drawn on its own, unclipped, as points of the
// sheet.
std::vector<QPoint> CaptionInk(const CaptionControl& label) {
  QImage image(label.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    label.DrawCaption(painter);
  }
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 24) {
        ink.push_back(label.pos() + QPoint(x - kMargin, y - kMargin));
      }
    }
  }
  return ink;
}

QString Name(const Sheet::Placed& p) { return p.widget->objectName(); }

// One row per screen, language and notation.
void AddProfileRows() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("language");
  QTest::addColumn<int>("notation");
  for (const Screen& s : kScreens) {
    for (int l = 0; l < kLanguageCount; ++l) {
      for (int n = 0; n < kNotationCount; ++n) {
        const auto language = static_cast<Language>(l);
        const auto notation = static_cast<Notation>(n);
        QTest::addRow("%s %s %s", s.name, LanguageCode(language).data(),
                      NotationName(notation).data())
            << s.width << s.height << l << n;
      }
    }
  }
}

}  // namespace

// Every caption is laid out whole: no glyph is clipped by its own widget,
// none is hidden under a box or a label stacked over it (but for the lead
// captions' last character, which the design puts under a box), and none
// touches the sheet's edge. The tick labels stand on their units.
class CaptionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> w_;

  Sheet* sheet() { return w_->sheet(); }
  void SecondCaptions() {
    for (int tick = 0; tick < 45; ++tick) w_->model.Raise(Control::Timer3, Event::Tick);
    for (int tick = 0; tick < 11; ++tick) w_->model.Raise(Control::Timer4, Event::Tick);
  }

 private slots:
  void init() {
    w_ = std::make_unique<WindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&w_->window));
  }
  void cleanup() { w_.reset(); }

  // The row's language and notation, chosen as a user does.
  bool ChooseProfile() {
    QFETCH(int, language);
    QFETCH(int, notation);
    for (const auto& [item, index] :
         {std::pair{"mnuLanguage", language}, {"mnuNotation", notation}}) {
      QAction* action = w_->Action(qPrintable(QStringLiteral("%1_%2").arg(item).arg(index)));
      if (!action) return false;
      action->trigger();
    }
    return w_->model.tools().language == static_cast<Language>(language) &&
           w_->model.tools().notation == static_cast<Notation>(notation);
  }

  void noLabelLosesInkToClipping_data() { AddProfileRows(); }
  void noLabelLosesInkToClipping() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(ChooseProfile());
    QVERIFY(w_->SizeSheet(width, height));
    for (int phase = 0; phase < 3; ++phase) {
      for (const Sheet::Placed& p : sheet()->controls()) {
        if (p.spec->kind != ControlKind::Label || !p.widget->isVisible()) continue;
        const auto& label = static_cast<const CaptionControl&>(*p.widget);
        // The widget clips what it paints to itself, as the screen does:
        // every glyph drawn unclipped must lie within it.
        const std::vector<QPoint> ink = CaptionInk(label);
        const auto clipped = std::count_if(
            ink.begin(), ink.end(), [&](QPoint at) { return !label.geometry().contains(at); });
        QVERIFY2(clipped == 0, qPrintable(QString("%1 \"%2\" phase %3: %4 of %5 ink pixels clipped")
                                              .arg(Name(p), label.text())
                                              .arg(phase)
                                              .arg(clipped)
                                              .arg(ink.size())));
        QVERIFY2(p.spec->fore == p.spec->back || label.text().trimmed().isEmpty() || !ink.empty(),
                 qPrintable(Name(p) + " draws nothing"));
      }
      // The banners' first captions, then their second ones.
      if (phase == 0) w_->model.Raise(Control::Timer3, Event::Tick);
      if (phase == 0) w_->model.Raise(Control::Timer4, Event::Tick);
      if (phase == 1) SecondCaptions();
    }
  }

  void noCaptionIsHiddenOrTouchesTheEdge_data() { AddProfileRows(); }
  void noCaptionIsHiddenOrTouchesTheEdge() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, notation);
    QVERIFY(ChooseProfile());
    QVERIFY(w_->SizeSheet(width, height));
    // Mirrored, the lead has no character to hide.
    const bool design_leads = RightToLeft(static_cast<Notation>(notation));
    // The sheet's edges within the window, one pixel in.
    const QRect sheet_area = sheet()->DesignArea().toAlignedRect() & sheet()->rect();
    const QRect clear = sheet_area.adjusted(1, 1, -1, -1);
    for (int phase = 0; phase < 2; ++phase) {
      const std::vector<Sheet::Placed>& all = sheet()->controls();
      for (std::size_t i = 0; i < all.size(); ++i) {
        const Sheet::Placed& p = all[i];
        if (p.spec->kind != ControlKind::Label || !p.widget->isVisible()) continue;
        const auto& label = static_cast<const CaptionControl&>(*p.widget);
        // What stands over the label: opaque boxes and buttons, and the
        // boxes of the labels after it.
        std::vector<std::pair<QRect, QString>> above;
        for (std::size_t j = i + 1; j < all.size(); ++j) {
          const Sheet::Placed& q = all[j];
          if (q.spec->kind == ControlKind::Line || !q.widget->isVisible()) continue;
          // As designed, the lead's last character lies under Text8 (and Text14).
          if (design_leads && ((p.spec->name == "Label10" && q.spec->name == "Text8") ||
                               (p.spec->name == "Label12" && q.spec->name == "Text14"))) {
            continue;
          }
          const QRect opaque = q.spec->kind == ControlKind::Label
                                   ? static_cast<const CaptionControl*>(q.widget)->box()
                                   : q.widget->geometry();
          above.emplace_back(opaque, Name(q));
        }
        int hidden = 0;
        QString under;
        QPoint outside(-1, -1);
        for (QPoint at : CaptionInk(label)) {
          if (!clear.contains(at)) outside = at;
          for (const auto& [opaque, name] : above) {
            if (opaque.contains(at)) {
              ++hidden;
              under = name;
            }
          }
        }
        QVERIFY2(hidden == 0, qPrintable(QString("%1 \"%2\": %3 ink pixels under %4")
                                             .arg(Name(p), label.text())
                                             .arg(hidden)
                                             .arg(under)));
        QVERIFY2(outside == QPoint(-1, -1),
                 qPrintable(QString("%1 \"%2\": ink at %3,%4, past %5..%6 x %7..%8")
                                .arg(Name(p), label.text())
                                .arg(outside.x())
                                .arg(outside.y())
                                .arg(clear.left())
                                .arg(clear.right())
                                .arg(clear.top())
                                .arg(clear.bottom())));
      }
      w_->model.Raise(Control::Timer3, Event::Tick);
      w_->model.Raise(Control::Timer4, Event::Tick);
      if (phase == 0) SecondCaptions();
    }
  }

  // The banners' captions, which the timers turn, wrap or narrow inside
  // their boxes in every language: none spills over the panels around it.
  void bannersStayInTheirBoxes_data() { AddProfileRows(); }
  void bannersStayInTheirBoxes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(ChooseProfile());
    QVERIFY(w_->SizeSheet(width, height));
    for (int phase = 0; phase < 3; ++phase) {
      for (const Sheet::Placed& p : sheet()->controls()) {
        const QString name = Name(p);
        if (!QStringList{"Label4", "Label5", "Label6", "Label16", "Label25"}.contains(name)) {
          continue;
        }
        const auto& label = static_cast<const CaptionControl&>(*p.widget);
        // The antialiased edge may shade the pixel beside the box.
        const QRect box = label.box().adjusted(-1, -1, 1, 1);
        const std::vector<QPoint> ink = CaptionInk(label);
        const auto out =
            std::count_if(ink.begin(), ink.end(), [&](QPoint at) { return !box.contains(at); });
        QVERIFY2(out == 0, qPrintable(QString("%1 \"%2\" phase %3: %4 ink pixels outside its box")
                                          .arg(name, label.text())
                                          .arg(phase)
                                          .arg(out)));
      }
      w_->model.Raise(Control::Timer3, Event::Tick);
      w_->model.Raise(Control::Timer4, Event::Tick);
      if (phase == 1) SecondCaptions();
    }
  }

  void ticksStandOnTheirUnits_data() { AddScreenRows(); }
  void ticksStandOnTheirUnits() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(w_->SizeSheet(width, height));
    const QPointF origin = sheet()->ToWidget({0, 0});
    const double unit_x = sheet()->ToWidget({1, 0}).x() - origin.x();
    const double unit_y = origin.y() - sheet()->ToWidget({0, 1}).y();
    std::vector<std::pair<QRect, QString>> ticks;
    for (const Sheet::Placed& p : sheet()->controls()) {
      if (p.spec->tick_axis == Axis::None) continue;
      const auto& label = static_cast<const CaptionControl&>(*p.widget);
      QVERIFY2(label.isVisible(), qPrintable(Name(p)));
      QRect ink;
      for (QPoint at : CaptionInk(label)) ink |= QRect(at, QSize(1, 1));
      const QPointF centre = QRectF(ink).center();
      const auto unit = static_cast<float>(p.spec->tick_unit);
      const bool on_x = p.spec->tick_axis == Axis::X;
      const QPointF mark = sheet()->ToWidget(on_x ? UserPoint{unit, 0} : UserPoint{0, unit});
      const double off = on_x ? (centre.x() - mark.x()) / unit_x : (centre.y() - mark.y()) / unit_y;
      const bool beside = on_x ? ink.top() > origin.y() + 1 : ink.right() < origin.x() - 1;
      QVERIFY2(std::abs(off) <= 0.25 && beside,
               qPrintable(QString("%1 \"%2\" for %3: ink centred at %4,%5, %6 units off; axes at "
                                  "%7,%8")
                              .arg(Name(p), label.text())
                              .arg(unit)
                              .arg(centre.x())
                              .arg(centre.y())
                              .arg(off)
                              .arg(origin.x())
                              .arg(origin.y())));
      for (const auto& [other, name] : ticks) {
        // Apart by a pixel at least: "1" and "1" must not read "11".
        QVERIFY2(!other.adjusted(-1, -1, 1, 1).intersects(ink),
                 qPrintable(QString("%1 touches %2").arg(Name(p), name)));
      }
      ticks.emplace_back(ink, Name(p));
    }
    QCOMPARE(ticks.size(), std::size_t(24));
  }

  // The help list shows one line, whole, and its arrows grow with the sheet.
  void theHelpListShowsItsLineWhole_data() { AddScreenRows(); }
  void theHelpListShowsItsLineWhole() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(w_->SizeSheet(width, height));
    auto* list = qobject_cast<QListWidget*>(sheet()->Control("List1"));
    QVERIFY(list);
    const QRect line = list->visualItemRect(list->item(0));
    const double tall = LineHeight(list->font(), true);
    QVERIFY2(line.height() <= list->viewport()->height() && tall <= line.height(),
             qPrintable(QString("a %1 px line in a %2 px row of a %3 px list")
                            .arg(tall)
                            .arg(line.height())
                            .arg(list->viewport()->height())));
    // The arrows' buttons as wide as the sheet's scale makes them.
    const double want = 14 * sheet()->scale();
    QTRY_VERIFY2(std::abs(list->verticalScrollBar()->width() - want) <= 1,
                 qPrintable(QString("%1 px scroll bar at scale %2")
                                .arg(list->verticalScrollBar()->width())
                                .arg(sheet()->scale())));
  }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
