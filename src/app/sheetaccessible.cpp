/*
 * Presents a Sheet to assistive tools through Qt's accessibility layer. The factory that Install
 * registers wraps a Sheet in a SheetAccessible, whose child methods all answer from the sheet's
 * announced() list, so count, index and order agree as long as that list stays the same between
 * calls.
 */
#include "app/sheetaccessible.h"

#include <algorithm>

#include "app/sheet.h"

namespace plandrix::app {
namespace {

// Null for anything but a Sheet leaves Qt to try its other factories.
QAccessibleInterface* ForSheet(const QString&, QObject* object) {
  // The sheet has no class name of its own to be told apart by.
  auto* sheet = dynamic_cast<Sheet*>(object);
  return sheet ? new SheetAccessible(sheet) : nullptr;
}

}  // namespace

SheetAccessible::SheetAccessible(Sheet* sheet) : QAccessibleWidget(sheet, QAccessible::Pane) {}

const Sheet& SheetAccessible::sheet() const { return *static_cast<const Sheet*>(widget()); }

int SheetAccessible::childCount() const { return static_cast<int>(sheet().announced().size()); }

QAccessibleInterface* SheetAccessible::child(int index) const {
  const std::vector<QWidget*>& announced = sheet().announced();
  if (index < 0 || index >= static_cast<int>(announced.size())) return nullptr;
  return QAccessible::queryAccessibleInterface(announced[static_cast<std::size_t>(index)]);
}

int SheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QWidget*>& announced = sheet().announced();
  // A null child searches for nullptr, so it gives -1 unless the list holds one.
  auto at = std::find(announced.begin(), announced.end(), child ? child->object() : nullptr);
  return at == announced.end() ? -1 : static_cast<int>(at - announced.begin());
}

void SheetAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(&ForSheet);
    return true;
  }();
  (void)installed;
}

}  // namespace plandrix::app
