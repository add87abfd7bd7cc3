#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/filecommands.h"
#include "shell/frmplandrix.h"

class QMenu;

namespace plandrix {
struct MenuItemSpec;
}

namespace plandrix::app {

class HelpDialog;
class MenuStyle;
class Sheet;
class StepsDialog;
class ValuesDialog;

// The program's one window: the menus and the design sheet, wired to the
// window model. Every click, typed text, menu item and timer tick goes to the
// model; every change the model reports is shown here. Nothing is computed
// in the window itself.
class MainWindow : public QMainWindow, public ModelObserver {
 public:
  explicit MainWindow(frmPlandrix& model, QWidget* parent = nullptr);
  ~MainWindow() override;

  Sheet* sheet() const { return sheet_; }
  // Timer3 and Timer4, ticking every second.
  void StartTimers();
  // Puts the caret where the window's first control is.
  void FocusFirst();

  void BoxChanged(Box box) override;
  void CaptionChanged(Label label) override;
  void PlotChanged() override;
  void StepsChanged() override;
  void ErrorDismissed(Box box) override;
  void ToolsChanged() override;
  void TeacherChanged() override;

  // The steps of the last press, in their own window (made on first use).
  StepsDialog* OpenSteps();
  // The values table of the last plot, in its own window (made on first use).
  ValuesDialog* OpenValues();
  // The help list whole, in its own window (made on first use).
  HelpDialog* OpenHelp();

  // What the command line chooses for this run only, and the system's
  // locale, whose language a first start takes.
  struct ThisRun {
    std::optional<Language> language;
    std::optional<Notation> notation;
    QString locale = QLocale::system().name();
  };
  // The Tools menu's choices and the language as the last run left them,
  // then this run's, and from now on the choices made kept for the next
  // (QSettings).
  void KeepToolsBetweenRuns(const ThisRun& this_run);
  void KeepToolsBetweenRuns();
  FileCommands& file_commands() { return file_commands_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window in a language and notation: its title, menus, sheet and
  // its own windows.
  void ShowLanguage(Language language, Notation notation);
  // The menu bar in the language, each menu dressed for its direction.
  void BuildMenus(Language language);
  void AddMenuItem(QMenu* menu, const MenuItemSpec& item, const std::function<void(QMenu*)>& dress);
  // The keys the window answers beyond its menus' (F10, Ctrl+C).
  void AddWindowKeys();
  // What a screen reader says of each control, and the tab order.
  void DescribeControls(Language language);
  // The graph in words, as the sheet's accessible description.
  void DescribeGraph();
  // The marks and the trace as the model has them, with its labels.
  void ShowMarks();
  void ShowTrace();
  // The steps window, if open, with as many steps as the model shows.
  void ShowSteps();
  void WireControls();
  void Raise(Control control, Event event, int index = 0);
  // Ctrl+C where no box takes it: the graph, when it is under the pointer or
  // was clicked last.
  void CopyGraphIfThere();

  frmPlandrix& model_;
  Sheet* sheet_;
  MenuStyle* menu_style_ = nullptr;  // the menus' and their submenus'
  StepsDialog* steps_ = nullptr;
  ValuesDialog* values_ = nullptr;
  HelpDialog* help_ = nullptr;
  bool keep_tools_ = false;
  Tools kept_;  // as last kept, or as this run started
  std::optional<Language> shown_language_;
  std::optional<Notation> shown_notation_;
  FileCommands file_commands_;
  QTimer timer3_;
  QTimer timer4_;
};

QIcon WindowIconImage();

}  // namespace plandrix::app
