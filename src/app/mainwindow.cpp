#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/iconimage.h"
#include "app/sheet.h"
#include "app/stepsdialog.h"
#include "app/style.h"
#include "app/windowroles.h"
#include "layout/layout.h"
#include "panels/lookup.h"
#include "shell/texts.h"

namespace plandrix::app {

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
  for (int n = 0; n < kLabelCount; ++n) CaptionChanged(static_cast<Label>(n));
  model_.SetObserver(this);
}

MainWindow::~MainWindow() { model_.SetObserver(nullptr); }

void MainWindow::Raise(Control control, Event event, int index) {
  model_.Raise(control, event, index);
}

void MainWindow::BuildMenus() {
  // Right to left like the captions: the first menu stands at the right.
  menuBar()->setLayoutDirection(Qt::RightToLeft);
  for (const MenuSpec& spec : Menus()) {
    QMenu* menu = menuBar()->addMenu(Q(spec.caption));
    menu->setObjectName(Q(spec.name));
    menu->setLayoutDirection(Qt::RightToLeft);
    for (const MenuItemSpec& item : spec.items) {
      QAction* action = menu->addAction(Q(item.caption));
      const QString name = Q(MenuItemName(item));
      action->setObjectName(item.index < 0 ? name
                                           : name + QLatin1Char('_') + QString::number(item.index));
      if (!item.keys.empty()) {
        action->setShortcut(QKeySequence(Q(item.keys), QKeySequence::PortableText));
      }
      if (const auto* command = std::get_if<FrontCommand>(&item.does)) {
        connect(action, &QAction::triggered, this,
                [this, command = *command] { file_commands_.Run(command); });
        continue;
      }
      const Control control = std::get<Control>(item.does);
      const int index = item.index < 0 ? 0 : item.index;
      // The designed exit stands apart from what the menu gained before it.
      if (control == Control::mnuExit && menu->actions().size() > 1) {
        menu->insertSeparator(action);
      }
      connect(action, &QAction::triggered, this,
              [this, control, index] { Raise(control, Event::Click, index); });
    }
    if (spec.name == "mnuHelp") {
      // Beyond the designed menus: how the last answer was reached.
      QAction* steps = menu->addAction(Q(kStepsMenuItem));
      steps->setObjectName(QStringLiteral("mnuSteps"));
      steps->setShortcut(QKeySequence(Qt::Key_F2));
      connect(steps, &QAction::triggered, this, [this] { OpenSteps(); });
    }
  }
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
  QString text = QString::fromStdString(model_.Text(box));
  if (!edit || edit->text() == text) return;
  edit->setText(text);
  // A written result shows from its first character, even in the box being edited.
  edit->setCursorPosition(0);
}

void MainWindow::CaptionChanged(Label label) {
  sheet_->SetCaption(label, QString::fromStdString(model_.Caption(label)));
}

void MainWindow::PlotChanged() { sheet_->PlotChanged(); }

void MainWindow::StepsChanged() {
  if (steps_) steps_->Show(model_.steps());
}

void MainWindow::ErrorDismissed(Box box) {
  // The caret goes where the message said the fault is, ready to be retyped.
  if (QLineEdit* edit = sheet_->BoxEdit(box)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

StepsDialog* MainWindow::OpenSteps() {
  if (!steps_) steps_ = new StepsDialog(this);
  steps_->Show(model_.steps());
  steps_->show();
  steps_->raise();
  steps_->activateWindow();
  return steps_;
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
