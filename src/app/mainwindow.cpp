#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/boxcontrol.h"
#include "app/helpdialog.h"
#include "app/iconimage.h"
#include "app/menustyle.h"
#include "app/sheet.h"
#include "app/stepsdialog.h"
#include "app/style.h"
#include "app/valuesdialog.h"
#include "app/windowroles.h"
#include "app/worksheetdialog.h"
#include "controls/controls.h"
#include "layout/layout.h"
#include "panels/lookup.h"
#include "shell/graphtext.h"
#include "shell/texts.h"

namespace plandrix::app {
namespace {

// Where the Tools menu's choices are kept between runs.
const QString kDigitsKey = QStringLiteral("tools/digits");
const QString kMarksKey = QStringLiteral("tools/marks");
const QString kTraceKey = QStringLiteral("tools/trace");
const QString kExactKey = QStringLiteral("tools/exact");
const QString kWidthKey = QStringLiteral("tools/curveWidth");
const QString kThemeKey = QStringLiteral("view/theme");

}  // namespace

MainWindow::MainWindow(frmPlandrix& model, QWidget* parent)
    : QMainWindow(parent),
      model_(model),
      sheet_(new Sheet(model.canvas(), this)),
      file_commands_(model, *this) {
  // A close box and a minimise button, but no maximise button: the sheet is
  // made for the maximised window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Q(WindowCaption()));
  setWindowRole(QLatin1String(kMainWindowRole));
  setWindowIcon(WindowIconImage());
  setCentralWidget(sheet_);
  BuildMenus();
  WireControls();
  for (int n = 0; n < LabelCount(); ++n) CaptionChanged(static_cast<Label>(n));
  model_.SetObserver(this);
}

MainWindow::~MainWindow() { model_.SetObserver(nullptr); }

void MainWindow::Raise(Control control, Event event, int index) {
  model_.Raise(control, event, index);
}

void MainWindow::BuildMenus() {
  // Right to left like the captions: the first menu stands at the right.
  menuBar()->setLayoutDirection(Qt::RightToLeft);
  menu_style_ = new MenuStyle(this);
  for (const MenuSpec& spec : Menus()) {
    QMenu* menu = menuBar()->addMenu(Q(spec.caption));
    menu->setObjectName(Q(spec.name));
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setStyle(menu_style_);
    for (const MenuItemSpec& item : spec.items) AddMenuItem(menu, item);
    if (spec.name == "mnuHelp") {
      // Beyond the designed menus: how the last answer was reached.
      QAction* steps = menu->addAction(Q(kStepsMenuItem));
      steps->setObjectName(QStringLiteral("mnuSteps"));
      steps->setShortcut(QKeySequence(Qt::Key_F2));
      steps->setShortcutContext(Qt::ApplicationShortcut);
      connect(steps, &QAction::triggered, this, [this] { OpenSteps(); });
      // The help list, readable at any size of the sheet.
      QAction* help = menu->addAction(Q(kHelpMenuItem));
      help->setObjectName(QStringLiteral("mnuHelpList"));
      connect(help, &QAction::triggered, this, [this] { OpenHelp(); });
    }
  }
  ToolsChanged();
  // F10 opens the menu bar whatever the keyboard layout, where an access key
  // would need a Latin one; the arrow keys then walk it.
  auto* open = new QAction(this);
  open->setObjectName(QStringLiteral("openMenus"));
  open->setShortcut(QKeySequence(Qt::Key_F10));
  connect(open, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
  addAction(open);

  // A box being edited takes Ctrl+C for its own text before the window sees it.
  auto* copy = new QAction(this);
  copy->setObjectName(QStringLiteral("copyGraph"));
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { CopyGraphIfThere(); });
  addAction(copy);
}

void MainWindow::CopyGraphIfThere() {
  const QPointF pointer = sheet_->mapFromGlobal(QCursor::pos());
  if (sheet_->hasFocus() || sheet_->GraphArea().contains(pointer)) {
    file_commands_.CopyGraph();
  }
}

void MainWindow::AddMenuItem(QMenu* menu, const MenuItemSpec& item) {
  QMenu* into = menu;
  const QString name = Q(MenuItemName(item));
  if (item.kind == ItemKind::Choice) {
    // A choice's set has a submenu of its own, made with its first item.
    into = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->menu() && action->text() == Q(item.group)) into = action->menu();
    }
    if (!into) {
      into = menu->addMenu(Q(item.group));
      into->setLayoutDirection(Qt::RightToLeft);
      into->setStyle(menu_style_);
      into->setObjectName(menu->objectName() + QLatin1Char('_') + name);
      auto* group = new QActionGroup(into);
      group->setExclusive(true);
    }
  }
  QAction* action = into->addAction(Q(item.caption));
  action->setObjectName(item.index < 0 ? name
                                       : name + QLatin1Char('_') + QString::number(item.index));
  if (!item.keys.empty()) {
    action->setShortcut(QKeySequence(Q(item.keys), QKeySequence::PortableText));
    // The function keys open the greeting, the steps and the values table
    // from the steps' or the values' window as well; a modal message still
    // holds them back.
    if (item.keys.starts_with('F')) action->setShortcutContext(Qt::ApplicationShortcut);
  }
  action->setCheckable(item.kind != ItemKind::Command);
  if (item.kind == ItemKind::Choice) into->findChild<QActionGroup*>()->addAction(action);
  if (const auto* command = std::get_if<FrontCommand>(&item.does)) {
    if (*command == FrontCommand::ValuesTable) {
      connect(action, &QAction::triggered, this, [this] { OpenValues(); });
    } else if (*command == FrontCommand::Worksheet) {
      connect(action, &QAction::triggered, this, [this] {
        if (!model_.running() || model_.busy()) return;
        WorksheetDialog dialog(this, model_.tools().digits == DigitStyle::Eastern);
        dialog.Run();
      });
    } else {
      connect(action, &QAction::triggered, this,
              [this, command = *command] { file_commands_.Run(command); });
    }
    return;
  }
  const Control control = std::get<Control>(item.does);
  const int index = item.index < 0 ? 0 : item.index;
  // The designed exit stands apart from what the menu gained before it.
  if (control == Control::mnuExit && menu->actions().size() > 1) menu->insertSeparator(action);
  connect(action, &QAction::triggered, this,
          [this, control, index] { Raise(control, Event::Click, index); });
}

