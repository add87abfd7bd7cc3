#pragma once

#include <QAccessibleWidget>

namespace plandrix::app {

class Sheet;

// What a screen reader finds on the sheet: its boxes, buttons and help list
// in the order the tab key walks them, then the banners. The symbols, tick
// labels, brackets, lines and the hidden background label only draw the
// formulas, which the boxes' own names already say, so they are left out.
class SheetAccessible : public QAccessibleWidget {
 public:
  explicit SheetAccessible(Sheet* sheet);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // Makes every sheet answer with this interface; once per program.
  static void Install();

 private:
  const Sheet& sheet() const;
};

}  // namespace plandrix::app
