#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <memory>
#include <set>

#include "app/fixture.h"
#include "app/linecontrol.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// Every object a screen reader can reach from the window, depth first.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found, int depth = 0) {
  // Bounds the recursion: the window is depth 0, so a node at depth 12 is still recorded but its
  // children are not.
  if (!node || depth > 12) return;
  found.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), found, depth + 1);
}

}  // namespace

// A screen reader hears the boxes, buttons and help list in the order the
// tab key walks them, then the banners; never the symbols, ticks, lines or
// the hidden background label that draw the formulas.
class AccessibilityTest : public WindowTest {
  Q_OBJECT

 private slots:
  void decorativeLabelsAreNotAnnounced() {
    std::vector<QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(&w_->window), found);
    std::set<QObject*> reached;
    for (QAccessibleInterface* node : found) reached.insert(node->object());
    for (const Sheet::Placed& p : w_->sheet()->controls()) {
      // A tab stop (focus 0 or more) or a name FindLabel knows must be reached; a control with
      // neither must be absent.
      const bool announced = p.spec->focus >= 0 || FindLabel(p.spec->name).has_value();
      QVERIFY2(
          reached.count(p.widget) == (announced ? 1u : 0u),
          qPrintable(p.widget->objectName() + (announced ? " is not announced" : " is announced")));
    }
    // Names are checked as well as objects, so a symbol exposed through some other node is caught
    // too, even with spaces around it.
    for (QAccessibleInterface* node : found) {
      const QString name = node->text(QAccessible::Name);
      QVERIFY2(name != QStringLiteral("Label13") && name.trimmed() != QStringLiteral("س"),
               qPrintable(name));
    }
  }

  // The graph's words follow each plot, and its digits the Tools. (A
  // result's value change is sent only to an active screen reader, which a
  // test display has not.)
  void theGraphIsDescribedAfterEachPlot() {
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(w_->sheet());
    QVERIFY(!sheet->text(QAccessible::Description).contains(QStringLiteral("Roots")));
    w_->model.Raise(Control::mnuFunc, Event::Click, 1);
    w_->TypeAll({{"Text8", "1"},
                 {"Text9", "1"},
                 {"Text10", "-3"},
                 {"Text11", "0"},
                 {"Text12", "0"},
                 {"Text13", "3"}});
    w_->Click("Command4");
    const QString words = sheet->text(QAccessible::Description);
    QVERIFY2(words.contains(QStringLiteral("Roots: (3, 0). y intercept: (0, -27).")),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("الجذور: (3, 0)")), qPrintable(words));
    w_->model.Raise(Control::mnuDigits, Event::Click, 2);
    QVERIFY2(sheet->text(QAccessible::Description).contains(QStringLiteral("٣")),
             qPrintable(sheet->text(QAccessible::Description)));
  }

  void boxesAndButtonsComeInTheFocusOrderThenTheBanners() {
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(w_->sheet());
    QVERIFY(sheet);
    std::vector<QObject*> want;
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& c : Controls()) {
      if (c.focus >= 0) order.push_back(&c);
    }
    // Equal focus numbers would leave the expected order unspecified, as std::sort is not stable.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->focus < b->focus; });
    for (const ControlSpec* c : order) want.push_back(w_->sheet()->Control(c->name, c->index));
    for (Label banner :
         {Label::Label4, Label::Label6, Label::Label25, Label::Label16, Label::Label5}) {
      want.push_back(w_->sheet()->Banner(banner));
    }
    // A wrong count ends the test here, which keeps want[i] in range below.
    QCOMPARE(sheet->childCount(), static_cast<int>(want.size()));
    for (int i = 0; i < sheet->childCount(); ++i) {
      QAccessibleInterface* child = sheet->child(i);
      QVERIFY(child);
      QVERIFY2(child->object() == want[static_cast<std::size_t>(i)],
               qPrintable(QString("child %1 is %2, not %3")
                              .arg(i)
                              .arg(child->object()->objectName(),
                                   want[static_cast<std::size_t>(i)]->objectName())));
      // Navigation must agree both ways: the child's index leads back to i, and its parent to the
      // sheet.
      QCOMPARE(sheet->indexOfChild(child), i);
      QCOMPARE(child->parent()->object(), static_cast<QObject*>(w_->sheet()));
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