void MainWindow::WireControls() {
  for (const Sheet::Placed& placed : sheet_->controls()) {
    const ControlSpec& spec = *placed.spec;
    if (!spec.role_arabic.empty()) {
      placed.widget->setAccessibleName(Q(spec.role_arabic) + QStringLiteral(" — ") +
                                       Q(spec.role_english));
      placed.widget->setAccessibleDescription(Q(spec.name));
    }
    if (spec.focus < 0) placed.widget->setFocusPolicy(Qt::NoFocus);
    if (spec.control) {
      const Control control = *spec.control;
      connect(static_cast<QAbstractButton*>(placed.widget), &QAbstractButton::clicked, this,
              [this, control] { Raise(control, Event::Click); });
    } else if (spec.kind == ControlKind::List) {
      // A line clicked, or Enter on it, opens the list whole, at a size that reads.
      auto* list = static_cast<QListWidget*>(placed.widget);
      list->setToolTip(Q(kHelpListTip));
      connect(list, &QListWidget::itemClicked, this, [this] { OpenHelp(); });
      connect(list, &QListWidget::itemActivated, this, [this] { OpenHelp(); });
    } else if (spec.box) {
      auto* edit = static_cast<QLineEdit*>(placed.widget);
      const Box b = *spec.box;
      // Refused while an operation waits (the closing zoom runs its own event
      // loop): the box then shows again what the model holds.
      connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& text) {
        if (!model_.SetText(b, text.toUtf8().toStdString())) BoxChanged(b);
      });
      connect(edit, &QLineEdit::returnPressed, this, [this, b] {
        if (const std::optional<Control> button = EnterButton(b, model_.Text(b))) {
          Raise(*button, Event::Click);
        }
      });
    }
  }
  const std::span<QWidget* const> order = sheet_->focus_order();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::FocusFirst() {
  if (!sheet_->focus_order().empty()) sheet_->focus_order().front()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::StartTimers() {
  connect(&timer3_, &QTimer::timeout, this, [this] { Raise(Control::Timer3, Event::Tick); });
  connect(&timer4_, &QTimer::timeout, this, [this] { Raise(Control::Timer4, Event::Tick); });
  timer3_.start(1000);
  timer4_.start(1000);
}

void MainWindow::BoxChanged(Box box) {
  QLineEdit* edit = sheet_->BoxEdit(box);
  if (!edit) return;
  // A hidden answer is not in the widget at all: no copy or screen reader finds it.
  if (auto* control = dynamic_cast<BoxControl*>(edit)) control->SetHidden(model_.Hidden(box));
  const QString text = Q(model_.ShownText(box));
  if (edit->text() != text) {
    edit->setText(text);
    // A written result shows from its first character, even in the box being edited.
    edit->setCursorPosition(0);
    // A screen reader says the box's new value, as it says a slider's.
    QAccessibleValueChangeEvent event(edit, text);
    QAccessible::updateAccessibility(&event);
  }
  // The tooltip gives the whole text, and a result's exact form where the
  // box shows its digits; a hidden answer gives neither.
  const QString exact = model_.Hidden(box) ? QString() : Q(model_.ShownExact(box));
  edit->setToolTip(exact.isEmpty() || exact == text ? text : text + QStringLiteral("\n= ") + exact);
}

void MainWindow::DescribeGraph() {
  // The sheet holds the graph and takes its keys: what it shows, in words.
  sheet_->setAccessibleDescription(Q(plandrix::DescribeGraphLines(model_)));
}

void MainWindow::CaptionChanged(Label label) {
  sheet_->SetCaption(label, QString::fromStdString(model_.Caption(label)));
}

void MainWindow::PlotChanged() {
  DescribeGraph();
  ShowMarks();
  sheet_->PlotChanged();
  if (values_) values_->Refresh();
}

void MainWindow::ShowMarks() { sheet_->SetMarks(MarksShown(model_)); }

void MainWindow::ShowTrace() {
  if (!model_.tools().tracing) {
    sheet_->SetTracer({});
    return;
  }
  sheet_->SetTracer([this](double x, double snap) -> std::optional<Sheet::TracePoint> {
    const std::optional<Traced> point = model_.TraceAt(x, snap);
    if (!point) return std::nullopt;
    return Sheet::TracePoint{{static_cast<float>(point->x), static_cast<float>(point->y)},
                             Q(model_.TraceLabel(*point))};
  });
}

void MainWindow::ToolsChanged() {
  const Tools& tools = model_.tools();
  // The menu's checks say what the model holds, however it was changed.
  const auto check = [this](const QString& name, bool on) {
    if (QAction* action = menuBar()->findChild<QAction*>(name)) action->setChecked(on);
  };
  check(QStringLiteral("mnuMarks"), tools.marks);
  check(QStringLiteral("mnuTrace"), tools.tracing);
  check(QStringLiteral("mnuExact"), tools.exact);
  check(QStringLiteral("mnuDigits_%1").arg(static_cast<int>(tools.digits)), true);
  check(QStringLiteral("mnuWidth_%1").arg(tools.curve_width), true);
  check(QStringLiteral("mnuTheme_%1").arg(static_cast<int>(tools.theme)), true);
  check(QStringLiteral("mnuLanguage_%1").arg(static_cast<int>(tools.language)), true);
  check(QStringLiteral("mnuNotation_%1").arg(static_cast<int>(tools.notation)), true);
  check(QStringLiteral("mnuSecond_%1").arg(tools.second ? static_cast<int>(*tools.second)
                                                        : kLanguageCount),
        true);
  sheet_->SetCurveWidth(tools.curve_width);
  sheet_->SetTheme(tools.theme);
  DescribeGraph();  // its digits follow the Tools
  ShowMarks();
  ShowTrace();
  if (values_) values_->Refresh();
  if (!keep_tools_) return;
  QSettings settings;
  settings.setValue(kDigitsKey, static_cast<int>(tools.digits));
  settings.setValue(kMarksKey, tools.marks);
  settings.setValue(kTraceKey, tools.tracing);
  settings.setValue(kExactKey, tools.exact);
  settings.setValue(kWidthKey, tools.curve_width);
  settings.setValue(kThemeKey, static_cast<int>(tools.theme));
}

void MainWindow::KeepToolsBetweenRuns() {
  const QSettings settings;
  const Tools& tools = model_.tools();
  const int digits = settings.value(kDigitsKey, static_cast<int>(tools.digits)).toInt();
  const int width = settings.value(kWidthKey, tools.curve_width).toInt();
  // A value the model does not take (an edited file) is refused by it.
  Raise(Control::mnuDigits, Event::Click, digits);
  Raise(Control::mnuWidth, Event::Click, width);
  Raise(Control::mnuTheme, Event::Click,
        settings.value(kThemeKey, static_cast<int>(tools.theme)).toInt());
  if (settings.value(kMarksKey, tools.marks).toBool() != tools.marks) {
    Raise(Control::mnuMarks, Event::Click);
  }
  if (settings.value(kTraceKey, tools.tracing).toBool() != tools.tracing) {
    Raise(Control::mnuTrace, Event::Click);
  }
  if (settings.value(kExactKey, tools.exact).toBool() != tools.exact) {
    Raise(Control::mnuExact, Event::Click);
  }
  keep_tools_ = true;
}

ValuesDialog* MainWindow::OpenValues() {
  if (!values_) {
    values_ = new ValuesDialog([this](double step) { return model_.ValuesTable(step); }, this);
    values_->setWindowRole(QLatin1String(kValuesRole));
  }
  values_->Refresh();
  values_->show();
  values_->raise();
  values_->activateWindow();
  return values_;
}

void MainWindow::StepsChanged() {
  // In teacher mode the steps are what the class looks at next.
  if (model_.teacher()) {
    OpenSteps();
  } else if (steps_) {
    ShowSteps();
  }
}

void MainWindow::ShowSteps() {
  if (!steps_) return;
  if (model_.teacher()) {
    steps_->Show(model_.steps(), model_.StepsShown());
  } else {
    steps_->Show(model_.steps());
  }
}

void MainWindow::TeacherChanged() {
  if (QAction* action = menuBar()->findChild<QAction*>(QStringLiteral("mnuTeacher"))) {
    action->setChecked(model_.teacher());
  }
  for (int n = 0; n < kBoxCount; ++n) BoxChanged(static_cast<Box>(n));
  ShowSteps();
}

void MainWindow::ErrorDismissed(Box box) {
  // The caret goes where the message said the fault is, ready to be retyped.
  if (QLineEdit* edit = sheet_->BoxEdit(box)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

StepsDialog* MainWindow::OpenSteps() {
  if (!steps_) {
    steps_ = new StepsDialog(this);
    steps_->setWindowRole(QLatin1String(kStepsRole));
    steps_->SetRevealer(
        [this](Reveal how) { Raise(Control::mnuReveal, Event::Click, static_cast<int>(how)); });
  }
  ShowSteps();
  steps_->show();
  steps_->raise();
  steps_->activateWindow();
  return steps_;
}

HelpDialog* MainWindow::OpenHelp() {
  if (!help_) {
    help_ = new HelpDialog(this);
    help_->setWindowRole(QLatin1String(kHelpRole));
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
  return help_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!model_.running()) {
    event->accept();
    return;
  }
  // The close box runs the closing sequence; the model closes the window
  // when it is done.
  event->ignore();
  Raise(Control::frmPlandrix, Event::Unload);
}

QIcon WindowIconImage() {
  QIcon icon;
  for (int size : {32, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(IconAt(size)));
  return icon;
}

}  // namespace plandrix::app
