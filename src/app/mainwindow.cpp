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
#include "app/shownlanguage.h"
#include "app/stepsdialog.h"
#include "app/style.h"
#include "app/valuesdialog.h"
#include "app/windowroles.h"
#include "app/worksheetdialog.h"
#include "controls/controls.h"
#include "i18n/translate.h"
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
const QString kLanguageKey = QStringLiteral("view/language");
const QString kNotationKey = QStringLiteral("tools/notation");
const QString kSecondKey = QStringLiteral("tools/second");

// The steps' second line as its menu item's index: kLanguageCount for none.
int SecondIndex(const std::optional<Language>& second) {
  return second ? static_cast<int>(*second) : kLanguageCount;
}

// The second line as the settings name it: its language's code, or "none".
const QString kNoSecond = QStringLiteral("none");
QString SecondName(const std::optional<Language>& second) {
  return second ? QString::fromUtf8(LanguageCode(*second)) : kNoSecond;
}
std::optional<int> SecondFromName(const QString& name) {
  if (name == kNoSecond) return kLanguageCount;
  const std::optional<Language> language = LanguageFromCode(name.toStdString());
  if (!language) return std::nullopt;
  return static_cast<int>(*language);
}

// A box's or button's role in its formula, for a screen reader: in Arabic
// with the English after it, as it always was; else in the language alone.
QString RoleOf(const ControlSpec& spec, Language language) {
  if (language == Language::Arabic) {
    return Q(spec.role_arabic) + QStringLiteral(" — ") + Q(spec.role_english);
  }
  return language == Language::English ? Q(spec.role_english)
                                       : Q(Translate(spec.role_arabic, language));
}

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
  setWindowRole(QLatin1String(kMainWindowRole));
  setWindowIcon(WindowIconImage());
  setCentralWidget(sheet_);
  menu_style_ = new MenuStyle(this);
  AddWindowKeys();
  WireControls();
  ShowLanguage(model_.tools().language, model_.tools().notation);
  ToolsChanged();
  model_.SetObserver(this);
}

MainWindow::~MainWindow() { model_.SetObserver(nullptr); }

void MainWindow::Raise(Control control, Event event, int index) {
  model_.Raise(control, event, index);
}

void MainWindow::ShowLanguage(Language language, Notation notation) {
  const bool new_language = !shown_language_ || *shown_language_ != language;
  shown_language_ = language;
  shown_notation_ = notation;
  if (new_language) {
    app::ShowLanguage(language);
    setWindowTitle(Q(WindowCaptionFor(language)));
    BuildMenus(language);
  }
  sheet_->ShowIn(language, notation);
  DescribeControls(language);
  for (int n = 0; n < LabelCount(); ++n) CaptionChanged(static_cast<Label>(n));
  // The program's own windows are made again in the language and notation,
  // those open opened again where they were.
  const auto again = [](auto*& dialog, auto open) {
    if (!dialog) return;
    const bool shown = dialog->isVisible();
    const QPoint at = dialog->pos();
    dialog->hide();
    dialog->deleteLater();
    dialog = nullptr;
    if (!shown) return;
    open()->move(at);
  };
  again(steps_, [this] { return OpenSteps(); });
  again(values_, [this] { return OpenValues(); });
  again(help_, [this] { return OpenHelp(); });
}

void MainWindow::BuildMenus(Language language) {
  // The menus of another language go; they may be where the choice was
  // made, so they are let go of only once it is done.
  for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    old->setParent(nullptr);
    old->deleteLater();
  }
  menuBar()->clear();
  // In the language's direction: in Arabic the first menu stands at the
  // right, and the items read from the right as the captions do.
  const Qt::LayoutDirection direction = DirectionOf(language);
  const bool arabic = language == Language::Arabic;
  menuBar()->setLayoutDirection(direction);
  const auto dress = [this, direction, arabic](QMenu* menu) {
    menu->setLayoutDirection(direction);
    if (arabic) menu->setStyle(menu_style_);
  };
  for (const MenuSpec& spec : MenusFor(language)) {
    QMenu* menu = menuBar()->addMenu(Q(spec.caption));
    menu->setObjectName(Q(spec.name));
    dress(menu);
    for (const MenuItemSpec& item : spec.items) AddMenuItem(menu, item, dress);
    if (spec.name == "mnuHelp") {
      // Beyond the designed menus: how the last answer was reached.
      QAction* steps = menu->addAction(Tr(kStepsMenuItem));
      steps->setObjectName(QStringLiteral("mnuSteps"));
      steps->setShortcut(QKeySequence(Qt::Key_F2));
      steps->setShortcutContext(Qt::ApplicationShortcut);
      connect(steps, &QAction::triggered, this, [this] { OpenSteps(); });
      // The help list, readable at any size of the sheet.
      QAction* help = menu->addAction(Tr(kHelpMenuItem));
      help->setObjectName(QStringLiteral("mnuHelpList"));
      connect(help, &QAction::triggered, this, [this] { OpenHelp(); });
    }
  }
}

void MainWindow::AddWindowKeys() {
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

void MainWindow::AddMenuItem(QMenu* menu, const MenuItemSpec& item,
                             const std::function<void(QMenu*)>& dress) {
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
      dress(into);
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
        const Tools& tools = model_.tools();
        WorksheetDialog dialog(this, tools.digits == DigitStyle::Eastern, tools.notation,
                               tools.language, tools.second);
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

void MainWindow::DescribeControls(Language language) {
  for (const Sheet::Placed& placed : sheet_->controls()) {
    const ControlSpec& spec = *placed.spec;
    if (!spec.role_arabic.empty()) {
      placed.widget->setAccessibleName(RoleOf(spec, language));
      placed.widget->setAccessibleDescription(Q(spec.name));
    }
    if (spec.kind == ControlKind::List) {
      placed.widget->setToolTip(Tr(kHelpListTip));
    }
  }
  const std::span<QWidget* const> order = sheet_->focus_order();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::WireControls() {
  for (const Sheet::Placed& placed : sheet_->controls()) {
    const ControlSpec& spec = *placed.spec;
    if (spec.focus < 0) placed.widget->setFocusPolicy(Qt::NoFocus);
    if (spec.control) {
      const Control control = *spec.control;
      connect(static_cast<QAbstractButton*>(placed.widget), &QAbstractButton::clicked, this,
              [this, control] { Raise(control, Event::Click); });
    } else if (spec.kind == ControlKind::List) {
      // A line clicked, or Enter on it, opens the list whole, at a size that reads.
      auto* list = static_cast<QListWidget*>(placed.widget);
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
  if (tools.language != shown_language_ || tools.notation != shown_notation_) {
    ShowLanguage(tools.language, tools.notation);
  }
  // The menu's checks say what the model holds, however it was changed.
  const auto check = [this](const QString& name, bool on) {
    if (QAction* action = menuBar()->findChild<QAction*>(name)) action->setChecked(on);
  };
  check(QStringLiteral("mnuMarks"), tools.marks);
  check(QStringLiteral("mnuTeacher"), model_.teacher());  // menus rebuilt in a new language
  check(QStringLiteral("mnuTrace"), tools.tracing);
  check(QStringLiteral("mnuExact"), tools.exact);
  check(QStringLiteral("mnuDigits_%1").arg(static_cast<int>(tools.digits)), true);
  check(QStringLiteral("mnuWidth_%1").arg(tools.curve_width), true);
  check(QStringLiteral("mnuTheme_%1").arg(static_cast<int>(tools.theme)), true);
  check(QStringLiteral("mnuLanguage_%1").arg(static_cast<int>(tools.language)), true);
  check(QStringLiteral("mnuNotation_%1").arg(static_cast<int>(tools.notation)), true);
  check(QStringLiteral("mnuSecond_%1").arg(SecondIndex(tools.second)), true);
  sheet_->SetCurveWidth(tools.curve_width);
  sheet_->SetTheme(tools.theme);
  DescribeGraph();  // its digits follow the Tools
  ShowMarks();
  ShowTrace();
  if (values_) values_->Refresh();
  if (!keep_tools_) return;
  QSettings settings;
  // The language's choices are kept when they are made, not when they stand
  // for one run only (given on the command line).
  if (tools.language != kept_.language) {
    settings.setValue(kLanguageKey, QString::fromUtf8(LanguageCode(tools.language)));
  }
  if (tools.notation != kept_.notation) {
    settings.setValue(kNotationKey, QString::fromUtf8(NotationName(tools.notation)));
  }
  if (tools.second != kept_.second) settings.setValue(kSecondKey, SecondName(tools.second));
  kept_ = tools;
  settings.setValue(kDigitsKey, static_cast<int>(tools.digits));
  settings.setValue(kMarksKey, tools.marks);
  settings.setValue(kTraceKey, tools.tracing);
  settings.setValue(kExactKey, tools.exact);
  settings.setValue(kWidthKey, tools.curve_width);
  settings.setValue(kThemeKey, static_cast<int>(tools.theme));
}

void MainWindow::KeepToolsBetweenRuns() { KeepToolsBetweenRuns(ThisRun{}); }

void MainWindow::KeepToolsBetweenRuns(const ThisRun& this_run) {
  const QSettings settings;
  const Tools& tools = model_.tools();
  // The language first: choosing it brings its notation and second line,
  // which may then have been chosen apart. With none kept (or one that is
  // no language's code, in an edited file), the system's.
  const Language language = LanguageFromCode(settings.value(kLanguageKey).toString().toStdString())
                                .value_or(LanguageOfLocale(this_run.locale.toStdString()));
  Raise(Control::mnuLanguage, Event::Click, static_cast<int>(language));
  if (const std::optional<Notation> notation =
          NotationFromName(settings.value(kNotationKey).toString().toStdString())) {
    Raise(Control::mnuNotation, Event::Click, static_cast<int>(*notation));
  }
  if (const std::optional<int> second = SecondFromName(settings.value(kSecondKey).toString())) {
    Raise(Control::mnuSecond, Event::Click, *second);
  }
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
  // What the command line gives stands for this run only: kept only once
  // chosen again.
  if (this_run.language) {
    Raise(Control::mnuLanguage, Event::Click, static_cast<int>(*this_run.language));
  }
  if (this_run.notation) {
    Raise(Control::mnuNotation, Event::Click, static_cast<int>(*this_run.notation));
  }
  kept_ = tools;
  keep_tools_ = true;
}

ValuesDialog* MainWindow::OpenValues() {
  if (!values_) {
    values_ = new ValuesDialog([this](double step) { return model_.ValuesTable(step); },
                               model_.tools().notation, model_.tools().second, this);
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
  steps_->SetSecondLine(model_.tools().second);
  if (model_.teacher()) {
    steps_->Show(model_.steps(), model_.StepsLines(), model_.StepsShown());
  } else {
    steps_->Show(model_.steps(), model_.StepsLines());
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
